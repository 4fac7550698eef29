// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing again: the same operations drawn a second time where they stand leave every pixel as
// it was, and a window whose size code changes does not keep its old drawing under the next one.
//
// Names in this file: none transliterated.
#include "platform/form.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::RGB;
using platform::Surface;

namespace {

// How many pixels differ between two images of one size.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

struct Drawing
{
    const char *name;
    std::function<void(Surface &)> draw;
};

void printAt(Surface &s, double x, double y, double size, bool bold, const QString &text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.setFontSize(size);
    s.setFontBold(bold);
    s.print(text);
}

// Each row sets all the drawing state it uses, so that drawing it again repeats it exactly. The
// frame is 20 × 10 units on 200 × 100 pixels, y up.
const Drawing kDrawings[] = {
    {"small text", [](Surface &s) { printAt(s, 1, 9, 8.25, false, QStringLiteral("Obstacle")); }},
    {"large bold Greek text",
     [](Surface &s) { printAt(s, 1, 9, 19, true, QStringLiteral(u"θ φ ΕΙΣΑΓΩΓΗ")); }},
    {"slanted line one pixel wide",
     [](Surface &s) {
         s.setDrawWidth(1);
         s.setDrawStyle(0);
         s.line(1, 1, 19, 7, RGB(0, 0, 0));
     }},
    {"dotted line",
     [](Surface &s) {
         s.setDrawWidth(1);
         s.setDrawStyle(2);
         s.line(1, 9, 19, 2, RGB(0, 0, 0));
         s.setDrawStyle(0);
     }},
    {"wide slanted line",
     [](Surface &s) {
         s.setDrawWidth(3);
         s.line(2, 1, 17, 9, RGB(255, 0, 0));
     }},
    {"outlined circle",
     [](Surface &s) {
         s.setDrawWidth(1);
         s.setFillStyle(1);
         s.circle(10, 5, 3.7, RGB(0, 0, 0));
     }},
    {"filled circle with a wide outline",
     [](Surface &s) {
         s.setDrawWidth(3);
         s.setFillStyle(0);
         s.setFillColor(RGB(100, 100, 100));
         s.circle(9.93, 5.07, 3.3, RGB(220, 220, 220));
     }},
    {"wide arc",
     [](Surface &s) {
         s.setDrawWidth(3);
         s.circle(10, 5, 4, RGB(255, 0, 0), 0.3, 2.5);
     }},
    {"wide dot",
     [](Surface &s) {
         s.setDrawWidth(5);
         s.pset(4.27, 3.31, RGB(0, 0, 255));
     }},
    {"filled box",
     [](Surface &s) {
         s.setDrawWidth(1);
         s.lineBox(3.05, 2.95, 6.55, 7.45, RGB(0, 255, 0));
     }},
};

// Everything above drawn over itself in one pass, as a scene draws text over lines over discs.
void wholeScene(Surface &s)
{
    for (const Drawing &d : kDrawings)
        d.draw(s);
}

class Redraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s.resize(200, 100);
        s.scale(0, 10, 20, 0);
        s.setBackColor(RGB(224, 224, 224));
        s.cls();
    }
    Surface s;
};

} // namespace

TEST_F(Redraw, EachOperationDrawnAgainWhereItStandsChangesNoPixel)
{
    for (const Drawing &d : kDrawings) {
        s.cls();
        const QImage blank = s.image().copy();
        d.draw(s);
        const QImage once = s.image().copy();
        ASSERT_GT(differingPixels(once, blank), 0) << d.name << " drew nothing";
        d.draw(s);
        EXPECT_EQ(differingPixels(s.image(), once), 0) << d.name;
        d.draw(s);
        EXPECT_EQ(differingPixels(s.image(), once), 0) << d.name << ", third time";
    }
}

TEST_F(Redraw, AWholeSceneDrawnAgainChangesNoPixel)
{
    wholeScene(s);
    const QImage once = s.image().copy();
    wholeScene(s);
    EXPECT_EQ(differingPixels(s.image(), once), 0);
}

TEST_F(Redraw, ASceneDrawnAgainOverAnotherDrawingEndsAsDrawnOnce)
{
    // Another drawing first, then the scene twice: what the scene covers ends the same.
    s.setDrawWidth(7);
    s.line(0, 0, 20, 10, RGB(0, 0, 0));
    wholeScene(s);
    const QImage once = s.image().copy();
    wholeScene(s);
    EXPECT_EQ(differingPixels(s.image(), once), 0);
}

namespace {

// A window of 200 × 100 pixels (3000 × 1500 twips, no frame on the test screen) with a red box
// drawn at pixels 10 … 30.
class ResizedForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.setDesignArea(0, 0, 3000, 1500);
        f.setBackColor(RGB(224, 224, 224));
        f.lineBox(150, 150, 450, 450, RGB(255, 0, 0));
        ASSERT_EQ(f.image().pixelColor(20, 20), QColor(255, 0, 0));
    }
    QColor at(int x, int y) const { return f.image().pixelColor(x, y); }
    platform::Form f{QStringLiteral("test")};
};

struct GeometryChange
{
    const char *name;
    std::function<void(platform::Form &)> change;
    bool sizeChanges;
};

const GeometryChange kChanges[] = {
    {"wider", [](platform::Form &f) { f.setWidthTw(4500); }, true},
    {"narrower", [](platform::Form &f) { f.setWidthTw(2985); }, true},
    {"taller", [](platform::Form &f) { f.setHeightTw(3000); }, true},
    {"lower", [](platform::Form &f) { f.setHeightTw(1200); }, true},
    {"the same size again",
     [](platform::Form &f) {
         f.setWidthTw(3000);
         f.setHeightTw(1500);
     },
     false},
    {"moved", [](platform::Form &f) { f.setLeftTw(1500), f.setTopTw(750); }, false},
    // Less than half a pixel: the window keeps its size in pixels.
    {"a few twips wider", [](platform::Form &f) { f.setWidthTw(3005); }, false},
};

} // namespace

TEST_F(ResizedForm, ANewSizeDropsTheOldDrawingWhenTheNextDrawingStarts)
{
    for (const GeometryChange &c : kChanges) {
        SetUp();
        c.change(f);
        // Until something is drawn the old drawing stays on show: a window manager's late
        // frame does not blank a window.
        EXPECT_EQ(at(20, 20), QColor(255, 0, 0)) << c.name;
        f.pset(1500, 1200, RGB(0, 0, 255));
        EXPECT_EQ(at(100, 80), QColor(0, 0, 255)) << c.name;
        EXPECT_EQ(at(20, 20), c.sizeChanges ? QColor(224, 224, 224) : QColor(255, 0, 0))
            << c.name;
        EXPECT_DOUBLE_EQ(f.currentX(), 1500) << c.name;
        f.setDesignArea(0, 0, 3000, 1500);
    }
}

TEST_F(ResizedForm, ClsAfterANewSizeIsTheOnlyErasure)
{
    f.setWidthTw(4500);
    f.cls();
    f.lineBox(150, 150, 450, 450, RGB(255, 0, 0));
    f.pset(1500, 1200, RGB(0, 0, 255));
    EXPECT_EQ(at(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(at(100, 80), QColor(0, 0, 255));
}

TEST_F(ResizedForm, EdgesMeetWhereTwipsMeet)
{
    // 1366 pixels split in halves of 10245 twips: 683 pixels each, ending at the same edge.
    platform::Form right{QStringLiteral("right")};
    f.setDesignArea(0, 0, 10245.5, 1500);
    right.setDesignArea(10245.5, 0, 10244.5, 1500);
    EXPECT_EQ(f.geometry().right() + 1, right.geometry().left());
    EXPECT_EQ(f.width() + right.width(), 1366);
}

TEST_F(ResizedForm, WhatAnErasureLeftBeyondANarrowerWindowNeverShows)
{
    // The box reaches 30 pixels across; the window made 15 pixels wide erases at its next
    // drawing only what it shows, and grown again without an erasure (a window manager's
    // resize) it shows the background where the old box was, as a window never wider would.
    f.setWidthTw(225);
    f.pset(0, 0, RGB(0, 0, 255));
    EXPECT_EQ(at(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(at(10, 20), QColor(224, 224, 224));
    f.QWidget::resize(200, f.height());
    f.pset(15, 15, RGB(0, 0, 255));
    for (const QPoint p : {QPoint(20, 20), QPoint(29, 29), QPoint(100, 80)})
        EXPECT_EQ(at(p.x(), p.y()), QColor(224, 224, 224)) << p.x() << ", " << p.y();
    EXPECT_EQ(at(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(at(1, 1), QColor(0, 0, 255));
}
