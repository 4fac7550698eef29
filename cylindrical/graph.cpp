// SPDX-License-Identifier: GPL-3.0-or-later
// The graph's frame and its axes.
#include "graph.h"

#include "scene_parts.h"

#include "kernel/numeric.h"
#include "model/format.h"

#include <cmath>

namespace cylindrical {

// Sets the frame to x from −0.3 to 1.1 and y from kFrameHalf·k down to −kFrameHalf·k, so y grows
// upward. It then draws the two base axes.
void graphFrame(model::Surface &s, double k)
{
    s.scale(-0.3, kFrameHalf * k, 1.1, -kFrameHalf * k);
    s.line(-1, 0, 1, 0);
    s.line(0, -400, 0, 400);
}

double logdeka(double x)
{
    return std::log(x) / std::log(10.0);
}

void axones(model::Surface &t, double xmax, double xmin, double ymax, double ymin)
{
    t.line(xmin, 0, xmax, 0);
    t.line(0, ymin, 0, ymax);

    const double xspan = kernel::largerMagnitude(xmax, xmin);
    const double yspan = kernel::largerMagnitude(ymax, ymin);
    // The step is a tenth of the span's decade. A span of 400 gives floor(log10 400) = 2, so the
    // step is 10. A span of exactly 1 would give 0.1, and it takes 0.02 instead.
    const double xstep = xspan == 1 ? 0.02 : std::pow(10.0, std::floor(logdeka(xspan)) - 1);
    const double ystep = std::pow(10.0, std::floor(logdeka(yspan)) - 1);
    const double tx = yspan / 100;
    const double ty = xspan / 100;

    t.line(xmin, ymin, xmax, ymin);
    // The bottom edge is drawn before this guard, so it appears even when ticks are skipped. A
    // zero span makes log10 infinite and the step zero or non-finite, and then the loops below
    // would not end.
    if (!(xstep > 0) || !(ystep > 0) || !std::isfinite(xstep) || !std::isfinite(ystep)
        || !(xmin < 0 && 0 < xmax && ymin < 0 && 0 < ymax))
        return;
    // With a span of 400 and a step of 10 there are 40 steps, so xper is 4 and every fourth tick
    // gets a label. The value is at least 1, so `d % xper` is defined.
    const long xper = std::max(1L, long(std::floor(std::floor(xspan / xstep) / 10)));
    const long yper = std::max(1L, long(std::floor(std::floor(yspan / ystep) / 10)));

    double x = 0;
    for (long d = 1; x < xmax; ++d) {
        x += xstep;
        if (d % xper == 0) {
            t.line(x, -tx, x, tx);
            model::printAt(t, x, tx, model::format(x, "0.00"));
        }
    }
    double y = 0;
    for (long d = 1; y < ymax; ++d) {
        y += ystep;
        if (d % yper == 0) {
            t.line(-ty, y, ty, y);
            model::printAt(t, -xspan / 60, y + ystep / 2.1, model::format(y, "0"));
        }
    }
    y = 0;
    // The downward ticks run to the target's own height below the origin, not to ymin.
    const double bottom = -std::fabs(t.scaleHeight());
    for (long d = 1; y > bottom; ++d) {
        y -= ystep;
        if (d % yper == 0) {
            t.line(0, y, -xspan / 40, y, model::RGB(0, 0, 255));
            t.line(-ty, y, ty, y);
            model::printAt(t, -xstep / 3, y + ystep / 2.1, model::format(y, "0"));
        }
    }
}

} // namespace cylindrical
