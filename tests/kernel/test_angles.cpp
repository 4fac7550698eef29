// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the visible-arc analysis and of the light fraction by a ratio of angles: the six
// reference cases, agreement with brute-force geometry, mirror symmetry, the unobstructed
// factor, the points where no light is defined, and a source whose circle passes through an
// end of the obstacle.
//
// Names in this file (transliterated Greek):
//   logosgonion   λόγος γωνιών   "ratio of angles": the visible fraction of the facing arc
#include "kernel/angles.h"

#include "brute_force.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kernel;
using testing_support::RecordingScope;

TEST(Angles, ReferenceCases)
{
    // Source C = (0, 0), r = 50, obstacle on x = 100, P on the screen x = 200.
    struct Row
    {
        const char *name;
        double py, h;
        ArcCase arcs;
        bool fullShadow;
        double expected, tolerance;
    };
    const Row rows[] = {
        {"full shadow", 0, 30, ArcCase::Neither, true, 0, 0},
        {"both lines meet", 0, 10, ArcCase::Both, false, 0.765056, 5e-7},
        {"zero obstacle through the centre: both halves", 0, 0, ArcCase::Both, false, 1, 1e-14},
        {"zero obstacle below the opening: the factor 200/sqrt(50000)", 100, 0, ArcCase::Neither,
         false, 0.894427, 5e-7},
        {"only the upper line meets", 40, 30, ArcCase::UpperOnly, false, 0.374816, 5e-7},
        {"only the lower line meets", -40, 30, ArcCase::LowerOnly, false, 0.374816, 5e-7},
        {"obstacle below the opening: the factor 200/250", 150, 30, ArcCase::Neither, false, 0.8,
         1e-14},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const VisibleArcs v = visibleArcs(200, row.py, 0, 0, 50, 100, row.h);
        EXPECT_TRUE(v.seen) << row.name;
        EXPECT_EQ(v.arcs, row.arcs) << row.name;
        EXPECT_EQ(v.fullShadow, row.fullShadow) << row.name;
        EXPECT_NEAR(logosgonion(200, row.py, 0, 0, 50, 100, row.h), row.expected, row.tolerance)
            << row.name;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Angles, AnalysisPointsForTheSymmetricCase)
{
    // P level with the centre and a zero obstacle: both lines run through C and meet the circle
    // first at its foot (50, 0); the points of contact are (12.5, ±48.412).
    const VisibleArcs v = visibleArcs(200, 0, 0, 0, 50, 100, 0);
    EXPECT_NEAR(v.nearUpper.x, 50, 1e-12);
    EXPECT_NEAR(v.nearUpper.y, 0, 1e-12);
    EXPECT_NEAR(v.nearLower.x, 50, 1e-12);
    EXPECT_NEAR(v.upper.x, 12.5, 1e-12);
    EXPECT_NEAR(v.upper.y, 48.412, 5e-4);
    EXPECT_NEAR(v.lower.y, -48.412, 5e-4);
    // Each half of the facing arc is arccos(r/d) = arccos(0.25) at the centre.
    EXPECT_NEAR(arcAngle(0, 0, v.nearUpper, v.upper), std::acos(0.25), 1e-13);
}

TEST(Angles, FractionAgreesWithBruteForceGeometry)
{
    // The program's ranges: centre x within ±30, radius 5 to 100 (the source left of the
    // obstacle here), centre y within ±100, obstacle half-height up to 100, screen heights ±300.
    std::mt19937_64 random(1021);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), size(0, 100), height(-300, 300);
    int compared = 0;
    while (compared < 150) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        if (cx + r >= 100)
            continue;
        const double h = size(random), py = height(random);
        ++compared;
        const testing_support::SeenArc seen
            = testing_support::seenByBruteForce(200, py, cx, cy, r, 100, h, 200000);
        const double factor = (200 - cx) / std::hypot(200 - cx, py - cy);
        EXPECT_NEAR(logosgonion(200, py, cx, cy, r, 100, h), seen.angle / seen.facing * factor,
                    1e-4)
            << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
    }
}

TEST(Angles, FractionIsMirrorSymmetricAndBoundedByTheFactor)
{
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), size(0, 100), height(-300, 300);
    for (int i = 0; i < 3000; ++i) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        const double h = size(random), py = height(random);
        const double value = logosgonion(200, py, cx, cy, r, 100, h);
        const double factor = (200 - cx) / std::hypot(200 - cx, py - cy);
        EXPECT_NEAR(logosgonion(200, -py, cx, -cy, r, 100, h), value, 1e-12);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, factor + 1e-15);
        // Without an obstacle the whole facing arc counts and only the factor remains.
        EXPECT_NEAR(logosgonion(200, py, cx, cy, r, 100, 0), factor, 1e-12);
    }
}

TEST(Angles, NoLightWhereNoneIsDefined)
{
    struct Row
    {
        const char *name;
        double px, py, cx, cy, r;
    };
    const Row rows[] = {
        {"inside the source", 10, 10, 0, 0, 50}, {"on the circle", 30, 40, 0, 0, 50},
        {"at the centre", 0, 0, 0, 0, 50},       {"straight above the centre", 0, 200, 0, 0, 50},
        {"no radius", 200, 0, 0, 0, 0},          {"negative radius", 200, 0, 0, 0, -50},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        EXPECT_FALSE(visibleArcs(row.px, row.py, row.cx, row.cy, row.r, 100, 30).seen) << row.name;
        EXPECT_EQ(logosgonion(row.px, row.py, row.cx, row.cy, row.r, 100, 30), 0) << row.name;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Angles, SourceThroughAnEndOfTheObstacle)
{
    // Circles through (100, 0), the point of the normalising value, and through the obstacle's
    // ends (100, ±30). Each used to divide by zero in the line–circle intersection.
    struct Row
    {
        const char *name;
        double cx, cy, r, h;
    };
    const Row rows[] = {
        {"radius 100 about the origin, zero obstacle", 0, 0, 100, 0},
        {"radius 70 about (30, 0), zero obstacle", 30, 0, 70, 0},
        {"ends (100, +-30) on the circle", 60, 0, 50, 30},
        {"radius 100 about the origin, obstacle 30", 0, 0, 100, 30},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        for (double py = -300; py <= 300; py += 7.5) {
            const double value = logosgonion(200, py, row.cx, row.cy, row.r, 100, row.h);
            ASSERT_TRUE(std::isfinite(value)) << row.name << " y=" << py;
            EXPECT_GE(value, 0) << row.name;
            EXPECT_LE(value, 1) << row.name;
        }
    }
    // Level with the centre and no obstacle the two lines meet the circle at (100, 0) itself:
    // the whole facing arc counts and the factor is 1.
    EXPECT_NEAR(logosgonion(200, 0, 0, 0, 100, 100, 0), 1, 1e-12);
    EXPECT_NEAR(logosgonion(200, 0, 30, 0, 70, 100, 0), 1, 1e-12);
    EXPECT_TRUE(recording.messages().empty());
}
