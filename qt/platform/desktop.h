// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop: the display platform chosen on a Wayland session, and what the
// window manager of an X11 desktop is asked and told (the frame it will put around a window, a
// window kept out of the task bar).
//
// Names in this file: none transliterated.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

/// The Qt platform to run on when the user has chosen none: "xcb" (X11, through XWayland) on a
/// Wayland session that offers an X server, because only there may a program place its own
/// windows; empty (Qt's own choice) otherwise. The arguments are the values of QT_QPA_PLATFORM,
/// XDG_SESSION_TYPE, WAYLAND_DISPLAY and DISPLAY.
QByteArray displayPlatformFor(const QByteArray &chosen, const QByteArray &sessionType,
                              const QByteArray &waylandDisplay, const QByteArray &x11Display);

/// Sets QT_QPA_PLATFORM from displayPlatformFor() and the environment. Call it before the
/// application object exists.
void chooseDisplayPlatform();

/// The frame the window manager puts around the top-level window w (left, top, right, bottom
/// in pixels), known at once, never waited for. On X11 it is the frame the window manager
/// reports for w (_NET_FRAME_EXTENTS); a window manager that reports none (twm) has it read from
/// the frame window it put w in (the child of the root that holds w). Before w has a frame of
/// its own, w's is asked
/// (_NET_REQUEST_FRAME_EXTENTS, the freedesktop hint for that purpose) and the frame the window
/// manager gave or announced for another window of the program stands in for it; the answer
/// comes later through followFrameExtents(). A window hidden after it was framed keeps its last
/// frame: window managers clear it while the window is withdrawn. Zero for a frameless window,
/// without a window manager, and before the first show on other platforms.
QMargins frameMargins(QWidget &w);

/// Makes frameMargins() answer `margins` for every framed window from now on, as a window manager
/// that reports them would; nothing gives the window system's answers back. For tests of a frame
/// reported after a window was drawn, on a platform without a window manager.
void pretendFrameMargins(std::optional<QMargins> margins);

/// Asks an X11 window manager, without waiting for the answer, which frame it gives an ordinary
/// window, so that the windows the program shows later are placed at once. Nothing elsewhere.
void prepareFrames();

/// Runs changed() from the event loop each time the window manager reports a new frame for the
/// top-level window w (X11: a change of its _NET_FRAME_EXTENTS, or w put in a frame window;
/// nothing elsewhere). Call it again after w's native window was made anew.
void followFrameExtents(QWidget &w, std::function<void()> changed);

/// Runs held() from the event loop each time the window manager tells where it keeps the
/// top-level window w (X11: a ConfigureNotify it sends itself, as a window manager does that
/// keeps a window at a place or size of its own rather than the one asked for: matchbox keeps
/// every window on all of the screen). Nothing elsewhere. Call it again after w's native window
/// was made anew.
void followHeldGeometry(QWidget &w, std::function<void()> held);

/// The size of the top-level window w's client area as the window system has it, which may be
/// other than the size Qt asked for and holds; nothing where it is not known (off X11).
std::optional<QSize> heldSize(QWidget &w);

/// Gives the X server the place and size Qt holds for the top-level window w, before w is
/// mapped: a window manager that withdrew w may have left it elsewhere (awesome leaves it where
/// its frame stood), and Qt, whose figure did not change, would map it there, where the window
/// manager frames it in the wrong place. Nothing elsewhere.
void placeBeforeMapping(QWidget &w);

/// Whether a compositing manager paints the screen, in an order of its own (X11: the selection
/// _NET_WM_CM_S<screen> has an owner). False elsewhere.
bool compositorRuns();

/// Keeps the top-level window w out of the task bar and the pager (_NET_WM_STATE_SKIP_TASKBAR,
/// _NET_WM_STATE_SKIP_PAGER on X11; nothing elsewhere). Call it before w is first shown.
void keepOutOfTaskBar(QWidget &w);

} // namespace platform
