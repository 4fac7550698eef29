// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets that show the model's windows: a window's view with a widget for each of its
// controls, made when the model's window comes into being, and the way from a model window or
// control to the widget that shows it.
//
// Names in this file: none transliterated.
#pragma once

#include "controls.h"
#include "form.h"

namespace platform {

/// Makes the window that shows a model window, with the widgets of its controls in the Tab
/// order of the model, their captions fitted. The caller owns it.
Form *makeView(model::Form &form);

/// The widget that shows a model window or control; nullptr when none does.
Form *viewOf(const model::Form &form);
inline ScrollBar *viewOf(const model::ScrollBar *c)
{
    return c ? dynamic_cast<ScrollBar *>(c->view()) : nullptr;
}
inline CheckBox *viewOf(const model::CheckBox *c)
{
    return c ? dynamic_cast<CheckBox *>(c->view()) : nullptr;
}
inline OptionButton *viewOf(const model::OptionButton *c)
{
    return c ? dynamic_cast<OptionButton *>(c->view()) : nullptr;
}
inline Button *viewOf(const model::Button *c)
{
    return c ? dynamic_cast<Button *>(c->view()) : nullptr;
}
inline Label *viewOf(const model::Label *c)
{
    return c ? dynamic_cast<Label *>(c->view()) : nullptr;
}
inline PictureBox *viewOf(const model::PictureBox *c)
{
    return c ? dynamic_cast<PictureBox *>(c->model::Control::view()) : nullptr;
}

} // namespace platform
