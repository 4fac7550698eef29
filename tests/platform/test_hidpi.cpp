// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of device pixel ratio 2 every drawing is made at device resolution and lies where it
// lies at ratio 1, in user units and in the window's logical pixels.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/surface.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using platform::RGB;

TEST(HighDpi, DrawingsAreMadeAtDeviceResolutionInTheSamePlace)
{
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0)
        << "run this test on the screen of tests/offscreen-hidpi.json";
    platform::Form form(QStringLiteral("test"));
    form.setWidthTw(3000); // 200 logical pixels
    form.setHeightTw(1500);
    form.showForm();
    form.scale(0, 10, 20, 0);
    EXPECT_EQ(form.toPixels(4, 6), QPointF(40, 40)); // the same logical place as at ratio 1

    form.lineBox(4, 6, 6, 4, RGB(255, 0, 0));
    form.line(10, 1, 18, 1);
    const QImage &image = form.image();
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.width(), 400);
    EXPECT_EQ(image.height(), 200);
    // The box covers device pixels 80 … 121 (logical 40 … 60, its last pixel row included).
    EXPECT_EQ(image.pixelColor(81, 81), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(119, 119), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(78, 81), QColor(255, 0, 0));
    // A line one (logical) pixel wide is two device pixels wide, both fully inked: crisp.
    int inked = 0;
    for (int y = 170; y < 190; ++y)
        inked += image.pixelColor(280, y) == QColor(0, 0, 0);
    EXPECT_EQ(inked, 2);
    // Text is rendered at device resolution too: its strokes are thinner than two device pixels.
    form.setCurrentX(1);
    form.setCurrentY(9);
    form.setFontSize(12);
    form.print(QStringLiteral("l"));
    int darkest = 0;
    for (int x = 20; x < 60; ++x)
        darkest += form.image().pixelColor(x, 40).lightness() < 128;
    EXPECT_GE(darkest, 1);
    EXPECT_LE(darkest, 3);
}

TEST(HighDpi, ControlsKeepTheirPlacesInTwips)
{
    platform::Form form(QStringLiteral("test"));
    form.setDesignArea(0, 0, 4800, 3600);
    platform::Label label(QStringLiteral("x"), &form);
    model::place(label.control(), 1440, 720, 1440, 360);
    EXPECT_EQ(label.pos(), QPoint(96, 48)); // logical pixels, as at ratio 1
}
