// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow zones on a screen line, for a circular source and for the linear source.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   simeiaepafis   σημεία επαφής   "points of contact" of the two tangents from a point
//   apostasi       απόσταση        "distance" between two points
#include "kernel/zones.h"

#include "kernel/numeric.h"
#include "kernel/tangents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kernel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Steeper than this, a tangent from an end of the obstacle is the vertical one of a source
// that touches the obstacle's line: its point of contact lies on that line but for rounding
// (a few 1e-14 units). The shadow lines that are drawn leave out the same lines.
constexpr double kSteepestTangent = 1e6;

// Where a tangent from the obstacle's end E = (xo, e) with point of contact T meets the screen
// x = xs. A vertical tangent never meets it: it stands for the limit of tangents that grow
// steeper, upwards when the point of contact lies below E. That is read from T itself, not
// from the centre's height: for a source that touches the obstacle's line at an end (up to
// rounding) E is level with the centre, one point of contact lies just below E and the other
// just above, and their lines go opposite ways, at the lower end as at the upper.
double heightOnScreen(double tx, double ty, double xo, double e, double xs)
{
    const double slope = (e - ty) / (xo - tx);
    if (!std::isfinite(slope) || std::fabs(slope) > kSteepestTangent)
        return ty < e ? kInfinity : -kInfinity;
    return e + slope * (xs - xo);
}

struct EndLines
{
    double circleBelow = 0; // the tangent with the circle below it, where it meets the screen
    double circleAbove = 0; // the tangent with the circle above it
};

// The two tangents from E = (xo, e). Right of E they cross, so the one that has the circle
// below it on the source's side is the lower one on the screen's side.
EndLines tangentsFromEnd(double cx, double cy, double r, double xo, double e, double xs)
{
    const epafes T = simeiaepafis(cx, cy, r, xo, e);
    const double a = heightOnScreen(T.x1, T.y1, xo, e, xs);
    const double b = heightOnScreen(T.x2, T.y2, xo, e, xs);
    return {std::min(a, b), std::max(a, b)};
}

void add(Zones &zones, Zone zone, double from, double to)
{
    if (from < to)
        zones.push_back({zone, from, to});
}

// Full shadow [shadowFrom, shadowTo] when it is not empty, and half-shadow over the rest of
// (lightBelow, lightAbove).
Zones arrange(double lightBelow, double shadowFrom, double shadowTo, double lightAbove)
{
    Zones zones;
    if (shadowFrom < shadowTo) {
        add(zones, Zone::FullShadow, shadowFrom, shadowTo);
        add(zones, Zone::HalfShadow, lightBelow, shadowFrom);
        add(zones, Zone::HalfShadow, shadowTo, lightAbove);
    } else {
        add(zones, Zone::HalfShadow, lightBelow, lightAbove);
    }
    return zones;
}

} // namespace

Zones cylindricalZones(double cx, double cy, double r, double xo, double h, double xs)
{
    if (!(r > 0) || !(h > 0) || !(xs > xo))
        return {};
    if (!(apostasi(xo, h, cx, cy) > r) || !(apostasi(xo, -h, cx, cy) > r))
        return {{Zone::HalfShadow, -kInfinity, kInfinity}};

    const EndLines upper = tangentsFromEnd(cx, cy, r, xo, h, xs);
    const EndLines lower = tangentsFromEnd(cx, cy, r, xo, -h, xs);
    return arrange(lower.circleBelow, lower.circleAbove, upper.circleBelow, upper.circleAbove);
}

Zones linearZones(double xs, double ytop, double ybottom, double xo, double L)
{
    if (!(xs < xo && xo < 0) || !(L > 0) || !(ybottom < ytop))
        return {};
    const double a = xo / (xs - xo);
    const double k = xs / (xs - xo);
    return arrange((k * ybottom - L) / a, (k * ybottom + L) / a, (k * ytop - L) / a,
                   (k * ytop + L) / a);
}

const char *zoneName(Zone zone)
{
    switch (zone) {
    case Zone::FullLight:
        return "full light";
    case Zone::HalfShadow:
        return "half-shadow";
    case Zone::FullShadow:
        return "full shadow";
    }
    return "full light";
}

Zone zoneAt(const Zones &zones, double y)
{
    // The full shadow holds its ends: there the obstacle's end just hides the last of the
    // source. The half-shadow does not: at its outer end the point sees the whole source, the
    // tangent grazing it, and its inner end is the full shadow's.
    Zone found = Zone::FullLight;
    for (const ZoneInterval &z : zones) {
        if (z.zone == Zone::FullShadow && z.from <= y && y <= z.to)
            return Zone::FullShadow;
        if (z.zone == Zone::HalfShadow && z.from < y && y < z.to)
            found = Zone::HalfShadow;
    }
    return found;
}

} // namespace kernel
