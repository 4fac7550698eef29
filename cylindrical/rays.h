// SPDX-License-Identifier: GPL-3.0-or-later
// The rays of one circular source: the obstacle, the tangent rays from the examined point of the
// screen, the four boundaries of the shadow through the obstacle's ends, and the screen line.
//
// Names in this file (transliterated Greek):
//   aktines    ακτίνες    "rays" (not "radius", which is aktina)
#pragma once

namespace cylindrical {

/// Rays: draws on `apotelesma`, in its current foreground colour, for the source with centre
/// (cx, cy) and radius R, the screen x = xs, the examined point (xs, py) and the obstacle on
/// x = 100 from −m to m:
///  - the obstacle, 2 pixels wide;
///  - the tangent rays from the examined point to the source, and dots of 3 pixels where they
///    touch it;
///  - from each end E of the obstacle, the lines from the two points of contact T of the tangents
///    from E, through E, to the screen at (xs, T.y + (E.y − T.y)/(100 − T.x)·(xs − T.x)):
///    upper end lower contact dotted, upper end upper contact solid, lower end lower contact
///    solid, lower end upper contact dotted;
///  - the screen line from (xs, −300) to (xs, 300);
///  - dots of 2 pixels where the tangent rays cross the obstacle's line.
/// An end of the obstacle inside or on the source has no tangents: its two lines are left out,
/// as is any line through a point of contact on the obstacle's line itself.
/// Leaves DrawWidth 1 and DrawStyle solid.
void aktines(double cx, double cy, double R, double xs, double py, double m);

} // namespace cylindrical
