// SPDX-License-Identifier: GPL-3.0-or-later
// The visible-arc analysis and the light fraction by a ratio of angles at the source's centre.
//
// Names in this file (transliterated Greek):
//   logosgonion    λόγος γωνιών     "ratio of angles": the visible fraction of the facing arc
//   simeiaepafis   σημεία επαφής    "points of contact" of the tangents from P (used here)
//   efaptomenes    εφαπτόμενες      "tangents": line–circle intersections (used here)
#include "kernel/angles.h"

#include "kernel/numeric.h"
#include "kernel/tangents.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kernel {

namespace {

// The intersection of a line from P with the circle that lies nearer to P: the second one when
// it is strictly nearer, otherwise the first.
Point nearerTo(double px, double py, const tomes &m)
{
    if (apostasi(px, py, m.x2, m.y2) < apostasi(px, py, m.x1, m.y1))
        return {m.x2, m.y2};
    return {m.x1, m.y1};
}

// Whether the line through the point of contact T and P crosses x = xo, and at which height.
bool heightOnObstacle(Point t, double px, double py, double xo, double &y)
{
    if (px == t.x)
        return false;
    y = t.y + (xo - t.x) * (py - t.y) / (px - t.x);
    return true;
}

} // namespace

VisibleArcs visibleArcs(double px, double py, double cx, double cy, double r, double xo, double h)
{
    VisibleArcs v;
    const double dx = px - cx;
    const double dy = py - cy;
    if (!(r > 0) || dx == 0 || !(dx * dx + dy * dy > r * r))
        return v;
    v.seen = true;

    const epafes contacts = simeiaepafis(cx, cy, r, px, py);
    if (contacts.y1 > contacts.y2) {
        v.upper = {contacts.x1, contacts.y1};
        v.lower = {contacts.x2, contacts.y2};
    } else {
        v.upper = {contacts.x2, contacts.y2};
        v.lower = {contacts.x1, contacts.y1};
    }

    const tomes up = efaptomenes(cx, cy, r, px, py, xo, h);
    const tomes down = efaptomenes(cx, cy, r, px, py, xo, -h);
    if (up.yparxei)
        v.nearUpper = nearerTo(px, py, up);
    if (down.yparxei)
        v.nearLower = nearerTo(px, py, down);

    if (up.yparxei && down.yparxei) {
        v.arcs = ArcCase::Both;
    } else if (up.yparxei) {
        v.arcs = ArcCase::UpperOnly;
    } else if (down.yparxei) {
        v.arcs = ArcCase::LowerOnly;
    } else {
        v.arcs = ArcCase::Neither;
        double yg = 0;
        double ys = 0;
        v.fullShadow = heightOnObstacle(v.upper, px, py, xo, yg)
            && heightOnObstacle(v.lower, px, py, xo, ys) && yg < h && ys > -h;
    }
    return v;
}

double arcAngle(double cx, double cy, Point X, Point Y)
{
    // The unsigned angle from the cross and dot products of the two radii: the arcsine-based
    // angle unfolded by the sign of the dot product, in the form that keeps its precision near
    // a right angle.
    const double ax = X.x - cx;
    const double ay = X.y - cy;
    const double bx = Y.x - cx;
    const double by = Y.y - cy;
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
}

double logosgonion(double px, double py, double cx, double cy, double r, double xo, double h)
{
    const VisibleArcs v = visibleArcs(px, py, cx, cy, r, xo, h);
    if (!v.seen)
        return 0;

    const double dx = px - cx;
    const double dy = py - cy;
    const double theta = 2 * std::fabs(gonia(px - v.lower.x, py - v.lower.y, dx, dy));
    const double facing = std::numbers::pi - theta;
    // P so close to the circle that rounding closes the facing arc.
    if (!(facing > 0))
        return 0;

    double seen = 0;
    switch (v.arcs) {
    case ArcCase::Both:
        seen = arcAngle(cx, cy, v.nearUpper, v.upper) + arcAngle(cx, cy, v.nearLower, v.lower);
        break;
    case ArcCase::UpperOnly:
        seen = arcAngle(cx, cy, v.nearUpper, v.upper);
        break;
    case ArcCase::LowerOnly:
        seen = arcAngle(cx, cy, v.nearLower, v.lower);
        break;
    case ArcCase::Neither:
        if (v.fullShadow)
            return 0;
        seen = facing;
        break;
    }
    const double fraction = std::clamp(seen / facing, 0.0, 1.0);
    return fraction * std::fabs(dx) / apostasi(px, py, cx, cy);
}

} // namespace kernel
