// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows a window: the yardstick of the program's start-up
// time in bench/desktop_timing.sh.
//
// Names in this file: none transliterated.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    return QApplication::exec();
}
