// SPDX-License-Identifier: GPL-3.0-or-later
// The display platform chosen from the session's environment when the user has chosen none, and
// the frame of a window on a platform without a window manager.
//
// Names in this file: none transliterated.
#include "platform/desktop.h"
#include "platform/form.h"

#include <gtest/gtest.h>

namespace {

struct Session
{
    const char *name;
    const char *chosen, *sessionType, *waylandDisplay, *x11Display;
    const char *platform;
};

const Session kSessions[] = {
    {"Wayland session with XWayland", "", "wayland", "wayland-0", ":0", "xcb"},
    {"Wayland socket without a session type", "", "", "wayland-0", ":1", "xcb"},
    {"Wayland session type without a socket name", "", "wayland", "", ":0", "xcb"},
    {"Wayland without an X server", "", "wayland", "wayland-0", "", ""},
    {"the user chose Wayland", "wayland", "wayland", "wayland-0", ":0", ""},
    {"the user chose xcb", "xcb", "wayland", "wayland-0", ":0", ""},
    {"the user chose offscreen", "offscreen", "", "", "", ""},
    {"X11 session", "", "x11", "", ":0", ""},
    {"console", "", "tty", "", "", ""},
};

} // namespace

TEST(DisplayPlatform, XcbOnlyOnAWaylandSessionWithAnXServerAndNoChoice)
{
    for (const Session &s : kSessions)
        EXPECT_EQ(platform::displayPlatformFor(s.chosen, s.sessionType, s.waylandDisplay,
                                               s.x11Display),
                  QByteArray(s.platform))
            << s.name;
}

TEST(FrameMargins, NoneWithoutAWindowManagerAndNoneForAFramelessWindow)
{
    platform::Form framed(QStringLiteral("framed"));
    framed.setDesignArea(60, 345, 4680, 3135);
    framed.showForm();
    EXPECT_EQ(platform::frameMargins(framed), QMargins());
    EXPECT_EQ(framed.geometry(), QRect(4, 23, 312, 209));

    platform::Form frameless(QStringLiteral("frameless"));
    frameless.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    frameless.setDesignArea(0, 0, 1500, 1500);
    EXPECT_EQ(platform::frameMargins(frameless), QMargins());
}
