// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets that show the model's windows and controls, as the desktop program reaches them.
//
// Names in this file: none transliterated.
#pragma once

#include "platform/views.h"

namespace app {

/// The window that shows a model window (which has one once it has come into being).
inline platform::Form &shown(const model::Form &form)
{
    return *platform::viewOf(form);
}

/// The widget that shows a model control.
template<class Control> auto *shown(const Control *control)
{
    return platform::viewOf(control);
}

} // namespace app
