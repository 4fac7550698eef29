// SPDX-License-Identifier: GPL-3.0-or-later
// The light values shown at a screen point, from the photometric light and the ratio of angles.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   fotometriko   φωτομετρικό    "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών   "ratio of angles": the visible fraction of the facing arc
//   apostasi      απόσταση       "distance" between two points
#include "kernel/lightvalues.h"

#include "kernel/angles.h"
#include "kernel/numeric.h"
#include "kernel/photometry.h"

#include <algorithm>

namespace kernel {

namespace {

// A quotient that is a fraction of light by its geometry; rounding may carry it a step
// outside [0, 1], never further.
double fraction(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// The ratio of angles A at the screen point and the distances from the source's centre to the
// point (d) and to the foot point level with the centre (d0): what both rescalings read.
struct RatioAndDistances
{
    double A, d, d0;
};

RatioAndDistances ratioAndDistances(double px, double py, double cx, double cy, double r, double xo,
                                    double h)
{
    return {logosgonion(px, py, cx, cy, r, xo, h), apostasi(px, py, cx, cy),
            apostasi(px, cy, cx, cy)};
}

} // namespace

double photometricFoot(double px, double cx, double cy, double r, double xo)
{
    return fotometriko(px, cy, cx, cy, r, xo, 0);
}

double relativePhotometric(double px, double py, double cx, double cy, double r, double xo,
                           double h, double foot)
{
    if (!(foot > 0))
        return 0;
    return fraction(fotometriko(px, py, cx, cy, r, xo, h) / foot);
}

double relativePhotometric(double px, double py, double cx, double cy, double r, double xo,
                           double h)
{
    return relativePhotometric(px, py, cx, cy, r, xo, h, photometricFoot(px, cx, cy, r, xo));
}

double timesDistanceRatio(double A, double px, double py, double cx, double cy)
{
    const double d = apostasi(px, py, cx, cy), d0 = apostasi(px, cy, cx, cy);
    if (!(d0 > 0))
        return 0;
    return fraction(A * d / d0);
}

double ratioTimesDistanceRatio(double px, double py, double cx, double cy, double r, double xo,
                               double h)
{
    return timesDistanceRatio(logosgonion(px, py, cx, cy, r, xo, h), px, py, cx, cy);
}

double ratioOverDistanceRatio(double px, double py, double cx, double cy, double r, double xo,
                              double h)
{
    const auto [A, d, d0] = ratioAndDistances(px, py, cx, cy, r, xo, h);
    if (!(d > 0))
        return 0;
    return fraction(A * d0 / d);
}

} // namespace kernel
