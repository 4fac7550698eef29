// SPDX-License-Identifier: GPL-3.0-or-later
// Steps that run before the application object goes, and termination signals turned into the
// end of the program.
#include "application.h"

#include "form.h"

#include <QCursor>
#include <QMenu>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>> &endSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

// A signal handler may only do what is async-signal-safe: it writes one byte to a socket whose
// other end the event loop watches.
int g_signalSocket[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalSocket[0], &byte, 1);
}

// Opens each menu beside the pointer, never under it. A menu that comes up under the pointer
// after the button that opened it was let go (a quick click: the press opens the menu, and the
// release reached the X server before the menu was mapped) takes the pointer out of the window
// manager's frame before the menu holds it; a window manager whose focus follows the pointer
// (twm) then takes the keyboard focus from the program, which closes its menus as it goes
// inactive. Beside the pointer, the menu comes up while the pointer is still in the window, and
// holds the pointer by the time it is moved there.
class MenuBesidePointer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The show event comes before the window is mapped.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *menu = qobject_cast<QMenu *>(watched);
            if (menu && menu->isWindow())
                moveOffPointer(*menu);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void moveOffPointer(QMenu &menu)
    {
        const QPoint pointer = QCursor::pos(menu.screen());
        const QRect r = menu.geometry();
        if (!r.contains(pointer))
            return;
        // Off the nearer of its left and right edges: the side it opened to.
        const int dx = pointer.x() - r.left() <= r.right() - pointer.x()
            ? pointer.x() + kGap - r.left()
            : pointer.x() - kGap - r.right();
        menu.move(r.topLeft() + QPoint(dx, 0));
    }
    static constexpr int kGap = 2; ///< pixels between the pointer and the menu
};

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    answerForTheModel();
    installEventFilter(new MenuBesidePointer(this));
}

Application::~Application()
{
    auto &steps = endSteps();
    while (!steps.empty()) {
        const auto step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

void Application::atEnd(std::function<void()> step)
{
    endSteps().push_back(std::move(step));
}

void Application::endOnTerminationSignals()
{
    if (g_signalSocket[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [notifier] {
        char byte;
        [[maybe_unused]] const auto read = ::read(g_signalSocket[1], &byte, 1);
        notifier->setEnabled(false);
        endProgram();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace platform
