// SPDX-License-Identifier: GPL-3.0-or-later
// Windows kept on the work area where the window manager places them itself.
#include "onscreen.h"

#include "desktop.h"
#include "dialogplace.h"
#include "form.h"
#include "userframe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

#ifdef SKIAFOTO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace platform {

namespace {

/// How long after a window is shown or placed the window manager's moves are its settling (ms).
constexpr int kSettling = 1500;
/// How long the window manager is given to carry out a request before the next step (ms).
constexpr int kAnswer = 250;

QRect workArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

/// Where the window's client area stands on the screen as the window system has it: a
/// compositor's X server may leave a window elsewhere than asked without telling the program,
/// which then believes it where it asked.
QPoint clientOnScreen(QWidget &w)
{
#ifdef SKIAFOTO_HAVE_XCB
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t *c = x11->connection();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(w.winId()), screen->root, 0, 0),
            nullptr);
        if (at) {
            const QPoint p(at->dst_x, at->dst_y);
            std::free(at);
            return p;
        }
    }
#endif
    return w.geometry().topLeft();
}

class Keeper : public QObject
{
public:
    explicit Keeper(Form &window)
        : QObject(&window)
        , m_window(&window)
        , m_watched(&window)
    {
        window.installEventFilter(this);
        m_check.setSingleShot(true);
        m_check.setInterval(kAnswer);
        connect(&m_check, &QTimer::timeout, this, [this] { check(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared as plain objects: a window being destroyed is no longer a Form, and its last
        // events (the hide on the way out) still come here.
        if (watched != m_watched)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            begin();
            break;
        case QEvent::Resize:
            // The program gave the window its place (a view built again, ZOOM, BACK): a size
            // the user would hardly drag to.
            if (m_window->isVisible() && !m_cutting
                && m_window->size() == askedClient() && !settling())
                begin();
            else if (settling())
                m_check.start();
            break;
        case QEvent::Move:
            if (settling())
                m_check.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool settling() const { return m_since.isValid() && m_since.elapsed() <= kSettling; }

    void begin()
    {
        m_since.start();
        m_step = 0;
        m_check.start();
    }

    QSize askedClient() const
    {
        const QMargins m = frameMargins(*m_window);
        return askedFrame(*m_window, workArea()).size().shrunkBy(m).expandedTo(QSize(1, 1));
    }

    void check()
    {
        if (!m_window || !m_window->isVisible() || !settling() || programEnded())
            return;
        const QRect area = workArea();
        const QMargins m = frameMargins(*m_window);
        const QRect actual
            = QRect(clientOnScreen(*m_window), m_window->size()).marginsAdded(m);
        const QRect asked = askedFrame(*m_window, area);
        if (actual.topLeft() == asked.topLeft() || m_step > 2)
            return;
        const int step = m_step++;
        if (step == 0) {
            // Asked again: some window managers place a window themselves once, then follow
            // the program's requests.
            m_window->geometryChanged();
        } else if (!area.contains(actual)) {
            if (step == 1) {
                const QRect within = frameWithin(actual.size(), actual, area);
                m_window->setGeometry(within.marginsRemoved(m));
            } else {
                // Where the window stays put, it is made no larger than the area leaves.
                const QSize room(area.right() + 1 - actual.left(), area.bottom() + 1 - actual.top());
                const QSize client
                    = actual.size().boundedTo(room).shrunkBy(m).expandedTo(QSize(1, 1));
                m_cutting = true;
                m_window->resize(client);
                m_cutting = false;
                return;
            }
        } else {
            return;
        }
        m_check.start();
    }

    QPointer<Form> m_window;
    const QObject *m_watched;
    QElapsedTimer m_since;
    QTimer m_check;
    int m_step = 0;
    bool m_cutting = false;
};

} // namespace

QRect askedFrame(const Form &window, const QRect &area)
{
    const auto pixel = [](double twips) {
        return int(std::lround(twipsToPixels(twips)));
    };
    const model::TwipsRect &outer = window.formModel().outer();
    const int left = area.x() + pixel(outer.left), top = area.y() + pixel(outer.top);
    const int right = area.x() + pixel(outer.left + outer.width);
    const int bottom = area.y() + pixel(outer.top + outer.height);
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void keepOnScreen(Form &window)
{
    new Keeper(window);
}

} // namespace platform
