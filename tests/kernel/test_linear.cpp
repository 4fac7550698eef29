// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the light fraction of the linear source: the start scene's curve, exact 0 and 1,
// continuity where a projected end meets an end of the source, agreement with a count of the
// source's points that a screen point sees, and the configurations the scene never produces.
//
// Names in this file (transliterated Greek):
//   grammiki   γραμμική   "linear": the light fraction of the linear source at a screen point
#include "kernel/linear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace kernel;

namespace {

// Fraction of the source's points (0, s), −L ≤ s ≤ L, whose line to (xs, y) misses the
// obstacle on x = xo from ybottom to ytop, by counting many evenly spaced points.
double seenByCounting(double xs, double y, double ytop, double ybottom, double xo, double L)
{
    const int n = 100000;
    int seen = 0;
    for (int i = 0; i < n; ++i) {
        const double s = -L + (i + 0.5) * (2 * L / n);
        const double at = y + (s - y) * (xo - xs) / (0 - xs);
        if (at < ybottom || at > ytop)
            ++seen;
    }
    return static_cast<double>(seen) / n;
}

} // namespace

TEST(Linear, StartSceneCurve)
{
    // Start values: screen x −30, obstacle x −15 from −10 to 10, source from −15 to 15. Then
    // yT = 20 − y and yB = −20 − y: full shadow for |y| ≤ 5, (|y| − 5)/30 up to |y| = 35, then 1.
    for (double y = -40.5; y <= 40; y += 0.5) {
        const double expected = std::clamp((std::fabs(y) - 5) / 30, 0.0, 1.0);
        EXPECT_NEAR(grammiki(-30, y, 10, -10, -15, 15), expected, 1e-15) << y;
    }
    struct Row
    {
        const char *name;
        double y;
        double expected;
    };
    const Row exact[] = {
        {"middle of the full shadow", 0, 0},
        {"upper edge of the full shadow: yT = L, u = 0", 5, 0},
        {"lower edge of the full shadow: yB = -L, v = 0", -5, 0},
        {"whole source seen above the obstacle", 35, 1},
        {"whole source seen below the obstacle", -35, 1},
        {"top of the diagram", 40, 1},
        {"below the diagram's frame", -40.5, 1},
    };
    for (const Row &row : exact)
        EXPECT_EQ(grammiki(-30, row.y, 10, -10, -15, 15), row.expected) << row.name;
}

TEST(Linear, FractionAgreesWithCountingTheSourcePoints)
{
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> screen(-100, -1), unit(0, 1), half(1, 30);
    std::uniform_real_distribution<double> height(-40, 40);
    for (int i = 0; i < 300; ++i) {
        const double xs = screen(random);
        const double xo = xs * unit(random) * 0.98 + xs * 0.01; // xs < xo < 0
        const double h = half(random), L = half(random), y = height(random);
        EXPECT_NEAR(grammiki(xs, y, h, -h, xo, L), seenByCounting(xs, y, h, -h, xo, L), 1e-4)
            << xs << ' ' << xo << ' ' << h << ' ' << L << ' ' << y;
    }
}

TEST(Linear, ConfigurationsOutsideTheSceneStayWithinZeroAndOne)
{
    struct Row
    {
        const char *name;
        double xs, y, ytop, ybottom, xo, L;
        double expected; // below 0: only the range is checked
    };
    const Row rows[] = {
        {"screen on the obstacle, on it", -15, 3, 10, -10, -15, 15, 0},
        {"screen on the obstacle, beside it", -15, 12, 10, -10, -15, 15, 1},
        {"screen on the obstacle, at its end", -15, -10, 10, -10, -15, 15, 0},
        {"point source seen", -30, 40, 10, -10, -15, 0, 1},
        {"point source hidden", -30, 0, 10, -10, -15, 0, 0},
        {"negative half-length", -30, 0, 10, -10, -15, -5, -1},
        {"obstacle upside down", -30, 0, -10, 10, -15, 15, -1},
        {"screen right of the obstacle", -5, 0, 10, -10, -15, 15, -1},
        {"screen on the source's line", 0, 0, 10, -10, -15, 15, -1},
        {"obstacle a rounding step right of the screen", -15, 0, 10, -10,
         std::nextafter(-15.0, 0.0), 15, -1},
    };
    for (const Row &row : rows) {
        const double value = grammiki(row.xs, row.y, row.ytop, row.ybottom, row.xo, row.L);
        ASSERT_TRUE(std::isfinite(value)) << row.name;
        EXPECT_GE(value, 0) << row.name;
        EXPECT_LE(value, 1) << row.name;
        if (row.expected >= 0) {
            EXPECT_EQ(value, row.expected) << row.name;
        }
    }
}
