// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests, as a tooltip; the texts are the core's.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   apotelesma     αποτέλεσμα      "result": the cylindrical-sources window
//   grafiki/eikona γραφική/εικόνα  the graph window and its picture box
//   diagrlinear                    the linear source's diagram window
#include "readout.h"

#include "handlers/readout.h"
#include "shown.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace app {

namespace {

using forms::FormId;

class ReadoutFilter : public QObject
{
public:
    ReadoutFilter(FormId id, const model::Surface &surface, QObject *parent)
        : QObject(parent)
        , m_id(id)
        , m_surface(surface)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *help = static_cast<QHelpEvent *>(event);
        const model::PointF at {double(help->pos().x()), double(help->pos().y())};
        const QString text = QString::fromStdString(handlers::readoutAt(m_id, m_surface, at));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, w, QRect(help->pos(), QSize(1, 1)));
        return true;
    }

private:
    FormId m_id;
    const model::Surface &m_surface;
};

void watch(FormId id, QWidget &w, const model::Surface &surface)
{
    w.setAttribute(Qt::WA_AlwaysShowToolTips);
    w.installEventFilter(new ReadoutFilter(id, surface, &w));
}

// The model's surface that a widget of the window shows: the window or the graph's picture box.
const model::Surface *surfaceShownBy(FormId id, const QWidget *w)
{
    const model::Form *form = forms::formOf(id);
    if (!form || !forms::isLoaded(id))
        return nullptr;
    if (w == &shown(*form))
        return form;
    if (id == FormId::grafiki && w == shown(forms::grafiki().eikona))
        return forms::grafiki().eikona;
    return nullptr;
}

} // namespace

std::optional<double> readoutHeight(FormId id, QWidget *w, QPointF pos)
{
    const model::Surface *surface = surfaceShownBy(id, w);
    if (!surface)
        return std::nullopt;
    return handlers::readoutHeight(id, *surface, {pos.x(), pos.y()});
}

QString readoutAt(FormId id, QWidget *w, QPointF pos)
{
    const model::Surface *surface = surfaceShownBy(id, w);
    if (!surface)
        return {};
    return QString::fromStdString(handlers::readoutAt(id, *surface, {pos.x(), pos.y()}));
}

void attachReadout(FormId id)
{
    switch (id) {
    case FormId::apotelesma:
        watch(id, shown(forms::apotelesma()), forms::apotelesma());
        break;
    case FormId::grafiki:
        watch(id, *shown(forms::grafiki().eikona), *forms::grafiki().eikona);
        break;
    case FormId::linearsource:
        watch(id, shown(forms::linearsource()), forms::linearsource());
        break;
    case FormId::diagrlinear:
        watch(id, shown(forms::diagrlinear()), forms::diagrlinear());
        break;
    case FormId::eisagogiki:
        break;
    }
}

} // namespace app
