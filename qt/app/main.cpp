// SPDX-License-Identifier: GPL-3.0-or-later
// Skiafoto: light, shadow and half-shadow after Al Haytham.
#include "app/language.h"
#include "app/wiring.h"

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("skiafoto"));
    // The usage and the version need no display: an application object that shows no window
    // answers them, where the one that shows windows would end the program without a display.
    if (app::answersWithoutWindows(argc, argv)) {
        const QCoreApplication reader(argc, argv);
        return app::applyCommandLine(QCoreApplication::arguments()).value_or(0);
    }
    platform::chooseDisplayPlatform();
    platform::Application application(argc, argv);
    application.endOnTerminationSignals();
    if (const auto status = app::applyCommandLine(QApplication::arguments()))
        return *status;
    platform::applyLook();
    app::wireForms();
    app::showKernelMessages();
    app::start();
    return QApplication::exec();
}
