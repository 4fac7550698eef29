// SPDX-License-Identifier: GPL-3.0-or-later
// The visible-arc analysis and the light fraction by a ratio of angles at the source's centre.
//
// Names in this file (transliterated Greek):
//   logosgonion    λόγος γωνιών     "ratio of angles": the visible fraction of the facing arc
#include "kernel/angles.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// Where the line through P with direction (vx, vy) first meets the circle (C, r) seen from P,
// as a unit vector from C; nothing when it misses the circle or defines no line. u = P − C.
// With v the unit direction, the line passes C at the signed distance c = u × v, its point
// nearest to C being C + c·v⊥ (v⊥ = (vy, −vx)); it meets the circle at c·v⊥ ± √(r² − c²)·v,
// at the parameters t = ±√(r² − c²) − u·v from P. P outside the circle puts both on one side
// of P, so the nearer is the one with the smaller |t|: the minus sign when the line heads
// towards C (u·v < 0).
bool nearIntersection(double ux, double uy, double r, double vx, double vy, Point &dir)
{
    const double length = std::hypot(vx, vy);
    if (!(length > 0))
        return false;
    vx /= length;
    vy /= length;
    const double s = (ux * vy - uy * vx) / r; // c in units of r
    if (!(std::fabs(s) <= 1))
        return false;
    const double along = std::sqrt((1 - s) * (1 + s));
    const double sign = ux * vx + uy * vy < 0 ? -1.0 : 1.0;
    dir = {s * vy + sign * along * vx, -s * vx + sign * along * vy};
    return true;
}

// Whether the line through P and the point of the circle at the unit vector t from C crosses
// x = xo, and at which height. The offset P − T is formed from u = P − C and r·t, not from
// T's rounded coordinates.
bool heightOnObstacle(Point t, double ux, double uy, double r, double px, double py, double xo,
                      double &y)
{
    const double ox = ux - r * t.x;
    const double oy = uy - r * t.y;
    if (ox == 0)
        return false;
    y = py + (xo - px) * oy / ox;
    return true;
}

Point onCircle(double cx, double cy, double r, Point dir)
{
    return {cx + r * dir.x, cy + r * dir.y};
}

} // namespace

VisibleArcs visibleArcs(double px, double py, double cx, double cy, double r, double xo, double h)
{
    VisibleArcs v;
    const double dx = px - cx;
    const double dy = py - cy;
    if (!(r > 0) || dx == 0 || !(dx * dx + dy * dy > r * r))
        return v;
    const double d = std::hypot(dx, dy);
    if (!(d > r))
        return v;
    v.seen = true;

    // The points of contact, (r·u ± w·u⊥)/d² in units of r, with u⊥ = (dy, −dx).
    const double ux = dx / d;
    const double uy = dy / d;
    const double cosine = r / d;
    const double sine = std::sqrt((d - r) * (d + r)) / d;
    const Point a {cosine * ux + sine * uy, cosine * uy - sine * ux};
    const Point b {cosine * ux - sine * uy, cosine * uy + sine * ux};
    v.upperDir = a.y > b.y ? a : b;
    v.lowerDir = a.y > b.y ? b : a;
    v.upper = onCircle(cx, cy, r, v.upperDir);
    v.lower = onCircle(cx, cy, r, v.lowerDir);

    const bool up = nearIntersection(dx, dy, r, xo - px, h - py, v.nearUpperDir);
    const bool down = nearIntersection(dx, dy, r, xo - px, -h - py, v.nearLowerDir);
    if (up)
        v.nearUpper = onCircle(cx, cy, r, v.nearUpperDir);
    if (down)
        v.nearLower = onCircle(cx, cy, r, v.nearLowerDir);

    if (up && down) {
        v.arcs = ArcCase::Both;
    } else if (up) {
        v.arcs = ArcCase::UpperOnly;
    } else if (down) {
        v.arcs = ArcCase::LowerOnly;
    } else {
        v.arcs = ArcCase::Neither;
        double yg = 0;
        double ys = 0;
        v.fullShadow = heightOnObstacle(v.upperDir, dx, dy, r, px, py, xo, yg)
            && heightOnObstacle(v.lowerDir, dx, dy, r, px, py, xo, ys) && yg < h && ys > -h;
    }
    return v;
}

double arcAngle(Point a, Point b)
{
    return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
}

double arcAngle(double cx, double cy, Point X, Point Y)
{
    return arcAngle(Point {X.x - cx, X.y - cy}, Point {Y.x - cx, Y.y - cy});
}

double logosgonion(double px, double py, double cx, double cy, double r, double xo, double h)
{
    const VisibleArcs v = visibleArcs(px, py, cx, cy, r, xo, h);
    if (!v.seen)
        return 0;

    const double dx = px - cx;
    const double d = std::hypot(dx, py - cy);
    // The facing arc's angle at the centre, 2·arccos(r/d), in the form that keeps its precision
    // for any r/d.
    const double facing = 2 * std::atan2(std::sqrt((d - r) * (d + r)), r);
    if (!(facing > 0))
        return 0;

    double seen = 0;
    switch (v.arcs) {
    case ArcCase::Both:
        seen = arcAngle(v.nearUpperDir, v.upperDir) + arcAngle(v.nearLowerDir, v.lowerDir);
        break;
    case ArcCase::UpperOnly:
        seen = arcAngle(v.nearUpperDir, v.upperDir);
        break;
    case ArcCase::LowerOnly:
        seen = arcAngle(v.nearLowerDir, v.lowerDir);
        break;
    case ArcCase::Neither:
        if (v.fullShadow)
            return 0;
        seen = facing;
        break;
    }
    const double fraction = std::clamp(seen / facing, 0.0, 1.0);
    return std::min(fraction * std::fabs(dx) / d, 1.0);
}

} // namespace kernel
