// SPDX-License-Identifier: GPL-3.0-or-later
// The display platform on a Wayland session, and the X11 window manager's frames and task bar.
#include "desktop.h"

#include <QGuiApplication>
#include <QSet>
#include <QWidget>
#include <QWindow>

#ifdef SKIAFOTO_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#endif

namespace platform {

QByteArray displayPlatformFor(const QByteArray &chosen, const QByteArray &sessionType,
                              const QByteArray &waylandDisplay, const QByteArray &x11Display)
{
    if (!chosen.isEmpty())
        return {};
    const bool wayland = sessionType == "wayland" || !waylandDisplay.isEmpty();
    if (wayland && !x11Display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void chooseDisplayPlatform()
{
    const QByteArray platform
        = displayPlatformFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"),
                             qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

#ifdef SKIAFOTO_HAVE_XCB
namespace {

struct X11
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
};

X11 x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const auto *native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->connection())
        return {};
    X11 x;
    x.connection = native->connection();
    const xcb_setup_t *setup = xcb_get_setup(x.connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem)
        return {};
    x.root = screens.data->root;
    return x;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

/// A 32-bit property of a window as a list, empty when it is not set.
std::vector<uint32_t> property32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name,
                                 xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32 && reply->type == type) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool windowManagerSupports(const X11 &x, const char *hint)
{
    const xcb_atom_t wanted = atom(x.connection, hint);
    const std::vector<uint32_t> supported = property32(
        x.connection, x.root, atom(x.connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return wanted != XCB_ATOM_NONE
        && std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

QMargins extentsOf(const X11 &x, xcb_window_t window, xcb_atom_t extents, bool *known)
{
    const std::vector<uint32_t> v = property32(x.connection, window, extents, XCB_ATOM_CARDINAL);
    *known = v.size() == 4;
    // The property holds left, right, top, bottom.
    return *known ? QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])) : QMargins();
}

} // namespace

QMargins frameMargins(QWidget &w)
{
    if (!w.isWindow() || w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const X11 x = x11();
    if (!x.connection)
        return w.isVisible() && w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
    // The window manager keeps the property up to date; Qt's own figure may be one it read before
    // the window manager had set it.
    const auto window = xcb_window_t(w.winId());
    const xcb_atom_t extents = atom(x.connection, "_NET_FRAME_EXTENTS");
    bool known = false;
    QMargins m = extentsOf(x, window, extents, &known);
    if (known)
        return m;
    if (w.isVisible())
        return w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
    // Asked once per window: one that got no answer is placed again when its frame is reported.
    static QSet<xcb_window_t> asked;
    if (asked.contains(window) || !windowManagerSupports(x, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    asked.insert(window);

    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(x.connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x.connection, 0, x.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(x.connection);
    // The window manager answers by setting the property; a window manager that does not answer
    // within a second is taken to give no frame, and the frame it reports later is followed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        m = extentsOf(x, window, extents, &known);
        if (known || std::chrono::steady_clock::now() > deadline)
            return m;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void keepOutOfTaskBar(QWidget &w)
{
    const X11 x = x11();
    if (!x.connection)
        return;
    // Qt adds its own states to the ones already set when it maps the window.
    const auto window = xcb_window_t(w.winId());
    const xcb_atom_t states[]
        = {atom(x.connection, "_NET_WM_STATE_SKIP_TASKBAR"),
           atom(x.connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(x.connection, XCB_PROP_MODE_APPEND, window,
                        atom(x.connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    xcb_flush(x.connection);
}

#else

QMargins frameMargins(QWidget &w)
{
    if (!w.isWindow() || !w.isVisible() || w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    return w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
}

void keepOutOfTaskBar(QWidget &) { }

#endif

} // namespace platform
