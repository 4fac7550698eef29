// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the numeric helpers: which argument the larger and smaller return, the larger
// magnitude, the distance, the arcsine at and beyond its ends, and the folding, symmetry and
// clamping of the signed angle.
//
// Names in this file (transliterated Greek):
//   megisto, elaxisto   μέγιστο, ελάχιστο   the larger and the smaller of two numbers
//   apostasi            απόσταση            distance
//   toxoimitonou        τόξο ημιτόνου       arcsine
//   gonia               γωνία               signed angle between two vectors
#include "kernel/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace kernel;

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-15;
} // namespace

TEST(Numeric, LargerAndSmallerReturnTheChosenArgument)
{
    EXPECT_EQ(megisto(-1, 3), 3);
    EXPECT_EQ(elaxisto(-1, 3), -1);
    EXPECT_EQ(megisto(3, -1), 3);
    EXPECT_EQ(elaxisto(3, -1), -1);
    // On a tie megisto returns its first argument and elaxisto its second; +0 and −0 compare
    // equal but keep their signs, which shows which one came back.
    EXPECT_FALSE(std::signbit(megisto(+0.0, -0.0)));
    EXPECT_TRUE(std::signbit(megisto(-0.0, +0.0)));
    EXPECT_TRUE(std::signbit(elaxisto(+0.0, -0.0)));
    EXPECT_FALSE(std::signbit(elaxisto(-0.0, +0.0)));
}

TEST(Numeric, LargerMagnitudeIsTheWiderSideOfTheAxis)
{
    struct Row
    {
        const char *name;
        double a, b, expected;
    };
    const Row rows[] = {
        {"both positive", 1, 400, 400},
        {"negative side wider", -400, 1, 400},
        {"positive side wider", -1, 400, 400},
        {"equal magnitudes", -1, 1, 1},
        {"one zero", 0, -0.25, 0.25},
        {"both zero", -0.0, 0.0, 0},
        {"infinite side", -INFINITY, 1, INFINITY},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(largerMagnitude(r.a, r.b), r.expected);
        EXPECT_EQ(largerMagnitude(r.b, r.a), r.expected);
    }
    // Never negative, even for −0.
    EXPECT_FALSE(std::signbit(largerMagnitude(-0.0, -0.0)));
}

TEST(Numeric, DistanceIsEuclideanAndSymmetric)
{
    EXPECT_EQ(apostasi(0, 0, 3, 4), 5);
    EXPECT_EQ(apostasi(3, 4, 0, 0), 5);
    EXPECT_EQ(apostasi(-2, 7, -2, 7), 0);
    EXPECT_DOUBLE_EQ(apostasi(1, 1, -2, -3), 5);
}

TEST(Numeric, ArcsineSpotValuesAndEnds)
{
    struct Row
    {
        const char *name;
        double x;
        double expected;
    };
    const Row rows[] = {
        {"one", 1, kPi / 2},
        {"minus one", -1, -kPi / 2},
        {"zero", 0, 0},
        {"half", 0.5, kPi / 6},
        {"just above one, from rounding", 1 + 1e-15, kPi / 2},
        {"well beyond minus one", -2, -kPi / 2},
    };
    for (const Row &row : rows)
        EXPECT_NEAR(toxoimitonou(row.x), row.expected, 2 * kEps) << row.name;
    // The ends are exact, not approximations of the general formula.
    EXPECT_EQ(toxoimitonou(1), 2 * std::atan(1.0));
    EXPECT_EQ(toxoimitonou(-1), -2 * std::atan(1.0));
}

TEST(Numeric, ArcsineInvertsSineAndIsOdd)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> angle(-kPi / 2 + 1e-6, kPi / 2 - 1e-6);
    for (int i = 0; i < 2000; ++i) {
        const double a = angle(random);
        EXPECT_NEAR(toxoimitonou(std::sin(a)), a, 1e-9) << a;
        EXPECT_EQ(toxoimitonou(-std::sin(a)), -toxoimitonou(std::sin(a)));
    }
}

TEST(Numeric, SignedAngleSpotValues)
{
    struct Row
    {
        const char *name;
        double ux, uy, vx, vy;
        double expected;
    };
    const Row rows[] = {
        {"quarter turn left", 1, 0, 0, 1, kPi / 2},
        {"quarter turn right", 1, 0, 0, -1, -kPi / 2},
        {"eighth turn", 1, 0, 1, 1, kPi / 4},
        {"three eighths fold to one eighth", 1, 0, -1, 1, kPi / 4},
        {"opposite vectors", 1, 0, -1, 0, 0},
        {"parallel vectors", 2, 3, 4, 6, 0},
        {"zero first vector", 0, 0, 1, 1, 0},
        {"zero second vector", 1, 1, 0, 0, 0},
    };
    for (const Row &row : rows)
        EXPECT_NEAR(gonia(row.ux, row.uy, row.vx, row.vy), row.expected, 4 * kEps) << row.name;
}

TEST(Numeric, SignedAngleTurnsFoldsAndIsAntisymmetric)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> start(-kPi, kPi);
    std::uniform_real_distribution<double> turn(-kPi, kPi);
    std::uniform_real_distribution<double> length(1e-3, 1e3);
    for (int i = 0; i < 2000; ++i) {
        const double a = start(random);
        const double w = turn(random);
        const double lu = length(random);
        const double lv = length(random);
        const double ux = lu * std::cos(a), uy = lu * std::sin(a);
        const double vx = lv * std::cos(a + w), vy = lv * std::sin(a + w);
        const double g = gonia(ux, uy, vx, vy);
        // A turn up to a right angle is the true angle; a wider one folds to π − |w|, signed.
        const double expected = std::fabs(w) <= kPi / 2 ? w : std::copysign(kPi - std::fabs(w), w);
        // The arcsine is steep near ±π/2, so the tolerance grows there.
        const double tolerance = 1e-12 / std::max(std::cos(expected), 1e-5);
        EXPECT_NEAR(g, expected, tolerance) << "a=" << a << " w=" << w;
        EXPECT_EQ(gonia(vx, vy, ux, uy), -g);
        EXPECT_LE(std::fabs(g), kPi / 2);
    }
}

TEST(Numeric, SignedAngleOfPerpendicularVectorsStaysInRange)
{
    // Nearly perpendicular vectors of very different lengths, where the quotient may round past
    // ±1: the clamp keeps the angle at most π/2 and never NaN.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> angle(-kPi, kPi);
    std::uniform_real_distribution<double> exponent(-150, 150);
    for (int i = 0; i < 2000; ++i) {
        const double a = angle(random);
        const double lu = std::pow(10.0, exponent(random));
        const double lv = std::pow(10.0, exponent(random));
        const double g
            = gonia(lu * std::cos(a), lu * std::sin(a), -lv * std::sin(a), lv * std::cos(a));
        ASSERT_TRUE(std::isfinite(g));
        EXPECT_NEAR(g, kPi / 2, 1e-7);
        EXPECT_LE(g, kPi / 2);
    }
}
