// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the widget tests: a QApplication in the Fusion style, then every GoogleTest case.
#include "platform/application.h"
#include "platform/form.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    platform::Application application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Skiafoto"));
    platform::applyLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
