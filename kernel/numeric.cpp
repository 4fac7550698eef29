// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric helpers: larger, smaller, distance, arcsine and signed angle.
//
// Names in this file (transliterated Greek):
//   megisto        μέγιστο          "greatest": the larger of two numbers
//   elaxisto       ελάχιστο         "least": the smaller of two numbers
//   apostasi       απόσταση         "distance" between two points
//   toxoimitonou   τόξο ημιτόνου    "arc of the sine": the arcsine
//   gonia          γωνία            "angle": the signed angle between two vectors
#include "kernel/numeric.h"

#include <cmath>
#include <numbers>

namespace kernel {

namespace {
// The same double as 4·arctan(1).
constexpr double kHalfPi = std::numbers::pi / 2;
} // namespace

double megisto(double a, double b)
{
    return a < b ? b : a;
}

double elaxisto(double a, double b)
{
    return a < b ? a : b;
}

double largerMagnitude(double a, double b)
{
    return std::fabs(b) > std::fabs(a) ? std::fabs(b) : std::fabs(a);
}

double apostasi(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

double toxoimitonou(double x)
{
    // The ends are answered exactly: the general formula would divide by zero there, and a
    // normalised cross product may land a rounding step beyond them.
    if (x >= 1)
        return kHalfPi;
    if (x <= -1)
        return -kHalfPi;
    return std::atan(x / std::sqrt(1 - x * x));
}

double gonia(double ux, double uy, double vx, double vy)
{
    const double cross = ux * vy - uy * vx;
    const double lengths = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    if (!(lengths > 0))
        return 0;
    return toxoimitonou(cross / lengths);
}

} // namespace kernel
