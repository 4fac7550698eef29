// SPDX-License-Identifier: GPL-3.0-or-later
// Points of contact, line–circle intersections and Al Haytham's construction at a screen point.
//
// Names in this file (transliterated Greek):
//   simeiaepafis         σημεία επαφής        "points of contact" of the two tangents from a point
//   efaptomenes          εφαπτόμενες          "tangents": a line through two points cut with the circle
//   kataskevi            κατασκευή            "construction": Al Haytham's ratio φ/θ at a screen point
//   stoixeiakataskevis   στοιχεία κατασκευής  record: the elements of the construction
//   logos                λόγος                "ratio" φ/θ
//   yempodio1/2          y εμποδίου           height of tangent line 1/2 on the obstacle's line
#include "kernel/tangents.h"

#include "kernel/report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kernel {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;

// One tangent line from P: its inclination and the height at which it crosses x = xo.
struct TangentLine
{
    double alpha = 0;
    double atObstacle = 0;
};

// eta is the y component of the unit vector from C to the line's point of contact. The line
// crosses x = cx at the height q = r/η above cy, so its slope is (dy − q)/dx, written here as
// (dy·η − r)/(dx·η) so that a vertical line (η = 0) needs no infinite q.
TangentLine tangentLine(double eta, double r, double dx, double dy, double px, double py, double xo)
{
    if (std::fabs(eta) >= 1) // horizontal within rounding
        return {0, py};
    if (eta == 0) // vertical: x = px meets x = xo nowhere, or everywhere when xo = px
        return {kHalfPi, py};
    const double slope = (dy * eta - r) / (dx * eta);
    return {std::atan(slope), py + slope * (xo - px)};
}

} // namespace

epafes simeiaepafis(double cx, double cy, double r, double px, double py)
{
    const double dx = px - cx;
    const double dy = py - cy;
    const double d2 = dx * dx + dy * dy;
    if (!(r > 0) || !(d2 > r * r))
        return {cx, cy, cx, cy};

    const double scale = r / d2;
    const double w = std::sqrt(d2 - r * r);
    const double ax = cx + scale * (r * dx + w * dy);
    const double ay = cy + scale * (r * dy - w * dx);
    const double bx = cx + scale * (r * dx - w * dy);
    const double by = cy + scale * (r * dy + w * dx);
    if (ay <= by)
        return {ax, ay, bx, by};
    return {bx, by, ax, ay};
}

tomes efaptomenes(double cx, double cy, double r, double px, double py, double qx, double qy)
{
    const double vx = qx - px;
    const double vy = qy - py;
    const double vv = vx * vx + vy * vy;
    if (!(vv > 0))
        return {};

    const double ux = px - cx;
    const double uy = py - cy;
    const double a = ux * ux + uy * uy - r * r;
    const double half = ux * vx + uy * vy;
    const double disc = half * half - vv * a;
    if (disc < 0)
        return {};

    double tFar = 0;
    double tNear = 0;
    const double wx = qx - cx;
    const double wy = qy - cy;
    if (wx * wx + wy * wy - r * r == 0) {
        // Q on the circle: t = 1 is a root, and the product of the roots is a / vv.
        const double other = a / vv;
        tFar = std::max(1.0, other);
        tNear = std::min(1.0, other);
    } else {
        // Roots without cancellation: q = −(half + sign(half)·√disc), t = q / vv and a / q.
        const double root = std::sqrt(disc);
        const double q = -(half + (half < 0 ? -root : root));
        if (q == 0) {
            // half = disc = 0: the line touches the circle at P itself.
            tFar = tNear = 0;
        } else {
            const double t1 = q / vv;
            const double t2 = a / q;
            tFar = std::max(t1, t2);
            tNear = std::min(t1, t2);
        }
    }
    // Q itself rather than P + 1·(Q − P), which may round.
    const auto pointAt = [&](double t, double &x, double &y) {
        x = t == 1 ? qx : px + t * vx;
        y = t == 1 ? qy : py + t * vy;
    };
    tomes result;
    result.yparxei = true;
    pointAt(tFar, result.x1, result.y1);
    pointAt(tNear, result.x2, result.y2);
    return result;
}

stoixeiakataskevis kataskevi(double cx, double cy, double r, double px, double py, double xo,
                             double h)
{
    const double dx = px - cx;
    const double dy = py - cy;
    const double d2 = dx * dx + dy * dy;
    // D = (r·dy)² − (dx² + dy²)(r² − dx²), written as dx²·(d² − r²) so that its sign is exact.
    const double D = dx * dx * (d2 - r * r);

    stoixeiakataskevis k;
    double alpha1 = 0;
    double alpha2 = 0;
    if (r > 0 && D > 0) {
        // η1 < η2 are the y components of the unit vectors from C to the points of contact,
        // (r·dy ∓ √D) / d²; each is formed in whichever of its two equal forms avoids
        // cancellation, and neither form then has a zero divisor.
        const double root = std::sqrt(D);
        const double across = r * r - dx * dx;
        double eta1 = 0;
        double eta2 = 0;
        if (dy >= 0) {
            const double sum = r * dy + root;
            eta1 = across / sum;
            eta2 = sum / d2;
        } else {
            const double sum = r * dy - root;
            eta1 = sum / d2;
            eta2 = across / sum;
        }
        const TangentLine line1 = tangentLine(eta1, r, dx, dy, px, py, xo);
        const TangentLine line2 = tangentLine(eta2, r, dx, dy, px, py, xo);
        alpha1 = line1.alpha;
        alpha2 = line2.alpha;
        k.yempodio1 = line1.atObstacle;
        k.yempodio2 = line2.atObstacle;
        const epafes contacts = simeiaepafis(cx, cy, r, px, py);
        k.x1 = contacts.x1;
        k.y1 = contacts.y1;
        k.x2 = contacts.x2;
        k.y2 = contacts.y2;
    } else {
        report("NO solution at all");
        k.x1 = k.x2 = cx;
        k.y1 = k.y2 = cy;
        k.yempodio1 = k.yempodio2 = cy;
    }

    const double theta = std::fabs(alpha1 - alpha2);
    const double y1 = k.yempodio1;
    const double y2 = k.yempodio2;
    const double t = h;
    const double b = -h;
    // P on the obstacle's line gives y1 = y2 = py, where no rule that needs β applies.
    const auto beta = [&](double end) {
        return px == xo ? 0.0 : std::atan((py - end) / (px - xo));
    };
    const auto share = [&](double angle) {
        return theta > 0 ? std::clamp(angle / theta, 0.0, 1.0) : 0.0;
    };

    if (y1 >= t && y2 >= t)
        k.logos = 1;
    else if (y1 >= t && b < y2 && y2 <= t)
        k.logos = share(std::fabs(alpha1 - beta(t)));
    else if (y2 > t && b <= y1 && y1 < t)
        k.logos = share(std::fabs(alpha2 - beta(t)));
    else if (b <= y1 && y1 <= t && y2 < b)
        k.logos = share(std::fabs(alpha2 - beta(b)));
    else if (y1 < b && b < y2 && y2 <= t)
        k.logos = share(std::fabs(alpha1 - beta(b)));
    else if ((y2 > t && y1 < b) || (y1 > t && y2 < b))
        k.logos = share(std::fabs(theta - std::fabs(beta(t) - beta(b))));
    else if (b <= y1 && y1 <= t && b <= y2 && y2 <= t)
        k.logos = 0;
    else
        k.logos = 1;
    return k;
}

} // namespace kernel
