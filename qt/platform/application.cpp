// SPDX-License-Identifier: GPL-3.0-or-later
// Steps that run before the application object goes, and termination signals turned into the
// end of the program.
#include "application.h"

#include "form.h"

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

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    answerForTheModel();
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
