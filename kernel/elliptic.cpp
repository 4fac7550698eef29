// SPDX-License-Identifier: GPL-3.0-or-later
// Carlson's R_F by duplication and Legendre's F(φ, k) through it.
//
// Names in this file (transliterated Greek):
//   rf           R_F                    Carlson's symmetric integral of the first kind
//   elliptikoF   ελλειπτικό F           "elliptic F": Legendre's F(φ, k)
#include "kernel/elliptic.h"

#include "kernel/numeric.h"
#include "kernel/report.h"

#include <cmath>

namespace kernel {

namespace {
constexpr double kTolerance = 0.08; // largest relative deviation that ends the duplication
constexpr double kSmallestSum = 1.5e-38; // smallest admissible sum of two arguments
constexpr double kLargest = 1e307; // largest admissible argument: 4·kLargest stays finite
constexpr double kDuplication = 0.25;
constexpr double kMean = 1.0 / 3.0;
constexpr double kC1 = 1.0 / 24.0;
constexpr double kC2 = 0.1;
constexpr double kC3 = 3.0 / 44.0;
constexpr double kC4 = 1.0 / 14.0;
// Each step shrinks the deviations about fourfold once they are below 1; the widest admissible
// spread (1e-38 against 1e307) needs eleven steps. The bound only guards the loop against
// arithmetic that never converges.
constexpr int kMaxSteps = 64;
} // namespace

double rf(double x, double y, double z)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return 0;
    const double smallest = elaxisto(elaxisto(x, y), z);
    const double smallestSum = elaxisto(elaxisto(x + y, x + z), y + z);
    const double largest = megisto(megisto(x, y), z);
    if (smallest < 0 || smallestSum < kSmallestSum || largest > kLargest) {
        report("invalid arguments in rf");
        return 0;
    }

    double xt = x, yt = y, zt = z;
    double mean = 0, dx = 0, dy = 0, dz = 0;
    int steps = 0;
    do {
        const double sx = std::sqrt(xt);
        const double sy = std::sqrt(yt);
        const double sz = std::sqrt(zt);
        const double lambda = sx * (sy + sz) + sy * sz;
        xt = kDuplication * (xt + lambda);
        yt = kDuplication * (yt + lambda);
        zt = kDuplication * (zt + lambda);
        mean = kMean * (xt + yt + zt);
        dx = (mean - xt) / mean;
        dy = (mean - yt) / mean;
        dz = (mean - zt) / mean;
        ++steps;
    } while (megisto(megisto(std::fabs(dx), std::fabs(dy)), std::fabs(dz)) >= kTolerance
             && steps < kMaxSteps);

    const double e2 = dx * dy - dz * dz;
    const double e3 = dx * dy * dz;
    return (1 + (kC1 * e2 - kC2 - kC3 * e3) * e2 + kC4 * e3) / std::sqrt(mean);
}

double elliptikoF(double phi, double k)
{
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    return s * rf(c * c, (1 - k * s) * (1 + k * s), 1);
}

} // namespace kernel
