// SPDX-License-Identifier: GPL-3.0-or-later
// The rays and shadow lines of one source.
#include "rays.h"

#include "forms/forms.h"
#include "kernel/numeric.h"
#include "kernel/places.h"
#include "kernel/tangents.h"

#include <cmath>

namespace cylindrical {

namespace {

// Steeper than this, a shadow line is the vertical tangent through the obstacle's end, which
// never reaches the screen: its point of contact lies on the obstacle's line but for rounding
// (a few 1e-14 units), while every slope the scene's whole-unit geometry gives stays far below.
constexpr double kSteepestShadowLine = 1e6;

// The line from the point of contact (a, b) through the obstacle's end (100, e) to the screen.
void shadowLine(model::Surface &s, double a, double b, double e, double xs, int style)
{
    const double slope = (e - b) / (kernel::kObstacleX - a);
    if (!std::isfinite(slope) || std::fabs(slope) > kSteepestShadowLine)
        return;
    s.setDrawStyle(style);
    s.line(a, b, xs, b + slope * (xs - a));
}

} // namespace

void aktines(double cx, double cy, double R, double xs, double py, double m)
{
    auto &s = forms::apotelesma();
    const double xo = kernel::kObstacleX;
    const kernel::stoixeiakataskevis K = kernel::kataskevi(cx, cy, R, xs, py, xo, m);

    s.setDrawWidth(2);
    s.line(xo, m, xo, -m);
    s.setDrawWidth(1);
    s.line(K.x1, K.y1, xs, py);
    s.line(K.x2, K.y2, xs, py);
    s.setDrawWidth(3);
    s.pset(K.x1, K.y1);
    s.pset(K.x2, K.y2);

    s.setDrawWidth(1);
    // An end inside or on the circle sees no tangent to the source.
    if (kernel::apostasi(xo, m, cx, cy) > R) {
        const kernel::epafes U = kernel::simeiaepafis(cx, cy, R, xo, m);
        shadowLine(s, U.x1, U.y1, m, xs, 2);
        shadowLine(s, U.x2, U.y2, m, xs, 0);
    }
    if (kernel::apostasi(xo, -m, cx, cy) > R) {
        const kernel::epafes W = kernel::simeiaepafis(cx, cy, R, xo, -m);
        shadowLine(s, W.x1, W.y1, -m, xs, 0);
        shadowLine(s, W.x2, W.y2, -m, xs, 2);
    }

    s.setDrawStyle(0);
    s.line(xs, -300, xs, 300);
    s.setDrawWidth(2);
    s.pset(xo, K.yempodio1);
    s.pset(xo, K.yempodio2);
    s.setDrawWidth(1);
}

} // namespace cylindrical
