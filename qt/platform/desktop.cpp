// SPDX-License-Identifier: GPL-3.0-or-later
// The display platform on a Wayland session, and the X11 window manager's frames and task bar.
#include "desktop.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

#ifdef SKIAFOTO_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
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

namespace {
std::optional<QMargins> g_pretended;
} // namespace

void pretendFrameMargins(std::optional<QMargins> margins)
{
    g_pretended = margins;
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

/// The frame around a window read from the window manager's frame window, the child of the root
/// that holds it, for window managers that tell none (twm); nothing while the window is not
/// framed.
std::optional<QMargins> frameFromParent(const X11 &x, xcb_window_t window)
{
    xcb_connection_t *c = x.connection;
    xcb_window_t frame = window;
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == x.root || parent == XCB_NONE)
            break;
        frame = parent;
    }
    if (frame == window)
        return std::nullopt;
    xcb_get_geometry_reply_t *outer
        = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr);
    xcb_get_geometry_reply_t *inner
        = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, x.root, 0, 0), nullptr);
    std::optional<QMargins> m;
    if (outer && inner && at) {
        // A window's place is that of its border's outer corner; its size leaves the border out.
        const int border = 2 * outer->border_width;
        const QMargins found(at->dst_x - outer->x, at->dst_y - outer->y,
                             outer->x + outer->width + border - (at->dst_x + inner->width),
                             outer->y + outer->height + border - (at->dst_y + inner->height));
        if (found.left() >= 0 && found.top() >= 0 && found.right() >= 0 && found.bottom() >= 0)
            m = found;
    }
    std::free(outer);
    std::free(inner);
    std::free(at);
    return m;
}

void requestFrameExtents(const X11 &x, xcb_window_t window)
{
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
}

/// What is known of the window manager's frames, and the windows whose frame is followed. The
/// window manager's answers and reports arrive as property changes of _NET_FRAME_EXTENTS, which
/// this filter sees before Qt does.
class Frames : public QAbstractNativeEventFilter
{
public:
    struct Follower
    {
        QPointer<QWidget> widget;
        std::function<void()> changed;
    };
    struct Holder
    {
        QPointer<QWidget> widget;
        std::function<void()> held;
    };

    xcb_atom_t extents = XCB_ATOM_NONE;
    /// The last frame the window manager gave any window of the program, or announced for the
    /// probe: it stands in for the frame of a window not yet framed.
    std::optional<QMargins> usual;
    /// Each window's last frame that was not zero.
    QHash<xcb_window_t, QMargins> framed;
    QSet<xcb_window_t> asked;
    QHash<xcb_window_t, Follower> followers;
    QHash<xcb_window_t, Holder> holders;
    xcb_window_t probe = 0;
    bool installed = false;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // A ConfigureNotify the window manager sent itself (the high bit of its type) tells
        // where it keeps the window; the X server's own tell what changed.
        if (event->response_type == (XCB_CONFIGURE_NOTIFY | 0x80)) {
            const auto holder = holders.constFind(
                static_cast<const xcb_configure_notify_event_t *>(message)->window);
            if (holder != holders.constEnd() && holder->widget)
                QMetaObject::invokeMethod(holder->widget, holder->held, Qt::QueuedConnection);
            return false;
        }
        if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY) {
            // A window manager that tells no frame has just put the window in its own.
            follow(static_cast<const xcb_reparent_notify_event_t *>(message)->window);
            return false;
        }
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->atom != extents || extents == XCB_ATOM_NONE)
            return false;
        if (change->window == probe && probe) {
            const X11 x = x11();
            bool known = false;
            const QMargins m = extentsOf(x, probe, extents, &known);
            if (known && !usual)
                usual = m;
            xcb_destroy_window(x.connection, probe);
            xcb_flush(x.connection);
            probe = 0;
            return false;
        }
        follow(change->window);
        return false;
    }

    void follow(xcb_window_t window)
    {
        const auto follower = followers.constFind(window);
        if (follower != followers.constEnd() && follower->widget)
            QMetaObject::invokeMethod(follower->widget, follower->changed, Qt::QueuedConnection);
    }
};

Frames &frames(const X11 &x)
{
    static Frames f;
    if (!f.installed) {
        f.installed = true;
        f.extents = atom(x.connection, "_NET_FRAME_EXTENTS");
        qApp->installNativeEventFilter(&f);
    }
    return f;
}

} // namespace

QMargins frameMargins(QWidget &w)
{
    if (!w.isWindow() || w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (g_pretended)
        return *g_pretended;
    const X11 x = x11();
    if (!x.connection)
        return w.isVisible() && w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
    // The window manager keeps the property up to date; Qt's own figure may be one it read before
    // the window manager had set it.
    Frames &f = frames(x);
    const auto window = xcb_window_t(w.winId());
    bool known = false;
    const QMargins m = extentsOf(x, window, f.extents, &known);
    if (known && !m.isNull()) {
        f.framed.insert(window, m);
        f.usual = m;
        return m;
    }
    // A window manager without the hint (twm) tells no frame: it is read from its frame window.
    if (!known && !windowManagerSupports(x, "_NET_FRAME_EXTENTS")) {
        if (const std::optional<QMargins> parent = frameFromParent(x, window)) {
            f.framed.insert(window, *parent);
            f.usual = *parent;
            return *parent;
        }
    }
    const auto before = f.framed.constFind(window);
    if (before != f.framed.constEnd())
        return *before;
    if (known)
        return m;
    // Asked once per window, without waiting: the answer is followed when it comes.
    if (!f.asked.contains(window) && windowManagerSupports(x, "_NET_REQUEST_FRAME_EXTENTS")) {
        f.asked.insert(window);
        requestFrameExtents(x, window);
    }
    return f.usual.value_or(QMargins());
}

void prepareFrames()
{
    const X11 x = x11();
    if (!x.connection)
        return;
    Frames &f = frames(x);
    if (f.usual || f.probe || !windowManagerSupports(x, "_NET_REQUEST_FRAME_EXTENTS"))
        return;
    // A window never shown, of the kind the program shows, whose frame the window manager is
    // asked for.
    f.probe = xcb_generate_id(x.connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.connection, XCB_COPY_FROM_PARENT, f.probe, x.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    requestFrameExtents(x, f.probe);
}

void followFrameExtents(QWidget &w, std::function<void()> changed)
{
    const X11 x = x11();
    if (!x.connection || !w.isWindow())
        return;
    Frames &f = frames(x);
    const auto window = xcb_window_t(w.winId());
    if (f.followers.contains(window)) {
        f.followers[window] = {&w, std::move(changed)};
        return;
    }
    f.followers.insert(window, {&w, std::move(changed)});
    // The window's own property changes reach the program only when it asks for them.
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        x.connection, xcb_get_window_attributes(x.connection, window), nullptr);
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x.connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x.connection);
    }
    std::free(attributes);
}

void followHeldGeometry(QWidget &w, std::function<void()> held)
{
    const X11 x = x11();
    if (!x.connection || !w.isWindow())
        return;
    // Qt asks for the window's structure events, of which the ConfigureNotify is one.
    frames(x).holders[xcb_window_t(w.winId())] = {&w, std::move(held)};
}

std::optional<QSize> heldSize(QWidget &w)
{
    const X11 x = x11();
    if (!x.connection || !w.isWindow() || !w.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(
        x.connection, xcb_get_geometry(x.connection, xcb_window_t(w.winId())), nullptr);
    std::optional<QSize> size;
    if (g)
        size = QSize(g->width, g->height);
    std::free(g);
    return size;
}

void placeBeforeMapping(QWidget &w)
{
    const X11 x = x11();
    if (!x.connection || !w.isWindow())
        return;
    const QRect r = w.geometry();
    const uint32_t values[] = {uint32_t(r.x()), uint32_t(r.y()), uint32_t(std::max(1, r.width())),
                               uint32_t(std::max(1, r.height()))};
    xcb_configure_window(x.connection, xcb_window_t(w.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(x.connection);
}

bool compositorRuns()
{
    const X11 x = x11();
    if (!x.connection)
        return false;
    // The manager of the first screen, whose root the program uses.
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        x.connection, xcb_get_selection_owner(x.connection, atom(x.connection, "_NET_WM_CM_S0")),
        nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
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
    if (g_pretended)
        return *g_pretended;
    return w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
}

void prepareFrames() { }

void followFrameExtents(QWidget &, std::function<void()>) { }

void placeBeforeMapping(QWidget &) { }

void followHeldGeometry(QWidget &, std::function<void()>) { }

std::optional<QSize> heldSize(QWidget &)
{
    return std::nullopt;
}

bool compositorRuns()
{
    return false;
}

void keepOutOfTaskBar(QWidget &) { }

#endif

} // namespace platform
