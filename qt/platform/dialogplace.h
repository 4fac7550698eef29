// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs and messages on a desktop: each placed within the screen's work area, its window
// manager's frame included, and the keyboard given back, once it closes, to the window and the
// control the user was in.
//
// Names in this file: none transliterated.
#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QDialog;
class QWidget;

namespace platform {

/// Where the outer frame of a dialog of the size `frame` goes: centred on the outer frame `over`
/// of the window it belongs to (on the area's middle when `over` is empty), then moved, and cut
/// where it is larger, to lie within `area`. The title bar stays on the area when a dialog cannot
/// be made smaller than the area: its top-left corner is the area's.
QRect frameWithin(QSize frame, const QRect &over, const QRect &area);

/// The window the user works in, which a dialog opened now belongs to and gives the keyboard
/// back to: the active window, or, while a dialog that has just closed is handing the keyboard
/// back, that dialog's window (a window manager may have given it elsewhere meanwhile). Null
/// when the program has no window active.
QWidget *userWindow();

/// Runs the modal dialog and returns its result. It is placed within the work area of the screen
/// of the window it belongs to, frame included: at once on the frame the window manager gives
/// the program's windows, and again when the window manager reports its own frame for it or puts
/// it elsewhere, partly off the area. Once it closes, the window the user was in is raised and
/// activated and the control that had the keyboard there gets it back; a moment later, when the
/// window manager has settled, once more if the window manager gave the keyboard elsewhere (to
/// the window under the pointer, to no window) and the user has not clicked another window.
int runDialog(QDialog &dialog);

/// Runs a step that may show, hide or place the program's windows (undo, redo, the reset, a
/// scene or lesson opened); a moment later, when the window manager has settled, gives the
/// keyboard back to the window and control the user was in if the window manager gave it to a
/// window shown again, unless the user clicked another window meanwhile.
void keepUserPlaceAround(const std::function<void()> &step);

/// Follows which window of the program the user works in, for a dialog opened when no window is
/// active. Call it once the application object exists; runDialog() calls it too.
void followUserWindow();

} // namespace platform
