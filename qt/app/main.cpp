// SPDX-License-Identifier: GPL-3.0-or-later
// Skiafoto: light, shadow and half-shadow after Al Haytham.
#include "app/language.h"
#include "app/wiring.h"

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/form.h"

int main(int argc, char *argv[])
{
    platform::chooseDisplayPlatform();
    platform::Application application(argc, argv);
    application.endOnTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("skiafoto"));
    if (const auto status = app::applyCommandLine(QApplication::arguments()))
        return *status;
    platform::applyLook();
    app::wireForms();
    app::showKernelMessages();
    app::start();
    return QApplication::exec();
}
