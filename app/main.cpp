// SPDX-License-Identifier: GPL-3.0-or-later
// Skiafoto: light, shadow and half-shadow after Al Haytham.
#include "app/wiring.h"

#include "forms/forms.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    platform::chooseDisplayPlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skiafoto"));
    platform::applyLook();
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("skiafoto")));
    app::wireForms();
    app::showKernelMessages();
    app::start();
    const int status = QApplication::exec();
    forms::unloadAll(); // the windows go before the application object does
    return status;
}
