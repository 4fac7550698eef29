// SPDX-License-Identifier: GPL-3.0-or-later
// The user frame as a value: points mapped onto pixels and back for upright and reversed frames,
// lengths in whole pixels whatever the axes' directions, twips, far points pulled in, and finite
// answers from frames and areas without extent.
#include "platform/userframe.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Frame;
using platform::toQt;
using platform::UserFrame;

TEST(UserFrame, MapsPointsOntoPixelsAndBack)
{
    struct Row
    {
        const char *name;
        Frame frame;
        double widthPx, heightPx;
        double x, y;
        double px, py;
    };
    const Row rows[] = {
        {"pixels as units", {0, 0, 200, 100}, 200, 100, 50, 25, 50, 25},
        {"top-left corner", {-10, 5, 20, -10}, 200, 100, -10, 5, 0, 0},
        {"bottom-right corner", {-10, 5, 20, -10}, 200, 100, 10, -5, 200, 100},
        {"centre, y up", {-10, 5, 20, -10}, 200, 100, 0, 0, 100, 50},
        {"x reversed", {10, 0, -20, 100}, 200, 100, 5, 50, 50, 50},
        {"both reversed", {10, -5, -20, 10}, 200, 100, -10, 5, 200, 100},
        {"the scene's frame on a quarter", {-250, 312.5, 500, -625}, 960, 540, 200, 0, 864, 270},
        {"the graph's frame", {-0.3, 312.5, 1.4, -625}, 700, 500, 0, 0, 150, 250},
        {"a point outside the frame", {0, 0, 10, 10}, 100, 100, -5, 15, -50, 150},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const UserFrame f(r.frame, r.widthPx, r.heightPx);
        const QPointF p = toQt(f.toPixels(r.x, r.y));
        EXPECT_NEAR(p.x(), r.px, 1e-9);
        EXPECT_NEAR(p.y(), r.py, 1e-9);
        const QPointF back = toQt(f.toUnits({p.x(), p.y()}));
        EXPECT_NEAR(back.x(), r.x, 1e-9);
        EXPECT_NEAR(back.y(), r.y, 1e-9);
        EXPECT_EQ(toQt(f.toWholePixels(r.x, r.y)),
                  QPoint(int(std::lround(r.px)), int(std::lround(r.py))));
    }
}

TEST(UserFrame, LengthsAreWholePixelsWhateverTheAxesDirections)
{
    // 10 pixels a unit across, 5 down; each frame reversed along one axis or both.
    const Frame frames[] = {{0, 0, 20, 20}, {20, 0, -20, 20}, {0, 20, 20, -20}, {20, 20, -20, -20}};
    for (const Frame &frame : frames) {
        const UserFrame f(frame, 200, 100);
        EXPECT_EQ(toQt(f.toWholeSize(3, 4)), QSize(30, 20));
        EXPECT_EQ(toQt(f.toWholeSize(-3, -4)), QSize(30, 20));
        EXPECT_EQ(toQt(f.toWholeSize(0.04, 0.06)), QSize(0, 0)); // below half a pixel
        EXPECT_EQ(toQt(f.toWholeSize(0.05, 0.1)), QSize(1, 1)); // half a pixel rounds up
        EXPECT_EQ(f.pixelsPerUnitX() > 0, frame.width > 0);
        EXPECT_EQ(f.pixelsPerUnitY() > 0, frame.height > 0);
    }
}

TEST(UserFrame, TwipsFromTheTopLeftCorner)
{
    const UserFrame f = UserFrame::twips(960, 540, 96);
    EXPECT_DOUBLE_EQ(f.frame().left, 0);
    EXPECT_DOUBLE_EQ(f.frame().top, 0);
    EXPECT_DOUBLE_EQ(f.frame().width, 14400);
    EXPECT_DOUBLE_EQ(f.frame().height, 8100);
    EXPECT_NEAR(f.toPixels(1440, 720).x, 96, 1e-9);
    EXPECT_NEAR(f.toPixels(1440, 720).y, 48, 1e-9);
    EXPECT_EQ(toQt(f.toWholeSize(1440, 15)), QSize(96, 1));
    EXPECT_NEAR(f.toUnits({96, 48}).x, 1440, 1e-9);
    // Twips hold at 144 dots per inch too, and for an area that has no size yet.
    EXPECT_NEAR(UserFrame::twips(0, 0, 144).toPixels(1440, 0).x, 144, 1e-9);
}

TEST(UserFrame, FarPointsArePulledInKeepingTheirSide)
{
    const UserFrame f({0, 0, 1, -1}, 100, 100);
    const QPointF far = toQt(f.toPixels(1e300, 1e300));
    EXPECT_EQ(far, QPointF(1e6, -1e6));
    EXPECT_EQ(toQt(f.toPixels(-1e300, -1e300)), QPointF(-1e6, 1e6));
    EXPECT_EQ(toQt(f.toWholeSize(1e300, 1e300)), QSize(1000000, 1000000));
}

TEST(UserFrame, FramesAndAreasWithoutExtentGiveFiniteAnswers)
{
    struct Row
    {
        const char *name;
        Frame frame;
        double widthPx, heightPx;
    };
    const Row rows[] = {
        {"frame of zero width and height", {3, 4, 0, 0}, 200, 100},
        {"frame of zero width", {3, 4, 0, -10}, 200, 100},
        {"area of zero size", {3, 4, 10, -10}, 0, 0},
        {"both", {3, 4, 0, 0}, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const UserFrame f(r.frame, r.widthPx, r.heightPx);
        for (const double v : {-1e9, -1.0, 0.0, 2.5, 1e9}) {
            const QPointF p = toQt(f.toPixels(v, v));
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            const QPointF u = toQt(f.toUnits({v, v}));
            EXPECT_TRUE(std::isfinite(u.x()) && std::isfinite(u.y()));
            const QSize s = toQt(f.toWholeSize(v, v));
            EXPECT_GE(s.width(), 0);
            EXPECT_GE(s.height(), 0);
        }
        // Along an axis without extent every pixel maps back onto the frame's edge.
        if (r.frame.width == 0 || r.widthPx == 0) {
            EXPECT_EQ(f.toUnits({50, 0}).x, r.frame.left);
            EXPECT_EQ(f.toPixels(7, 0).x, 0);
        }
    }
}
