// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the model's windows.
#include "views.h"

#include "desktop.h"

namespace platform {

namespace {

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
    return nullptr;
}

} // namespace

Form *makeView(model::Form &form)
{
    auto *window = new Form(form);
    if (form.isBorderless()) {
        // A borderless window under the windows shown after it. Where the X server's stacking
        // is what shows, the window manager is bypassed (override-redirect): window managers
        // that ignore the request for no border (twm, fvwm) or put a title bar on it and move it
        // (awesome) cannot frame it or move it off its place, none lists it in a task bar, none
        // raises it when it is clicked, and the program stacks it and focuses it itself: on top
        // with the keyboard at start, lowered under the four windows by CONTINUE. A compositing
        // manager paints in its own order and may keep unmanaged windows above the managed ones
        // (metacity does): there it stays a window the manager keeps below the others, and those
        // window managers honour the request for no border. An ordinary window either way:
        // window managers keep tool windows above the others.
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint
                               | (compositorRuns() ? Qt::WindowStaysOnBottomHint
                                                   : Qt::X11BypassWindowManagerHint));
        keepOutOfTaskBar(*window);
        window->setDesignArea(form.leftTw(), form.topTw(), form.widthTw(), form.heightTw());
    }
    for (model::Control *c : form.createdControls())
        makeControl(*c, *window);
    // Labels take no focus and keep no place in the chain; the others follow the model's order.
    QWidget *previous = nullptr;
    for (model::Control *c : form.controls()) {
        QWidget *w = widgetOf(*c);
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    fitCaptions(*window);
    if (form.isVisible())
        window->shown(false);
    return window;
}

Form *viewOf(const model::Form &form)
{
    return dynamic_cast<Form *>(form.formView());
}

} // namespace platform
