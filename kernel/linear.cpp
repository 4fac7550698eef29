// SPDX-License-Identifier: GPL-3.0-or-later
// The light fraction of the linear source at a point of its screen.
//
// Names in this file (transliterated Greek):
//   grammiki   γραμμική   "linear": the light fraction of the linear source at a screen point
#include "kernel/linear.h"

#include <algorithm>
#include <cmath>

namespace kernel {

double grammiki(double xs, double y, double ytop, double ybottom, double xo, double L)
{
    const double factor = xs / (xo - xs);
    if (!std::isfinite(factor)) // the screen stands on the obstacle's line
        return ybottom <= y && y <= ytop ? 0.0 : 1.0;

    const double yT = y - (ytop - y) * factor;
    const double yB = y - (ybottom - y) * factor;

    // The end tests come first, so that L ≤ 0 never reaches a division.
    double u = 0;
    if (yT <= -L)
        u = 1;
    else if (yT >= L)
        u = 0;
    else
        u = (L - yT) / (2 * L);

    double v = 0;
    if (yB >= L)
        v = 1;
    else if (yB <= -L)
        v = 0;
    else
        v = (yB + L) / (2 * L);

    // u + v ≤ 1 whenever yT ≥ yB; an obstacle given upside down must not count light twice.
    return std::min(u + v, 1.0);
}

} // namespace kernel
