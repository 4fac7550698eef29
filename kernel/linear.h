// SPDX-License-Identifier: GPL-3.0-or-later
// The light fraction on the screen of the linear-source scene, after Al Haytham: the part of a
// straight source that a screen point sees past a straight obstacle.
//
// Names in this file (transliterated Greek):
//   grammiki   γραμμική   "linear": the light fraction of the linear source at a screen point
#pragma once

namespace kernel {

/// Linear: the fraction of the source on x = 0 from −L to L that the screen point (xs, y) sees
/// past the obstacle on x = xo from ybottom to ytop. The obstacle's ends are projected from the
/// point onto the source's line, yT = y − (ytop − y)·xs/(xo − xs) and yB likewise with ybottom;
/// the part above yT, u = clamp((L − yT)/(2L)), and the part below yB,
/// v = clamp((yB + L)/(2L)), are added (clamp into [0, 1]). Needs xs < xo < 0 and L > 0, as the
/// scene guarantees. Elsewhere the result stays finite and within [0, 1]: a screen on the
/// obstacle's line (xs = xo) gives 0 on the obstacle and 1 beside it, and L ≤ 0 counts a
/// source point as seen only when it is not hidden (0 or 1).
double grammiki(double xs, double y, double ytop, double ybottom, double xo, double L);

} // namespace kernel
