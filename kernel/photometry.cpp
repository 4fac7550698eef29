// SPDX-License-Identifier: GPL-3.0-or-later
// The half-integral of 1/ρ over an arc of the source, and the photometric light at a screen
// point as its sum over the arcs seen past the obstacle.
//
// Names in this file (transliterated Greek):
//   fotismosF     φωτισμός F      "illumination F": the half-integral over one arc
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   elliptikoF    ελλειπτικό F    "elliptic F": Legendre's F(φ, k) (used here)
//   gonia         γωνία           "angle": the signed angle between two vectors (used here)
#include "kernel/photometry.h"

#include "kernel/angles.h"
#include "kernel/elliptic.h"
#include "kernel/numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kernel {

namespace {

constexpr double kPi = std::numbers::pi; // the same double as 4·arctan(1)

// The elliptic modulus of the source seen from P and the complete integral K(k) = F(π/2, k),
// shared by every arc of one evaluation.
struct Modulus
{
    double k = 0;
    double complete = 0;
};

Modulus modulus(double d, double r)
{
    // 2√(dr) ≤ d + r; rounding may lift the quotient a step above 1 when d is close to r, and
    // rf would then see a negative argument.
    const double k = std::min(2 * std::sqrt(d * r) / (d + r), 1.0);
    return {k, elliptikoF(kPi / 2, k)};
}

// Half-integral of 1/ρ from the foot of the arc to the point at angle |g| from it.
double fromFoot(double g, double d, double r, const Modulus &m)
{
    return (m.complete - elliptikoF((kPi - std::fabs(g)) / 2, m.k)) / (d + r);
}

double halfIntegral(double px, double py, double cx, double cy, Point a, Point b, double d,
                    double r, const Modulus &m)
{
    const double ux = px - cx;
    const double uy = py - cy;
    const double g1 = gonia(ux, uy, a.x - cx, a.y - cy);
    const double g2 = gonia(ux, uy, b.x - cx, b.y - cy);
    const double s = g1 * g2 >= 0 ? -1.0 : 1.0;
    return fromFoot(g1, d, r, m) + s * fromFoot(g2, d, r, m);
}

} // namespace

double fotismosF(double px, double py, double cx, double cy, double ax, double ay, double bx,
                 double by, double d, double r)
{
    if (!(d > 0) || !(r > 0))
        return 0;
    return halfIntegral(px, py, cx, cy, {ax, ay}, {bx, by}, d, r, modulus(d, r));
}

double fotometriko(double px, double py, double cx, double cy, double r, double xo, double h)
{
    const VisibleArcs v = visibleArcs(px, py, cx, cy, r, xo, h);
    if (!v.seen)
        return 0;
    const double d = apostasi(px, py, cx, cy);
    if (v.arcs == ArcCase::Neither && v.fullShadow)
        return 0;

    const Modulus m = modulus(d, r);
    switch (v.arcs) {
    case ArcCase::Both:
        return halfIntegral(px, py, cx, cy, v.upper, v.nearUpper, d, r, m)
            + halfIntegral(px, py, cx, cy, v.lower, v.nearLower, d, r, m);
    case ArcCase::UpperOnly:
        return halfIntegral(px, py, cx, cy, v.upper, v.nearUpper, d, r, m);
    case ArcCase::LowerOnly:
        return halfIntegral(px, py, cx, cy, v.lower, v.nearLower, d, r, m);
    case ArcCase::Neither:
        break;
    }
    return halfIntegral(px, py, cx, cy, v.upper, v.lower, d, r, m);
}

} // namespace kernel
