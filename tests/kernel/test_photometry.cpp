// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the photometric light: the reference values of one arc and of the light past the
// obstacle, agreement with a brute-force integral of 1/ρ over the arcs seen, symmetry and the
// bound by the unobstructed value, silence (it never reports), and the configurations that
// used to freeze the elliptic integral.
//
// Names in this file (transliterated Greek):
//   fotismosF     φωτισμός F     "illumination F": the half-integral over one arc
//   fotometriko   φωτομετρικό    "photometric": the light at a screen point past the obstacle
#include "kernel/photometry.h"

#include "kernel/tangents.h"

#include "brute_force.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kernel;
using testing_support::RecordingScope;

TEST(Photometry, OneArcReferenceValues)
{
    // P = (200, 0), C = (0, 0), r = 50, so d = 200 and k = 0.8; the points of contact are
    // (12.5, ±48.4123) and the foot of the arc is (50, 0). The whole arc's value is the
    // brute-force model's (see ReferenceValuesAreTheBruteForceModels); its half by symmetry.
    struct Row
    {
        const char *name;
        double ax, ay, bx, by;
        double expected, tolerance;
    };
    const Row rows[] = {
        {"the whole facing arc", 12.5, 48.4123, 12.5, -48.4123, 0.00798121, 5e-9},
        {"from a point of contact to the foot: half", 12.5, 48.4123, 50, 0, 0.00399061, 5e-9},
        {"an empty arc", 12.5, 48.4123, 12.5, 48.4123, 0, 0},
        {"an empty arc at the foot", 50, 0, 50, 0, 0, 0},
    };
    RecordingScope recording;
    for (const Row &row : rows)
        EXPECT_NEAR(fotismosF(200, 0, 0, 0, row.ax, row.ay, row.bx, row.by, 200, 50), row.expected,
                    row.tolerance)
            << row.name;
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Photometry, LightPastTheObstacleReferenceValues)
{
    // Source C = (0, 0), r = 50, obstacle on x = 100, P = (200, py). The values are the
    // brute-force model's, rounded (see ReferenceValuesAreTheBruteForceModels).
    struct Row
    {
        const char *name;
        double py, h;
        double expected, tolerance;
    };
    const Row rows[] = {
        {"zero obstacle hides nothing", 0, 0, 0.00798121, 5e-9},
        {"full shadow", 0, 30, 0, 0},
        {"both lines meet", 0, 10, 0.00593098, 5e-9},
        {"only the upper line meets", 40, 30, 0.00290548, 5e-9},
        {"only the lower line meets", -40, 30, 0.00290548, 5e-9},
        {"obstacle below the opening: the whole arc", 150, 30, 0.00634747, 5e-9},
    };
    RecordingScope recording;
    for (const Row &row : rows)
        EXPECT_NEAR(fotometriko(200, row.py, 0, 0, 50, 100, row.h), row.expected, row.tolerance)
            << row.name;
    EXPECT_NEAR(fotometriko(200, 0, 0, 0, 50, 100, 10) / fotometriko(200, 0, 0, 0, 50, 100, 0),
                0.74312, 5e-6);
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Photometry, ReferenceValuesAreTheBruteForceModels)
{
    // Where the reference values above come from: the brute-force model of the seen arc
    // (brute_force.h), which walks the facing arc in small steps, hides the points whose line of
    // sight crosses the obstacle and sums 1/ρ. With 4,000,000 steps it gives 0.0079812111,
    // 0.0059309798, 0.0029054844 (either side) and 0.0063474714, and the ratio 0.74311777; with
    // 2,000,000 steps, run here, its error stays below 1e−8.
    struct Row
    {
        double py, h, value;
    };
    const Row rows[]
        = {{0, 0, 0.00798121}, {0, 10, 0.00593098}, {40, 30, 0.00290548}, {150, 30, 0.00634747}};
    for (const Row &row : rows)
        EXPECT_NEAR(testing_support::seenByBruteForce(200, row.py, 0, 0, 50, 100, row.h, 2000000)
                        .halfIntegral,
                    row.value, 1e-8)
            << row.py << ' ' << row.h;
}

TEST(Photometry, LightAgreesWithBruteForceIntegral)
{
    std::mt19937_64 random(1027);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), size(0, 100), height(-300, 300);
    int compared = 0;
    while (compared < 150) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        if (cx + r >= 100)
            continue;
        const double h = size(random), py = height(random);
        ++compared;
        const double expected
            = testing_support::seenByBruteForce(200, py, cx, cy, r, 100, h, 200000).halfIntegral;
        const double whole = fotometriko(200, py, cx, cy, r, 100, 0);
        EXPECT_NEAR(fotometriko(200, py, cx, cy, r, 100, h), expected, 1e-4 * whole)
            << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
    }
}

TEST(Photometry, UnobstructedLightIsTheWholeArcAndFallsWithDistance)
{
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), height(-300, 300);
    for (int i = 0; i < 1000; ++i) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        const double py = height(random);
        const double foot = fotometriko(200, cy, cx, cy, r, 100, 0);
        const double here = fotometriko(200, py, cx, cy, r, 100, 0);
        // The normalising value, level with the centre, is the largest on the screen line.
        EXPECT_LE(here, foot * (1 + 1e-12));
        EXPECT_GT(here, 0);
        // It is also the mirror image's value.
        EXPECT_NEAR(fotometriko(200, -py, cx, -cy, r, 100, 0), here, 1e-12 * foot);
    }
}

TEST(Photometry, ObstacleOnlyTakesLightAway)
{
    std::mt19937_64 random(37);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), size(0, 100), height(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        if (cx + r >= 100)
            continue;
        const double h = size(random), py = height(random);
        const double small = fotometriko(200, py, cx, cy, r, 100, h);
        const double large = fotometriko(200, py, cx, cy, r, 100, h + 5);
        const double none = fotometriko(200, py, cx, cy, r, 100, 0);
        EXPECT_GE(small, 0);
        EXPECT_LE(large, small + 1e-12 * none);
        EXPECT_LE(small, none + 1e-12 * none);
        EXPECT_NEAR(fotometriko(200, -py, cx, -cy, r, 100, h), small, 1e-11 * none);
    }
}

TEST(Photometry, NeverReports)
{
    // Configurations near every edge of the elliptic integral's domain: P far away (k small),
    // P close to the circle (k near 1), P exactly level with the centre, the circle through
    // the obstacle's ends, P inside, above the centre, and the obstacle's line behind P.
    struct Row
    {
        const char *name;
        double px, py, cx, cy, r, xo, h;
    };
    const Row rows[] = {
        {"far away", 1e6, 3e5, 0, 0, 50, 100, 30},
        {"a hair outside the circle", 50 + 1e-12, 0, 0, 0, 50, 100, 0},
        {"just outside, above", 30.000001, 40.000001, 0, 0, 50, 100, 30},
        {"circle through (100, 0)", 200, 0, 0, 0, 100, 100, 0},
        {"circle through (100, 30)", 200, 30, 60, 0, 50, 100, 30},
        {"inside", 10, 0, 0, 0, 50, 100, 30},
        {"above the centre", 0, 200, 0, 0, 50, 100, 30},
        {"obstacle behind P", 200, 10, 0, 0, 50, 300, 30},
        {"P on the obstacle's line", 100, 0, 0, 0, 50, 100, 30},
        {"huge source", 200, 0, -5000, 0, 5150, 100, 30},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const double value = fotometriko(row.px, row.py, row.cx, row.cy, row.r, row.xo, row.h);
        EXPECT_TRUE(std::isfinite(value)) << row.name;
        EXPECT_GE(value, 0) << row.name;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Photometry, NoLightWhereNoneIsDefined)
{
    RecordingScope recording;
    EXPECT_EQ(fotometriko(10, 10, 0, 0, 50, 100, 30), 0);
    EXPECT_EQ(fotometriko(30, 40, 0, 0, 50, 100, 30), 0);
    EXPECT_EQ(fotometriko(0, 200, 0, 0, 50, 100, 30), 0);
    EXPECT_EQ(fotometriko(200, 0, 0, 0, 0, 100, 30), 0);
    EXPECT_EQ(fotismosF(200, 0, 0, 0, 12.5, 48.4, 50, 0, 0, 50), 0);
    EXPECT_EQ(fotismosF(200, 0, 0, 0, 12.5, 48.4, 50, 0, 200, 0), 0);
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Photometry, SourcesThroughTheObstacleGiveFiniteRelativeLight)
{
    // The normalising value of a source whose circle passes through (100, 0) used to hang in
    // the elliptic integral's duplication loop. Every profile value is now finite, and relative
    // to that value within [0, 1] where the source stays left of the screen.
    struct Row
    {
        const char *name;
        double cx, cy, r, h;
    };
    const Row rows[] = {
        {"radius 100 about the origin", 0, 0, 100, 30},
        {"radius 70 about (30, 0)", 30, 0, 70, 30},
        {"ends (100, +-30) on the circle", 60, 0, 50, 30},
        {"radius 100 about (0, 50)", 0, 50, 100, 10},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const double reference = fotometriko(200, row.cy, row.cx, row.cy, row.r, 100, 0);
        ASSERT_TRUE(std::isfinite(reference)) << row.name;
        // An obstacle of no size hides nothing: the value is that of the whole facing arc.
        const double d = 200 - row.cx;
        const double edge = std::acos(row.r / d);
        const double whole
            = fotismosF(200, row.cy, row.cx, row.cy, row.cx + row.r * std::cos(edge),
                        row.cy + row.r * std::sin(edge), row.cx + row.r * std::cos(edge),
                        row.cy - row.r * std::sin(edge), d, row.r);
        EXPECT_NEAR(reference, whole, 1e-12 * whole) << row.name;
        for (double py = -300; py <= 300; py += 2.5) {
            const double value = fotometriko(200, py, row.cx, row.cy, row.r, 100, row.h);
            ASSERT_TRUE(std::isfinite(value)) << row.name << " y=" << py;
            EXPECT_GE(value, 0) << row.name;
            EXPECT_LE(value / reference, 1 + 1e-12) << row.name << " y=" << py;
        }
    }
    // With both ends on the circle and P = (200, 30), the lines through the ends enter the
    // circle at the ends themselves: the seen arcs run from the points of contact to them.
    const epafes e = simeiaepafis(60, 0, 50, 200, 30);
    const double d = std::hypot(140, 30);
    const double expected = fotismosF(200, 30, 60, 0, e.x2, e.y2, 100, 30, d, 50)
        + fotismosF(200, 30, 60, 0, e.x1, e.y1, 100, -30, d, 50);
    EXPECT_NEAR(fotometriko(200, 30, 60, 0, 50, 100, 30), expected, 1e-12 * expected);
    EXPECT_TRUE(recording.messages().empty());
}
