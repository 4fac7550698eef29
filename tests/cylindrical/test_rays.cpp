// SPDX-License-Identifier: GPL-3.0-or-later
// The rays and shadow lines of one source, read from what was drawn.
#include "cylindrical/rays.h"
#include "fixture.h"
#include "support/recorded.h"

#include <cmath>

using platform::DrawOp;
using testsupport::hasLine;
using testsupport::opsOf;

namespace {

class RaysTest : public testsupport::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        app::shown(a()).resize(960, 540);
        a().scale(-350, 262.5, 350, -262.5);
        a().clearOps();
    }
};

} // namespace

TEST_F(RaysTest, OneSourceGivesTheObstacleTangentRaysShadowLinesAndScreen)
{
    cylindrical::aktines(0, 0, 50, 200, 100, 30);
    const auto &ops = a().ops();
    const auto lines = opsOf(a(), DrawOp::Line);
    ASSERT_EQ(lines.size(), 8u);

    EXPECT_TRUE(hasLine(a(), 100, 30, 100, -30));
    EXPECT_EQ(lines[0].width, 2);
    for (int i : {1, 2}) {
        EXPECT_EQ(lines[i].width, 1);
        EXPECT_DOUBLE_EQ(lines[i].x2, 200);
        EXPECT_DOUBLE_EQ(lines[i].y2, 100);
    }
    // The points of contact from the upper end, and where the four boundaries meet the screen.
    struct Boundary
    {
        double fromX, fromY, endY;
        int style;
    };
    const Boundary expected[] = {{35.55, -35.16, 131.1, 2},
                                 {10.32, 48.92, 8.9, 0},
                                 {10.32, -48.92, -8.9, 0},
                                 {35.55, 35.16, -131.1, 2}};
    for (int i = 0; i < 4; ++i) {
        const DrawOp &l = lines[3 + i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(l.x1, expected[i].fromX, 0.01);
        EXPECT_NEAR(l.y1, expected[i].fromY, 0.01);
        EXPECT_DOUBLE_EQ(l.x2, 200);
        EXPECT_NEAR(l.y2, expected[i].endY, 0.05);
        EXPECT_EQ(l.style, expected[i].style);
        EXPECT_EQ(l.width, 1);
    }
    EXPECT_TRUE(hasLine(a(), 200, -300, 200, 300));
    EXPECT_EQ(lines[7].style, 0);

    const auto dots = opsOf(a(), DrawOp::PSet);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].width, 3);
    EXPECT_DOUBLE_EQ(dots[0].x1, lines[1].x1);
    EXPECT_EQ(dots[2].width, 2);
    EXPECT_DOUBLE_EQ(dots[2].x1, 100);
    EXPECT_DOUBLE_EQ(dots[3].x1, 100);
    // The two marks on the obstacle's line come last, after the screen line.
    EXPECT_EQ(ops.back().serial, dots[3].serial);
    EXPECT_GT(dots[2].serial, lines[7].serial);
    EXPECT_EQ(a().drawWidth(), 1);
    EXPECT_EQ(a().drawStyle(), 0);
}

TEST_F(RaysTest, DrawsInTheCallersColour)
{
    a().setForeColor(platform::RGB(0, 255, 0));
    cylindrical::aktines(0, -100, 50, 200, -300, 30);
    for (const DrawOp &op : a().ops())
        EXPECT_EQ(op.colour, platform::RGB(0, 255, 0));
}

TEST_F(RaysTest, AnEndInsideTheSourceHasNoShadowLinesAndNothingIsNaN)
{
    struct Row
    {
        double cx, cy, R, m;
        size_t lines;
    };
    const Row rows[] = {
        {30, 0, 100, 30, 4}, // both ends inside: obstacle, two rays, screen
        {30, 30, 75, 20, 6}, // the upper end inside, the lower outside
        {30, 0, 71, 10, 4}, // both ends just inside a smaller source
        {30, 0, 60, 100, 8}, // a tall obstacle reaching past the source
        {30, 0, 70, 100, 6}, // the source touches x = 100: the tangent along it is left out
        {0, 0, 100, 0, 4}, // a point obstacle on the circle
        // The source's rightmost point (100, −100) is on the obstacle's line: from each end, one
        // tangent runs down that line and never reaches the screen; rounding puts its point of
        // contact a hair off x = 100, and it must still be left out.
        {0, -100, 100, 10, 6},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.cx << "," << r.cy << " R " << r.R << " m " << r.m);
        a().clearOps();
        cylindrical::aktines(r.cx, r.cy, r.R, 200, 100, r.m);
        EXPECT_TRUE(testsupport::allFinite(a()));
        EXPECT_EQ(opsOf(a(), DrawOp::Line).size(), r.lines);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(RaysTest, ShadowLinesBesideTheObstacleStartAtTheTruePointsOfContact)
{
    // A source reaching past x = 100 beside the obstacle: every boundary starts on the circle and
    // passes through its end of the obstacle.
    cylindrical::aktines(30, 150, 90, 200, 0, 30);
    const auto lines = opsOf(a(), DrawOp::Line);
    ASSERT_EQ(lines.size(), 8u);
    for (int i = 3; i < 7; ++i) {
        const DrawOp &l = lines[i];
        EXPECT_NEAR(std::hypot(l.x1 - 30, l.y1 - 150), 90, 1e-6) << i;
        const double end = i < 5 ? 30 : -30;
        const double atObstacle = l.y1 + (l.y2 - l.y1) * (100 - l.x1) / (l.x2 - l.x1);
        EXPECT_NEAR(atObstacle, end, 1e-6) << i;
    }
}
