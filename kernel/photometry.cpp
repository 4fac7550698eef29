// SPDX-License-Identifier: GPL-3.0-or-later
// The half-integral of 1/ρ over an arc of the source, and the photometric light at a screen
// point as its sum over the arcs seen past the obstacle.
//
// Names in this file (transliterated Greek):
//   fotismosF     φωτισμός F      "illumination F": the half-integral over one arc
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   elliptikoF    ελλειπτικό F    "elliptic F": Legendre's F(φ, k) (used here)
#include "kernel/photometry.h"

#include "kernel/angles.h"
#include "kernel/elliptic.h"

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

// Signed angle at C from the direction of P, u = P − C, to a, a vector from C of any length:
// atan2 of the cross and dot products. It needs no squares of a, so a vector as short as a
// tiny radius neither underflows nor loses its direction, and it keeps its precision near ±π/2,
// where the ends of the facing arc lie when the source is small beside its distance.
double angleFrom(double ux, double uy, Point a)
{
    return std::atan2(ux * a.y - uy * a.x, ux * a.x + uy * a.y);
}

// The half-integral over the arc between a and b (vectors from C): the difference of the two
// pieces from the foot when both lie on one side of CP, their sum when the arc crosses CP.
// The difference is taken unsigned, so rounding of two nearly equal pieces gives no negative
// light, and either end may be the farther one.
double halfIntegral(double ux, double uy, Point a, Point b, double d, double r, const Modulus &m)
{
    const double g1 = angleFrom(ux, uy, a);
    const double g2 = angleFrom(ux, uy, b);
    const double j1 = fromFoot(g1, d, r, m);
    const double j2 = fromFoot(g2, d, r, m);
    return g1 * g2 >= 0 ? std::fabs(j1 - j2) : j1 + j2;
}

} // namespace

double fotismosF(double px, double py, double cx, double cy, double ax, double ay, double bx,
                 double by, double d, double r)
{
    if (!(d > 0) || !(r > 0))
        return 0;
    return halfIntegral(px - cx, py - cy, {ax - cx, ay - cy}, {bx - cx, by - cy}, d, r,
                        modulus(d, r));
}

double fotometriko(double px, double py, double cx, double cy, double r, double xo, double h)
{
    const VisibleArcs v = visibleArcs(px, py, cx, cy, r, xo, h);
    if (!v.seen)
        return 0;
    if (v.arcs == ArcCase::Neither && v.fullShadow)
        return 0;

    const double ux = px - cx;
    const double uy = py - cy;
    const double d = std::hypot(ux, uy);
    const Modulus m = modulus(d, r);
    switch (v.arcs) {
    case ArcCase::Both:
        return halfIntegral(ux, uy, v.upperDir, v.nearUpperDir, d, r, m)
            + halfIntegral(ux, uy, v.lowerDir, v.nearLowerDir, d, r, m);
    case ArcCase::UpperOnly:
        return halfIntegral(ux, uy, v.upperDir, v.nearUpperDir, d, r, m);
    case ArcCase::LowerOnly:
        return halfIntegral(ux, uy, v.lowerDir, v.nearLowerDir, d, r, m);
    case ArcCase::Neither:
        break;
    }
    return halfIntegral(ux, uy, v.upperDir, v.lowerDir, d, r, m);
}

} // namespace kernel
