// SPDX-License-Identifier: GPL-3.0-or-later
// A test oracle by brute-force geometry: walks the arc of a circular source that faces a screen
// point P in many small steps, tests each point's line of sight against the obstacle segment,
// and sums the seen angle at the centre and the photometric integrand 1/ρ. It knows nothing of
// the kernel's tangent constructions or elliptic integrals.
//
// Names in this file: none transliterated.
#pragma once

#include <cmath>

namespace testing_support {

struct SeenArc
{
    double angle = 0; // seen angle at the centre, radians
    double facing = 0; // the whole facing arc's angle at the centre
    double halfIntegral = 0; // ½ ∫ dβ / ρ(β) over the seen points
};

// P = (px, py), source (C, r), obstacle on x = xo from −h to h; P outside the circle.
inline SeenArc seenByBruteForce(double px, double py, double cx, double cy, double r, double xo,
                                double h, int steps = 400000)
{
    const double dx = px - cx;
    const double dy = py - cy;
    const double d = std::hypot(dx, dy);
    const double towards = std::atan2(dy, dx);
    const double edge = std::acos(r / d); // half of the facing arc
    const double width = 2 * edge / steps;
    SeenArc seen;
    seen.facing = 2 * edge;
    for (int i = 0; i < steps; ++i) {
        const double beta = -edge + (i + 0.5) * width; // midpoint rule
        const double x = cx + r * std::cos(towards + beta);
        const double y = cy + r * std::sin(towards + beta);
        bool hidden = false;
        if ((x - xo) * (px - xo) <= 0 && x != px) {
            const double at = py + (xo - px) * (y - py) / (x - px);
            hidden = -h <= at && at <= h;
        }
        if (hidden)
            continue;
        seen.angle += width;
        seen.halfIntegral += 0.5 * width / std::sqrt(d * d + r * r - 2 * d * r * std::cos(beta));
    }
    return seen;
}

} // namespace testing_support
