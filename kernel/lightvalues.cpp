// SPDX-License-Identifier: GPL-3.0-or-later
// The light values shown at a screen point, from the photometric light and the ratio of angles.
//
// Names in this file (transliterated Greek): none defined; it builds on the measures glossed in
// kernel/pointlight.h, and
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

double overDistanceRatio(double A, double px, double py, double cx, double cy)
{
    const double d = apostasi(px, py, cx, cy), d0 = apostasi(px, cy, cx, cy);
    if (!(d > 0))
        return 0;
    return fraction(A * d0 / d);
}

double ratioOverDistanceRatio(double px, double py, double cx, double cy, double r, double xo,
                              double h)
{
    return overDistanceRatio(logosgonion(px, py, cx, cy, r, xo, h), px, py, cx, cy);
}

} // namespace kernel
