// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow zones on a screen line: where the full shadow and the half-shadow lie, in closed
// form, for a circular source and for the linear source, each as up to two intervals of height.
//
// Names in this file: none transliterated.
#pragma once

#include <vector>

namespace kernel {

/// The three kinds of light a screen point can get.
enum class Zone {
    FullLight, ///< the point sees the whole source
    HalfShadow, ///< the point sees a part of the source
    FullShadow ///< the obstacle hides the whole source from the point
};

/// An interval of the screen line from `from` to `to` (from < to), heights in user units.
/// Either end may be infinite when the zone reaches along the whole screen line on that side.
struct ZoneInterval
{
    Zone zone = Zone::HalfShadow;
    double from = 0;
    double to = 0;
};

/// The zones on a screen line: the full shadow (none or one interval, listed first) and the
/// half-shadow (none, one or two intervals), in increasing height within each zone. Every
/// height outside them is full light.
using Zones = std::vector<ZoneInterval>;

/// Zones of a circular source (C, r) with the obstacle on x = xo from −h to h and the screen
/// on x = xs > xo. The ends are where the four tangent lines from the obstacle's ends to the
/// circle meet the screen: from each end, the line with the circle below it bounds the full
/// shadow (y ≤ y1 for the upper end, y ≥ y2 for the lower), the line with the circle above
/// it bounds the full light (y ≥ y4 for the upper end, y ≤ y3 for the lower). Full shadow is
/// [y2, y1] when y2 < y1; half-shadow is the rest of (y3, y4).
///
/// A source whose circle touches the obstacle's line (cx + r = xo) has a vertical tangent
/// from an end that never reaches the screen: the zone it bounds then reaches to ±∞ (the
/// point of contact is hidden from every screen point or from none). Where an end of the
/// obstacle lies inside or on the circle, the source reaches across the obstacle's line:
/// the light measures take the obstacle to stand between the whole source and the screen,
/// so that every line from the screen through that end meets the source, and the whole
/// screen line is half-shadow, as they give it. An obstacle of size 0 (h ≤ 0) hides nothing:
/// no zones. No zones either for r ≤ 0 or a screen that is not right of the obstacle
/// (xs ≤ xo); never reports.
Zones cylindricalZones(double cx, double cy, double r, double xo, double h, double xs);

/// Zones of the linear source on x = 0 from −L to L, with the obstacle on x = xo from
/// ybottom to ytop and the screen on x = xs, where `grammiki` gives the light. Projected from a
/// screen point at height y onto the source's line, the obstacle's ends land at
/// yT = −a·y + k·ytop and yB = −a·y + k·ybottom, with a = xo/(xs − xo) > 0 and
/// k = xs/(xs − xo) > 0: full shadow where yT ≥ L and yB ≤ −L, that is from
/// (k·ybottom + L)/a to (k·ytop − L)/a; full light where yT ≤ −L or yB ≥ L, so half-shadow is
/// the rest of ((k·ybottom − L)/a, (k·ytop + L)/a). Needs xs < xo < 0, L > 0 and
/// ybottom < ytop, as the scene guarantees; otherwise no zones. Never reports.
Zones linearZones(double xs, double ytop, double ybottom, double xo, double L);

/// "full light", "half-shadow" or "full shadow".
const char *zoneName(Zone zone);

/// The zone of the height y in the zones (full light where no interval holds it). The full
/// shadow holds its ends, the half-shadow only the heights strictly inside it: its outer ends
/// see the whole source and are full light.
Zone zoneAt(const Zones &zones, double y);

} // namespace kernel
