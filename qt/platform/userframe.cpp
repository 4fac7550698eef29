// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's resolution as Qt reports it.
#include "userframe.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

double qtScreenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

} // namespace platform
