// SPDX-License-Identifier: GPL-3.0-or-later
// The light values that the views and the command line show at a screen point, each one a
// fraction of light in [0, 1]: the relative photometric light, and the ratio of angles rescaled
// by the distance in the two ways the views use. A point of a scene takes them, with the other
// measures, from `lightAt` (kernel/pointlight.h); the drawings' curves call them directly.
//
// Names in this file (transliterated Greek): none defined; it builds on the measures glossed
// in kernel/pointlight.h.
#pragma once

namespace kernel {

/// Relative photometric light at P = (px, py): `fotometriko` at P from the source (C, r) past
/// the obstacle on x = xo from −h to h, divided by its value at the foot point (px, cy), level
/// with the centre, with an obstacle of no size. The foot point is the nearest point of the
/// screen line to the source and sees the whole facing arc, so the quotient lies in [0, 1];
/// it is kept there against rounding. 0 where `fotometriko` gives 0 at the foot point
/// (px = cx, P's line through the source, r ≤ 0).
///
/// The band's blue curves, the position handler's value without Al Haytham's method and the
/// command line's `relative_i` columns.
double relativePhotometric(double px, double py, double cx, double cy, double r, double xo,
                           double h);

/// The light at the foot point (px, cy) that `relativePhotometric` divides by: `fotometriko`
/// there with an obstacle of no size. It is the same at every height of one screen line, so a
/// caller that takes many heights of one line computes it once.
double photometricFoot(double px, double cx, double cy, double r, double xo);

/// `relativePhotometric` with the foot point's light given (`photometricFoot` of the same px,
/// source and obstacle line): the same value, bit for bit.
double relativePhotometric(double px, double py, double cx, double cy, double r, double xo,
                           double h, double foot);

/// Ratio of angles times the distance ratio: A·d/d0, with A = `logosgonion`(P, C, r, xo, h),
/// d = |P − C| and d0 = |px − cx| the distance of the foot point (px, cy). Since A carries the
/// factor d0/d, this is the visible fraction of the facing arc itself, in [0, 1] (kept there
/// against rounding). Equal to A at the foot point. 0 for px = cx.
///
/// Al Haytham's method in the standard view: the band's yellow curve and its grey or red, and
/// the value the position handler prints after a move of the examined point.
double ratioTimesDistanceRatio(double px, double py, double cx, double cy, double r, double xo,
                               double h);

/// `ratioTimesDistanceRatio` with the ratio of angles A at P given (`logosgonion` of the same
/// arguments), for a caller that has it already: the same value, bit for bit.
double timesDistanceRatio(double A, double px, double py, double cx, double cy);

/// Ratio of angles over the distance ratio: A·d0/d, the same quantities as
/// `ratioTimesDistanceRatio` with the ratio d/d0 divided out instead of multiplied in: the
/// visible fraction times (d0/d)², in [0, 1] (kept there against rounding). 0 for px = cx.
///
/// Al Haytham's method in the zoom view's build only: the value printed at the examined point
/// when the view is built. It is a different number from `ratioTimesDistanceRatio` on purpose,
/// as the program has always shown it: away from the foot point it falls with the square of
/// the distance ratio, while the position handler's value, printed at the same point after the
/// next move, does not fall at all. Both agree at the foot point.
double ratioOverDistanceRatio(double px, double py, double cx, double cy, double r, double xo,
                              double h);

/// `ratioOverDistanceRatio` with the ratio of angles A at P given (`logosgonion` of the same
/// arguments), for a caller that has it already: the same value, bit for bit.
double overDistanceRatio(double A, double px, double py, double cx, double cy);

} // namespace kernel
