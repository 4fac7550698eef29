// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the model's windows.
#include "views.h"

namespace platform {

namespace {

// Builds the widget for a control by its kind, casting the model control to the matching subclass
// and parenting the widget to the window, which then owns it.
QWidget *makeControl(model::Control &c, Form &window)
{
    switch (c.kind()) {
    case model::Control::ScrollBarKind:
        return new ScrollBar(static_cast<model::ScrollBar &>(c), &window);
    case model::Control::CheckBoxKind:
        return new CheckBox(static_cast<model::CheckBox &>(c), &window);
    case model::Control::OptionButtonKind:
        return new OptionButton(static_cast<model::OptionButton &>(c), &window);
    case model::Control::ButtonKind:
        return new Button(static_cast<model::Button &>(c), &window);
    case model::Control::LabelKind:
        return new Label(static_cast<model::Label &>(c), &window);
    case model::Control::PictureBoxKind:
        return new PictureBox(static_cast<model::PictureBox &>(c), &window);
    }
    // Reached only for a kind that none of the six cases names; makeView ignores the result either
    // way.
    return nullptr;
}

} // namespace

Form *makeView(model::Form &form)
{
    auto *window = new Form(form);
    for (model::Control *c : form.createdControls())
        makeControl(*c, *window);
    // Labels take no focus and keep no place in the chain; the others follow the model's order.
    QWidget *previous = nullptr;
    // Tab chain, for example: a button, a label, then a check box in the model's order give
    // setTabOrder(button, check box), since the label is skipped.
    for (model::Control *c : form.controls()) {
        QWidget *w = widgetOf(*c);
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // Captions are fitted only once every control's widget exists.
    fitCaptions(*window);
    if (form.isVisible())
        window->shown(false);
    return window;
}

Form *viewOf(const model::Form &form)
{
    // nullptr when the model window's view is not a platform Form.
    return dynamic_cast<Form *>(form.formView());
}

} // namespace platform
