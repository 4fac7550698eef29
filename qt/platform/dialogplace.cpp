// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs and messages placed within the work area and the keyboard handed back after them.
#include "dialogplace.h"

#include "desktop.h"
#include "form.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

/// How long after a dialog is shown or closed the window manager's own moves and choice of focus
/// are taken as its settling, not as the user's (ms).
constexpr int kSettling = 600;
/// How many times a dialog is placed again after the window manager put it partly off the area:
/// a window manager that insists on its own place is not fought for ever.
constexpr int kReplacings = 3;

struct UserPlace
{
    QPointer<QWidget> window;
    QPointer<QWidget> widget;
};

/// What a dialog that closed is handing the keyboard back to, until the window manager settled.
UserPlace g_returning;
QElapsedTimer g_returningSince;
/// Counts the dialogs opened: a hand-back that a later dialog overtook does nothing.
int g_dialogs = 0;
/// The last window of the program that was active, other than a dialog.
QPointer<QWidget> g_lastActive;

bool isDialog(const QWidget *w)
{
    return qobject_cast<const QDialog *>(w) != nullptr;
}

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

bool returning()
{
    return g_returning.window && g_returningSince.isValid()
        && g_returningSince.elapsed() <= kSettling;
}

QRect outerFrame(QWidget &w)
{
    return w.geometry().marginsAdded(frameMargins(w));
}

QRect workArea(const QWidget *over)
{
    const QScreen *screen = over ? over->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void giveBack(const UserPlace &place)
{
    if (!place.window || !place.window->isVisible() || programEnded())
        return;
    place.window->raise();
    place.window->activateWindow();
    if (place.widget && place.widget->window() == place.window && place.widget->isVisible()
        && place.widget->isEnabled())
        place.widget->setFocus(Qt::ActiveWindowFocusReason);
}

/// Notes a click in a window of the program while the keyboard is being handed back: the user's
/// choice of window then stands.
class ClickWatch : public QObject
{
public:
    using QObject::QObject;
    bool clickedElsewhere = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->window() != g_returning.window)
                clickedElsewhere = true;
        }
        return false;
    }
};

/// Places a dialog when its window is shown, its size then final (a message box sizes itself as
/// it is shown), before the window system maps it; again when the window manager reports a frame
/// other than the one it was placed on, or moves it partly off the area just after it is shown.
class Placer : public QObject
{
public:
    Placer(QDialog &dialog, QWidget *over)
        : QObject(&dialog)
        , m_dialog(&dialog)
        , m_over(over)
        , m_watched(&dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared as plain objects: a dialog being destroyed is no longer a QDialog, and its
        // last events (the hide on the way out) still come here.
        if (watched == m_watched && event->type() == QEvent::Show) {
            // The native window exists once the widget is being shown.
            if (QWindow *w = m_dialog->windowHandle(); w && w != m_window) {
                m_window = w;
                w->installEventFilter(this);
            }
        } else if (watched == m_window && event->type() == QEvent::Show) {
            m_shown.start();
            m_replacings = 0;
            place();
            followFrameExtents(*m_dialog, [this] { keepWithin(true); });
        } else if (watched == m_watched
                   && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            QTimer::singleShot(0, this, [this] { keepWithin(false); });
        }
        return false;
    }

private:
    void place()
    {
        const QMargins m = frameMargins(*m_dialog);
        m_margins = m;
        const QRect area = workArea(m_over ? m_over.data() : m_dialog.data());
        const QSize extra(m.left() + m.right(), m.top() + m.bottom());
        // Cut to the area where the dialog allows it, never below its own least size.
        const QSize client = m_dialog->size()
                                 .boundedTo(area.size() - extra)
                                 .expandedTo(m_dialog->minimumSize())
                                 .expandedTo(QSize(1, 1));
        const QRect over = m_over && m_over->isVisible() ? outerFrame(*m_over) : QRect();
        const QRect frame = frameWithin(client + extra, over, area);
        m_dialog->setGeometry(
            QRect(frame.topLeft() + QPoint(m.left(), m.top()), frame.size() - extra));
        m_placed = frame;
    }

    /// Places the dialog again, while the window manager settles, when its frame changed
    /// (`frameReport`) or it lies partly off the area.
    void keepWithin(bool frameReport)
    {
        if (!m_dialog || !m_dialog->isVisible() || !m_shown.isValid()
            || m_shown.elapsed() > kSettling || m_replacings >= kReplacings)
            return;
        const QRect area = workArea(m_over ? m_over.data() : m_dialog.data());
        const bool newFrame = frameReport && frameMargins(*m_dialog) != m_margins;
        if (!newFrame && area.contains(outerFrame(*m_dialog)))
            return;
        ++m_replacings;
        place();
    }

    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_over;
    const QObject *m_watched;
    QPointer<QWindow> m_window;
    QElapsedTimer m_shown;
    QMargins m_margins;
    QRect m_placed;
    int m_replacings = 0;
};

} // namespace

QRect frameWithin(QSize frame, const QRect &over, const QRect &area)
{
    const QSize size = frame.boundedTo(area.size());
    const QPoint middle = over.isEmpty() ? area.center() : over.center();
    int x = middle.x() - (size.width() - 1) / 2;
    int y = middle.y() - (size.height() - 1) / 2;
    x = std::max(area.left(), std::min(x, area.left() + area.width() - size.width()));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - size.height()));
    return {QPoint(x, y), size};
}

void followUserWindow()
{
    static bool following = false;
    if (following || !qApp)
        return;
    following = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *window) {
        QWidget *w = window ? widgetOf(window) : nullptr;
        if (w && !isDialog(w))
            g_lastActive = w;
    });
    if (QWidget *w = QApplication::activeWindow(); w && !isDialog(w))
        g_lastActive = w;
}

QWidget *userWindow()
{
    followUserWindow();
    if (returning())
        return g_returning.window;
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    return g_lastActive && g_lastActive->isVisible() ? g_lastActive.data() : nullptr;
}

namespace {

UserPlace currentUserPlace()
{
    QWidget *window = userWindow();
    return {window,
            returning() ? g_returning.widget.data() : window ? window->focusWidget() : nullptr};
}

/// Hands the keyboard back to `place` a moment later, when the window manager has settled, if it
/// went elsewhere meanwhile and the user clicked no other window; `opened` is the count of dialogs
/// when the hand-back began: a dialog opened since takes it over.
void handBackWhenSettled(const UserPlace &place, int opened)
{
    g_returning = place;
    g_returningSince.start();
    auto *watch = new ClickWatch(qApp);
    qApp->installEventFilter(watch);
    QTimer::singleShot(kSettling, watch, [watch, place, opened] {
        const bool clicked = watch->clickedElsewhere;
        watch->deleteLater();
        if (opened != g_dialogs)
            return;
        g_returning = {};
        if (clicked || !place.window || !place.window->isVisible() || programEnded())
            return;
        if (QApplication::activeWindow() != place.window || !QApplication::focusWidget())
            giveBack(place);
    });
}

} // namespace

int runDialog(QDialog &dialog)
{
    const UserPlace place = currentUserPlace();
    const int opened = ++g_dialogs;
    // The dialog placed centred on the window it belongs to, not where the window manager or
    // Qt's estimate of a frame would put it.
    new Placer(dialog, place.window ? place.window.data() : dialog.parentWidget());
    const int result = dialog.exec();
    if (opened != g_dialogs || !place.window)
        return result;
    giveBack(place);
    // Once more when the window manager has settled: it may have given the keyboard to the
    // window under the pointer, to another window of the program or to none.
    handBackWhenSettled(place, opened);
    return result;
}

void keepUserPlaceAround(const std::function<void()> &step)
{
    const UserPlace place = currentUserPlace();
    const int opened = g_dialogs;
    step();
    if (place.window && opened == g_dialogs)
        handBackWhenSettled(place, opened);
}

} // namespace platform
