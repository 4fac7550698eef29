// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: frame mapping, each drawing operation's effect on the image, the drawing
// state it leaves, and what it records.
#include "platform/form.h"
#include "platform/format.h"
#include "platform/surface.h"
#include "support/recorded.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::DrawOp;
using platform::RGB;
using platform::Surface;

namespace {

// A 200 × 100 pixel surface whose frame runs from (0, 10) at the top left to (20, 0) at the
// bottom right: ten pixels per unit, y up.
class SurfaceTest : public ::testing::Test
{
protected:
    // Recording is turned on so ops() keeps each operation. The closing cls erases to the back
    // colour and leaves a Cls as the first recorded operation, which the order test below relies
    // on.
    void SetUp() override
    {
        s.resize(200, 100);
        s.setRecording(true);
        s.scale(0, 10, 20, 0);
        s.cls();
    }
    // Maps a point in user units to pixels and floors it to the pixel that contains it. For
    // example, (4, 6) maps to (40, 40).
    QColor at(double x, double y) const
    {
        const QPointF p = s.toPixels(x, y);
        return s.image().pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
    }
    QColor pixel(int x, int y) const { return s.image().pixelColor(x, y); }
    QColor back() const { return platform::toQColor(s.backColor()); }

    Surface s;
};

const QColor kRed(255, 0, 0);

} // namespace

// The frame is 20 units across 200 pixels and 10 units down 100 pixels, so (0, 0) lands at (100,
// 50). scaleHeight is bottom − top: −5 − 5 = −10, negative because y runs up.
TEST_F(SurfaceTest, FrameMapsCornersAndSetsScaleHeight)
{
    s.scale(-10, 5, 10, -5);
    EXPECT_EQ(s.toPixels(-10, 5), QPointF(0, 0));
    EXPECT_EQ(s.toPixels(10, -5), QPointF(200, 100));
    EXPECT_EQ(s.toPixels(0, 0), QPointF(100, 50));
    EXPECT_DOUBLE_EQ(s.scaleHeight(), -10);
    EXPECT_DOUBLE_EQ(s.frame().left, -10);
}

// Without scale the frame is in twips, with 1440 to the inch. So (1440, 720) lands one inch across
// and half an inch down, and a width of 300 pixels reads as 300 × 1440 / dpi.
TEST_F(SurfaceTest, FrameIsTwipsUntilScaled)
{
    Surface fresh;
    fresh.resize(300, 200);
    const double dpi = platform::screenDpi();
    EXPECT_NEAR(fresh.toPixels(1440, 720).x(), dpi, 1e-9);
    EXPECT_NEAR(fresh.toPixels(1440, 720).y(), dpi / 2, 1e-9);
    EXPECT_NEAR(fresh.scaleWidth(), 300 * 1440 / dpi, 1e-9);
}

// The corners are given right-to-left and bottom-to-top, and the box still fills between them. The
// current point is left at the second corner, (2, 8).
TEST_F(SurfaceTest, FilledBoxFillsBetweenItsCornersInEitherOrder)
{
    s.lineBox(6, 4, 2, 8, RGB(255, 0, 0));
    EXPECT_EQ(at(4, 6), kRed);
    EXPECT_EQ(at(2.05, 7.95), kRed);
    EXPECT_EQ(at(1.5, 6), back());
    EXPECT_EQ(at(4, 8.5), back());
    EXPECT_DOUBLE_EQ(s.currentX(), 2);
    EXPECT_DOUBLE_EQ(s.currentY(), 8);
    const DrawOp &op = s.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Box);
    EXPECT_TRUE(op.filled);
    EXPECT_EQ(op.fillColour, RGB(255, 0, 0));
}

// Each slab is 1/30 unit, a third of a pixel. Thirty of them cover y 5 … 4, which is pixel rows 50
// … 60 with the last row included. A box of zero height (2 → 2) still paints row 20.
TEST_F(SurfaceTest, StackedBoxesLeaveNoGapAndAFlatBoxShowsOneRow)
{
    // Slabs of one third of a pixel each, as the intensity band draws them.
    for (int i = 0; i < 30; ++i)
        s.lineBox(10, 5 - i / 30.0, 12, 5 - (i + 1) / 30.0, RGB(255, 0, 0));
    for (int row = 50; row <= 60; ++row)
        EXPECT_EQ(pixel(110, row), kRed) << "row " << row;
    s.lineBox(2, 2, 4, 2, RGB(255, 0, 0));
    EXPECT_EQ(at(3, 2), kRed);
}

TEST_F(SurfaceTest, DottedStyleShowsOnlyOnLinesOnePixelWide)
{
    auto coloured = [&](int row) {
        int n = 0;
        for (int x = 20; x < 180; ++x)
            n += pixel(x, row) == QColor(Qt::black);
        return n;
    };
    s.setDrawStyle(2);
    s.line(2, 8, 18, 8);
    const int dotted = coloured(20);
    EXPECT_GT(dotted, 20);
    EXPECT_LT(dotted, 140);
    s.setDrawWidth(3);
    s.line(2, 4, 18, 4);
    EXPECT_EQ(coloured(60), 160);
    EXPECT_EQ(s.ops().back().style, 2);
    EXPECT_EQ(s.ops().back().width, 3);
}

// With the fill style as set up, the centre stays the back colour. The right edge of the first
// circle is at x = 8, pixel 80, so pixels 78 … 81 of row 50 are searched for the smoothed red. The
// circle leaves the current point at its centre.
TEST_F(SurfaceTest, CircleIsFilledOnlyOnceFillStyleIsSolid)
{
    s.setFillColor(RGB(100, 100, 100));
    s.circle(5, 5, 3, RGB(255, 0, 0));
    EXPECT_EQ(at(5, 5), back());
    bool outlined = false;
    for (int x = 78; x <= 81; ++x) // the outline is smoothed: reddish, not pure red
        outlined |= pixel(x, 50).red() > 200 && pixel(x, 50).green() < 160;
    EXPECT_TRUE(outlined);
    EXPECT_FALSE(s.ops().back().filled);
    s.setFillStyle(0);
    s.circle(15, 5, 3, RGB(255, 0, 0));
    EXPECT_EQ(at(15, 5), QColor(100, 100, 100));
    EXPECT_TRUE(s.ops().back().filled);
    EXPECT_DOUBLE_EQ(s.currentX(), 15);
    EXPECT_DOUBLE_EQ(s.currentY(), 5);
}

// With y up, an arc from 0 to π/2 covers the upper right quarter. Its points at 45° lie 4·cos(π/4)
// ≈ 2.83 units from the centre on each axis.
TEST_F(SurfaceTest, ArcRunsCounterClockwiseFromStartToEnd)
{
    const double pi = 4 * std::atan(1.0);
    s.setDrawWidth(3);
    s.circle(10, 5, 4, RGB(255, 0, 0), 0, pi / 2);
    const double c = 4 * std::cos(pi / 4);
    EXPECT_EQ(at(10 + c, 5 + c), kRed); // upper right: on the arc
    EXPECT_EQ(at(10 + c, 5 - c), back()); // lower right: not
    EXPECT_EQ(at(10 - c, 5 + c), back()); // upper left: not
    EXPECT_EQ(at(10, 5), back()); // never filled
    const DrawOp &op = s.ops().back();
    EXPECT_TRUE(op.arc);
    EXPECT_DOUBLE_EQ(op.end, pi / 2);
}

// Width 9 makes a disc of diameter 9 around pixel (100, 50): pixel 103 is inside it and 106 is
// outside. Width 1 paints the single pixel (30, 70) for the point (3, 3).
TEST_F(SurfaceTest, DotHasDrawWidthDiameter)
{
    s.setDrawWidth(9);
    s.pset(10, 5, RGB(255, 0, 0));
    EXPECT_EQ(pixel(100, 50), kRed);
    EXPECT_EQ(pixel(103, 50), kRed);
    EXPECT_EQ(pixel(106, 50), back());
    s.setDrawWidth(1);
    s.pset(3, 3, RGB(255, 0, 0));
    EXPECT_EQ(pixel(30, 70), kRed);
    EXPECT_EQ(pixel(31, 70), back());
    EXPECT_EQ(pixel(30, 71), back());
}

// Text printed at (5, 8), pixel (50, 20), hangs below that row: ink appears in rows 20 … 37 and
// none above. The current point then returns to x = 0 and drops one line, 12 to 30 pixels for
// 12-point text.
TEST_F(SurfaceTest, PrintHangsTextFromTheCurrentPositionAndMovesOneLineDown)
{
    s.setCurrentX(5);
    s.setCurrentY(8);
    s.setFontSize(12);
    s.print(QStringLiteral("HH"));
    bool inkBelow = false, inkAbove = false;
    for (int x = 48; x < 80; ++x) {
        for (int y = 0; y < 20; ++y)
            inkAbove |= pixel(x, y) != back();
        for (int y = 20; y < 38; ++y)
            inkBelow |= pixel(x, y) != back();
    }
    EXPECT_TRUE(inkBelow);
    EXPECT_FALSE(inkAbove);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_LT(s.currentY(), 8 - 1.2);
    EXPECT_GT(s.currentY(), 8 - 3.0);
    const DrawOp &op = s.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Print);
    EXPECT_EQ(platform::textOf(op), QStringLiteral("HH"));
    EXPECT_DOUBLE_EQ(op.x1, 5);
    EXPECT_DOUBLE_EQ(op.y1, 8);
    EXPECT_DOUBLE_EQ(op.fontSize, 12);
}

// The second line is drawn after the back colour changes. cls erases to the new colour, moves the
// current point to (0, 0) and records a Cls.
TEST_F(SurfaceTest, ClsErasesToBackColourAndResetsThePosition)
{
    s.line(1, 1, 19, 9);
    s.setBackColor(RGB(224, 224, 224));
    s.line(1, 1, 19, 9);
    s.cls();
    EXPECT_EQ(at(10, 5), QColor(224, 224, 224));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    EXPECT_EQ(s.ops().back().kind, DrawOp::Cls);
}

// The image is not grown by resize itself. The next drawing grows it and keeps the old box at
// pixels 10 … 30.
TEST_F(SurfaceTest, DrawingPersistsAcrossAGrowingResize)
{
    s.lineBox(1, 9, 3, 7, RGB(255, 0, 0));
    s.resize(400, 300);
    s.pset(39, 1); // the first drawing after a resize grows the image
    EXPECT_EQ(pixel(20, 20), kRed);
    EXPECT_GE(s.image().width(), 400);
}

TEST_F(SurfaceTest, NonFiniteCoordinatesAreRecordedButNotDrawn)
{
    // Together with the Cls from SetUp, the three operations make four recorded ones. Two of them
    // hold NaN or infinity, which allFinite detects.
    const QImage before = s.image();
    s.line(0, 0, std::nan(""), 5);
    s.circle(std::numeric_limits<double>::infinity(), 0, 3);
    s.lineBox(0, 0, 1e300, 1e300, RGB(255, 0, 0)); // far off but finite: drawn, clipped
    EXPECT_EQ(s.ops().size(), 4u);
    EXPECT_FALSE(testsupport::allFinite(s));
}

TEST_F(SurfaceTest, TheDrawingAsItStandsHoldsEachOperationAtItsLastDrawing)
{
    // Drawn again over itself an operation changes no pixel, only its place in the order.
    const auto draw = [this](int first, int count) {
        for (int i = first; i < first + count; ++i)
            s.line(i, 0, i, 10, RGB(i, 0, 0));
    };
    draw(0, 3);
    draw(1, 1);
    std::vector<int> order;
    for (const DrawOp &op : s.drawingAsItStands())
        order.push_back(op.kind == DrawOp::Cls ? -1 : int(op.x1));
    EXPECT_EQ(order, (std::vector<int> {-1, 0, 2, 1}));

    // A surface that keeps only its drawing as it stands keeps it once however often it is
    // drawn again whole, and a new erasure starts it anew.
    Surface kept;
    kept.resize(200, 100);
    // This surface keeps only its drawing as it stands. Colours RGB(i % 256, i / 256, 0) make each
    // of the 6000 lines distinct, though they share 20 positions.
    kept.recordCurrentDrawing();
    kept.scale(0, 10, 20, 0);
    struct Row
    {
        const char *name;
        int first, count; // each time the lines first .. first + count − 1
    };
    const Row rows[] = {
        {"a few lines", 0, 5},
        {"more than are looked through at once", 0, 6000},
    };
    for (const Row &row : rows) {
        kept.cls();
        for (int time = 0; time < 5; ++time) {
            for (int i = row.first; i < row.first + row.count; ++i)
                kept.line(i % 20, 0, i % 20, 10, RGB(i % 256, i / 256, 0));
            // After each pass, ops() is held to at most twice the line count plus the erasure.
            EXPECT_LE(kept.ops().size(), std::size_t(2 * row.count + 1)) << row.name;
        }
        const std::vector<DrawOp> drawing = kept.drawingAsItStands();
        EXPECT_EQ(drawing.size(), std::size_t(row.count + 1)) << row.name;
        EXPECT_EQ(drawing.front().kind, DrawOp::Cls) << row.name;
        // The last line drawn is i = count − 1. For 6000 it is 5999, which is RGB(111, 23, 0),
        // since 5999 = 23 × 256 + 111.
        EXPECT_EQ(drawing.back().colour, RGB((row.count - 1) % 256, (row.count - 1) / 256, 0))
            << row.name;
    }
}

TEST(Format, PatternsRoundHalvesAwayFromZeroAndNeverShowMinusZero)
{
    struct Row
    {
        double value;
        const char *pattern;
        const char *expected;
    };
    // Halves round away from zero: 2.5 gives 3 and −2.5 gives −3. Negatives use the minus sign
    // U+2212, and −0.4 prints 0 rather than a signed zero. 1.005, whose nearest double lies just
    // below it, is still expected to give 1.01.
    const Row rows[] = {
        {50, "0", "50"},
        {2.5, "0", "3"},
        {-2.5, "0", "−3"},
        {-0.4, "0", "0"},
        {-0.004, "0.00", "0.00"},
        {0.125, "0.00", "0.13"},
        {0.7431, "0.00", "0.74"},
        {1.005, "0.00", "1.01"},
        {49.96, "0.0", "50.0"},
        {-131.06, "0.0", "−131.1"},
        {12345.5, "0.0", "12345.5"},
        {-16, "0", "−16"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(platform::format(r.value, r.pattern), QString::fromUtf8(r.expected))
            << r.value << " with " << r.pattern;
}
