// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt's accessibility is told about the platform's controls and windows: option buttons are
// radio buttons, windows are windows, and a scroll bar's value is the number its label shows.
//
// Names in this file: none transliterated.
#pragma once

namespace platform {

/// Makes Qt ask the platform first for the accessible interface of its scroll bars, option
/// buttons and windows. Called by their constructors; the first call installs, the others do
/// nothing.
void installAccessibleInterfaces();

} // namespace platform
