// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interfaces of the scroll bars, option buttons and windows.
//
// Names in this file: none transliterated.
#include "accessible.h"

#include "controls.h"
#include "form.h"
#include "format.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A scroll bar told in the numbers its label shows: the value, the ends and the step are the
// bar's own times its shown scale, the ends in ascending order whichever end reads Min.
class ScrollBarInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScrollBarInterface(ScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return format(bar()->shownValue(), "0");
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->shownValue(); }
    QVariant minimumValue() const override
    {
        return std::min(shownEnds().first, shownEnds().second);
    }
    QVariant maximumValue() const override
    {
        return std::max(shownEnds().first, shownEnds().second);
    }
    QVariant minimumStepSize() const override
    {
        return std::abs(bar()->shownScale()) * bar()->singleStep();
    }
    void setCurrentValue(const QVariant &value) override
    {
        // A number between two of the bar's steps goes to the nearer one.
        bar()->setValue(int(std::lround(value.toDouble() / bar()->shownScale())));
    }

private:
    ScrollBar *bar() const { return static_cast<ScrollBar *>(widget()); }
    std::pair<int, int> shownEnds() const
    {
        return {bar()->shownScale() * bar()->minimum(), bar()->shownScale() * bar()->maximum()};
    }
};

// An option button: Qt calls a checkable button that is not auto-exclusive a check box, and the
// program's option buttons keep their group themselves.
class OptionButtonInterface : public QAccessibleWidget
{
public:
    explicit OptionButtonInterface(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = option()->text();
        return s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *platformInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("platform::ScrollBar"))
        return new ScrollBarInterface(static_cast<ScrollBar *>(object));
    if (className == QLatin1String("platform::OptionButton"))
        return new OptionButtonInterface(static_cast<OptionButton *>(object));
    if (className == QLatin1String("platform::Form"))
        return new QAccessibleWidget(static_cast<Form *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(platformInterface);
        return true;
    }();
    (void)installed;
}

} // namespace platform
