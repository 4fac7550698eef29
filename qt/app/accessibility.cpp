// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and descriptions of the controls and the drawings; the texts are the core's.
//
// Names in this file: none transliterated.
#include "accessibility.h"

#include "handlers/descriptions.h"
#include "shown.h"

#include <QAccessible>

namespace app {

namespace {

using forms::FormId;

// A description that changed is announced to a screen reader.
void describe(QWidget *w, const QString &text)
{
    if (w->accessibleDescription() == text)
        return;
    w->setAccessibleDescription(text);
    QAccessibleEvent event(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The widget that shows a part of a window: the window itself or a control.
QWidget *widgetOf(FormId id, const model::Control *control)
{
    if (!control)
        return &shown(*forms::formOf(id));
    if (control->kind() == model::Control::PictureBoxKind)
        return shown(static_cast<const model::PictureBox *>(control));
    return dynamic_cast<QWidget *>(control->view());
}

void write(FormId id)
{
    for (const handlers::Described &part : handlers::described(id)) {
        QWidget *w = widgetOf(id, part.control);
        if (!w)
            continue;
        const QString name = QString::fromStdString(part.name);
        if (!name.isEmpty() && w->accessibleName() != name)
            w->setAccessibleName(name);
        describe(w, QString::fromStdString(part.description));
    }
}

} // namespace

void updateDescriptions()
{
    for (FormId id : {FormId::apotelesma, FormId::grafiki, FormId::linearsource,
                      FormId::diagrlinear})
        write(id);
}

void makeAccessible(FormId id)
{
    QWidget *window = nullptr;
    switch (id) {
    case FormId::apotelesma:
        window = &shown(forms::apotelesma());
        // The description tells the light printed at the examined point from the drawing.
        forms::apotelesma().recordCurrentDrawing();
        break;
    case FormId::linearsource:
        window = &shown(forms::linearsource());
        break;
    case FormId::grafiki:
        // The description of the graph tells the curves from its drawing as it stands.
        forms::grafiki().eikona->recordCurrentDrawing();
        write(id);
        return;
    case FormId::diagrlinear:
        write(id);
        return;
    case FormId::eisagogiki:
        write(id);
        // CONTINUE builds the four windows.
        QObject::connect(shown(forms::eisagogiki().Command1), &platform::Button::clickEvent,
                         shown(forms::eisagogiki().Command1), updateDescriptions);
        return;
    }
    write(id);
    // Connected after the handlers, so the descriptions tell the state the handler left.
    for (auto *bar : window->findChildren<platform::ScrollBar *>()) {
        QObject::connect(bar, &platform::ScrollBar::change, bar, updateDescriptions);
        // A dragged thumb moves the scene as it goes, and the descriptions with it.
        QObject::connect(bar, &platform::ScrollBar::dragged, bar, updateDescriptions);
    }
    for (auto *box : window->findChildren<platform::CheckBox *>())
        QObject::connect(box, &platform::CheckBox::clickEvent, box, updateDescriptions);
    for (auto *option : window->findChildren<platform::OptionButton *>())
        QObject::connect(option, &platform::OptionButton::clickEvent, option, updateDescriptions);
    for (auto *button : window->findChildren<platform::Button *>())
        QObject::connect(button, &platform::Button::clickEvent, button, updateDescriptions);
}

} // namespace app
