// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of Carlson's R_F and Legendre's F(φ, k): spot values with their sources, the domain
// checks and their message, the guards against NaN and infinity, and identities (homogeneity,
// symmetry, the degenerate case R_C, the complete integral by the arithmetic-geometric mean).
//
// Names in this file (transliterated Greek):
//   rf           R_F            Carlson's symmetric integral of the first kind
//   elliptikoF   ελλειπτικό F   Legendre's incomplete integral of the first kind
#include "kernel/elliptic.h"

#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace kernel;
using testing_support::RecordingScope;

namespace {

constexpr double kPi = std::numbers::pi;

// R_C(x, y) = R_F(x, y, y), in closed form (DLMF §19.2.17, §19.2.19).
double carlsonRC(double x, double y)
{
    if (x < y)
        return std::atan(std::sqrt((y - x) / x)) / std::sqrt(y - x);
    if (x > y)
        return std::log((std::sqrt(x) + std::sqrt(x - y)) / std::sqrt(y)) / std::sqrt(x - y);
    return 1 / std::sqrt(x);
}

// K(k) = π / (2·AGM(1, √(1 − k²))) (DLMF §19.8.5).
double completeByAgm(double k)
{
    double a = 1;
    double b = std::sqrt(1 - k * k);
    for (int i = 0; i < 40; ++i) {
        const double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
    }
    return kPi / (2 * a);
}

// F(φ, k) by Simpson's rule on its integrand, 1/√(1 − k² sin² θ) over [0, φ], for k < 1.
double legendreBySimpson(double phi, double k)
{
    const int n = 2000;
    const double h = phi / n;
    const auto f = [k](double t) {
        return 1 / std::sqrt(1 - k * k * std::sin(t) * std::sin(t));
    };
    double sum = f(0) + f(phi);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4 : 2) * f(i * h);
    return sum * h / 3;
}

// The duplication stops once the relative deviations are below 0.08, which leaves a relative
// error of a few 1e−9: the error of the fifth-order series falls as the sixth power of the last
// deviation (Carlson 1995).
constexpr double kSeriesAccuracy = 1e-8;

} // namespace

TEST(Elliptic, RfSpotValues)
{
    // Reference values: R_F(1, 2, 0) and R_F(2, 3, 4) from Carlson, "Numerical computation of
    // real or complex elliptic integrals", Numer. Algorithms 10 (1995), §3 test values
    // (1.3110287771461, 0.58408284167715), rounded here to ten decimals;
    // R_F(0, 1, 1) = π/2 and R_F(x, x, x) = 1/√x (DLMF §19.20.1).
    struct Row
    {
        const char *name;
        double x, y, z;
        double expected;
        double tolerance;
    };
    const Row rows[] = {
        {"equal arguments 1", 1, 1, 1, 1, 1e-15},
        {"equal arguments 4", 4, 4, 4, 0.5, 1e-15},
        {"one zero, two ones: pi/2", 0, 1, 1, kPi / 2, 1e-11},
        {"Carlson 1, 2, 0", 1, 2, 0, 1.3110287771, 5e-11},
        {"Carlson 2, 3, 4", 2, 3, 4, 0.5840828417, 5e-11},
    };
    RecordingScope recording;
    for (const Row &row : rows)
        EXPECT_NEAR(rf(row.x, row.y, row.z), row.expected, row.tolerance) << row.name;
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Elliptic, RfRejectsInvalidArgumentsWithOneMessageEach)
{
    struct Row
    {
        const char *name;
        double x, y, z;
    };
    const Row rows[] = {
        {"negative argument", -1, 1, 1},
        {"two zeros", 0, 0, 1},
        {"two arguments far below the smallest sum", 0, 1e-300, 1},
        {"argument above the largest", 1e308, 1, 1},
    };
    for (const Row &row : rows) {
        RecordingScope recording;
        EXPECT_EQ(rf(row.x, row.y, row.z), 0) << row.name;
        ASSERT_EQ(recording.messages().size(), 1u) << row.name;
        EXPECT_EQ(recording.messages().front(), "invalid arguments in rf");
    }
}

TEST(Elliptic, RfGivesZeroSilentlyForNanAndInfinity)
{
    // A NaN passes every comparison of the argument check; left in, it would keep the
    // duplication from ever meeting its tolerance.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        const char *name;
        double x, y, z;
    };
    const Row rows[] = {
        {"NaN first", nan, 1, 1}, {"NaN second", 1, nan, 1},      {"NaN third", 1, 1, nan},
        {"infinity", 1, inf, 1},  {"minus infinity", -inf, 1, 1}, {"all NaN", nan, nan, nan},
    };
    RecordingScope recording;
    for (const Row &row : rows)
        EXPECT_EQ(rf(row.x, row.y, row.z), 0) << row.name;
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Elliptic, RfIsHomogeneousAndSymmetric)
{
    std::mt19937_64 random(1979);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const double x = std::exp(exponent(random));
        const double y = std::exp(exponent(random));
        const double z = std::exp(exponent(random));
        const double value = rf(x, y, z);
        // Scaling by 4 is exact in binary, so R_F(4x, 4y, 4z) = R_F(x, y, z) / 2 to the bit.
        EXPECT_EQ(rf(4 * x, 4 * y, 4 * z), value / 2);
        EXPECT_NEAR(rf(y, z, x), value, 1e-14 * value);
        EXPECT_NEAR(rf(z, x, y), value, 1e-14 * value);
        EXPECT_NEAR(rf(y, x, z), value, 1e-14 * value);
    }
}

TEST(Elliptic, RfMatchesItsDegenerateClosedForms)
{
    std::mt19937_64 random(1994);
    std::uniform_real_distribution<double> exponent(-40, 40);
    for (int i = 0; i < 2000; ++i) {
        const double x = std::exp(exponent(random));
        const double y = std::exp(exponent(random));
        const double rc = carlsonRC(x, y);
        EXPECT_NEAR(rf(x, y, y), rc, kSeriesAccuracy * rc) << x << ", " << y;
        const double zeroed = kPi / (2 * std::sqrt(y));
        EXPECT_NEAR(rf(0, y, y), zeroed, kSeriesAccuracy * zeroed) << y;
    }
    // Widest admissible spread: R_F(ε, ε, z) = R_C(z, ε).
    const double wide = carlsonRC(1e300, 1e-38);
    EXPECT_NEAR(rf(1e-38, 1e-38, 1e300), wide, kSeriesAccuracy * wide);
}

TEST(Elliptic, LegendreSpotValues)
{
    // K(0.5) = π / (2·AGM(1, √0.75)) (DLMF §19.8.5) and F(π/4, 0.5) by Simpson's rule on its
    // integrand, both computed by the helpers above and rounded to eight decimals; the first
    // two checks show that the helpers give them.
    EXPECT_NEAR(completeByAgm(0.5), 1.68575035, 5e-9);
    EXPECT_NEAR(legendreBySimpson(kPi / 4, 0.5), 0.80436610, 5e-9);
    struct Row
    {
        const char *name;
        double phi, k;
        double expected;
        double tolerance;
    };
    const Row rows[] = {
        {"complete, k 0.5", kPi / 2, 0.5, 1.68575035, 5e-9},
        {"quarter, k 0.5", kPi / 4, 0.5, 0.80436610, 5e-9},
        {"zero amplitude", 0, 0.9, 0, 0},
        {"zero amplitude, k 1", 0, 1, 0, 0},
        {"zero modulus at pi/2", kPi / 2, 0, kPi / 2, 1e-11},
    };
    RecordingScope recording;
    for (const Row &row : rows)
        EXPECT_NEAR(elliptikoF(row.phi, row.k), row.expected, row.tolerance) << row.name;
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Elliptic, LegendreWithZeroModulusIsTheAmplitude)
{
    // F(φ, 0) = φ. The duplication's tolerance 0.08 bounds the error by a few 1e−9 over the
    // quarter turn; it is below 1e−11 only where the last deviations happen to be small (π/2).
    for (int i = 0; i <= 200; ++i) {
        const double phi = i * (kPi / 2) / 200;
        EXPECT_NEAR(elliptikoF(phi, 0), phi, kSeriesAccuracy * phi) << phi;
    }
}

TEST(Elliptic, LegendreCompleteMatchesTheArithmeticGeometricMean)
{
    for (int i = 0; i < 100; ++i) {
        const double k = i / 100.0;
        const double K = completeByAgm(k);
        EXPECT_NEAR(elliptikoF(kPi / 2, k), K, kSeriesAccuracy * K) << k;
    }
}

TEST(Elliptic, LegendreMatchesQuadratureOfItsIntegrand)
{
    std::mt19937_64 random(1825);
    std::uniform_real_distribution<double> amplitude(0, kPi / 2);
    std::uniform_real_distribution<double> modulus(0, 0.95);
    for (int i = 0; i < 200; ++i) {
        const double phi = amplitude(random);
        const double k = modulus(random);
        const double expected = legendreBySimpson(phi, k);
        EXPECT_NEAR(elliptikoF(phi, k), expected, kSeriesAccuracy * expected) << phi << ", " << k;
    }
}

TEST(Elliptic, LegendreIsOddAndIncreasingInTheAmplitude)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> modulus(0, 1);
    for (int i = 0; i < 200; ++i) {
        const double k = modulus(random);
        double previous = 0;
        for (int j = 1; j <= 50; ++j) {
            const double phi = j * (kPi / 2) / 50;
            const double value = elliptikoF(phi, k);
            EXPECT_GT(value, previous) << "k=" << k << " phi=" << phi;
            EXPECT_EQ(elliptikoF(-phi, k), -value);
            previous = value;
        }
    }
}

TEST(Elliptic, LegendreAtTheLogarithmicSingularityIsLargeButFinite)
{
    // π/2 formed as 2·arctan(1): cos² of it is about 3.7e−33, not 0, so the check passes.
    RecordingScope recording;
    const double value = elliptikoF(2 * std::atan(1.0), 1);
    EXPECT_NEAR(value, 38.718, 5e-4);
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Elliptic, LegendreBeyondItsDomainReportsOnceAndGivesZero)
{
    RecordingScope recording;
    EXPECT_EQ(elliptikoF(kPi / 2, 1.5), 0);
    ASSERT_EQ(recording.messages().size(), 1u);
    EXPECT_EQ(recording.messages().front(), "invalid arguments in rf");
}
