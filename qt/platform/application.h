// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of every executable that shows windows: it lets the layers above take
// their windows down before it goes, ends the program cleanly on a termination signal, and opens
// every menu beside the pointer.
//
// Names in this file: none transliterated.
#pragma once

#include <QApplication>

#include <functional>

namespace platform {

class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    /// Runs the steps given to atEnd(), the latest first, while the application object is still
    /// whole: widgets must not outlive it.
    ~Application() override;

    /// Adds a step to run when the application object is about to go (once, at its end).
    static void atEnd(std::function<void()> step);

    /// Makes SIGTERM, SIGHUP and SIGINT end the program as END does: the windows close, the
    /// event loop returns and the program leaves main() as usual.
    void endOnTerminationSignals();
};

} // namespace platform
