// SPDX-License-Identifier: GPL-3.0-or-later
// Connects every control to its handler, as each window comes into being, and the kernel's
// messages to the message box.
//
// Names in this file: none transliterated.
#pragma once

namespace app {

/// Installs the load handlers of the windows and connects each window's controls to their
/// handlers when the window is created. Call once, before any window is used.
void wireForms();

/// Sends the kernel's messages to the modal message box.
void showKernelMessages();

/// The program's start: the introduction, covering the screen.
void start();

} // namespace app
