// SPDX-License-Identifier: GPL-3.0-or-later
// Constructions between a circular source (centre C = (cx, cy), radius r), a point P and the
// obstacle, the vertical segment on the line x = xo from (xo, −h) to (xo, h): the points of
// contact of the tangents from P, the intersections of a line with the circle, and Al Haytham's
// construction with the ratio φ/θ at a screen point. Coordinates in user units, y up.
//
// Names in this file (transliterated Greek):
//   simeiaepafis         σημεία επαφής        "points of contact" of the two tangents from a point
//   efaptomenes          εφαπτόμενες          "tangents": a line through two points cut with the circle
//   kataskevi            κατασκευή            "construction": Al Haytham's ratio φ/θ at a screen point
//   epafes               επαφές               record: the two points of contact
//   tomes/yparxei        τομές/υπάρχει        record: line–circle intersections / "they exist"
//   stoixeiakataskevis   στοιχεία κατασκευής  record: the elements of the construction
#pragma once

#include "kernel/records.h"

namespace kernel {

/// Points of contact: where the two tangents from P = (px, py) touch the circle (C, r), the
/// first with the smaller y (on equal heights, the one to the right of C when P is above C).
/// With d = |P − C| and w = √(d² − r²) the tangent length, the points are
/// C + (r / d²)·(r·(P − C) ± w·(P − C)⊥). They are the true points of contact for every P
/// outside the circle, also when |px − cx| < r (P above or below the source).
/// No tangent exists for P inside or on the circle, or r ≤ 0: both points are then the centre.
/// Never reports.
epafes simeiaepafis(double cx, double cy, double r, double px, double py);

/// Intersections of the line through P = (px, py) and Q = (qx, qy) with the circle (C, r).
/// With X = P + t·(Q − P) the intersections solve |Q − P|² t² + 2 ((P − C)·(Q − P)) t
/// + |P − C|² − r² = 0; the first point is the one with the larger t, the second the one with
/// the smaller (the order of the roots λ1 = (−b + √Δ)/c, λ2 = (−b − √Δ)/c of the classical
/// form X = (P + λQ)/(1 + λ), to which t = λ/(1 + λ) maps them, without its divisors c and 1 + λ).
/// A tangent line gives its point of contact twice; Q on the circle gives Q itself and the other
/// intersection. `yparxei` is false with four zeros when the line misses the circle, and when
/// P = Q, which defines no line.
tomes efaptomenes(double cx, double cy, double r, double px, double py, double qx, double qy);

/// Construction: Al Haytham's ratio at the screen point P for the source (C, r) and the
/// obstacle on x = xo from −h to h. The tangent lines 1 (through the lower point of contact)
/// and 2 from P have inclinations α1, α2 in [−π/2, π/2] and cross x = xo at heights
/// y1 = `yempodio1`, y2 = `yempodio2`; θ = |α1 − α2|. With t = h, b = −h and
/// βt, βb the inclinations of the rays from the ends (xo, t), (xo, b) to P, `logos` is the
/// first that holds of:
///  1. y1 ≥ t and y2 ≥ t: 1;
///  2. y1 ≥ t and b < y2 ≤ t: |α1 − βt| / θ;
///  3. y2 > t and b ≤ y1 < t: |α2 − βt| / θ;
///  4. b ≤ y1 ≤ t and y2 < b: |α2 − βb| / θ;
///  5. y1 < b and b < y2 ≤ t: |α1 − βb| / θ;
///  6. y2 > t and y1 < b: |θ − |βt − βb|| / θ;
///  7. y1 > t and y2 < b: the same;
///  8. b ≤ y1 ≤ t and b ≤ y2 ≤ t: 0 (both lines cross the obstacle, ends included);
///  9. otherwise 1.
/// Rules 5 and 8 include their ends so that the ratio is continuous where a tangent line passes
/// exactly through an end of the obstacle. The ratio is kept in [0, 1] against rounding.
///
/// Degenerate cases, all finite: a tangent line that rounding makes horizontal (|η| ≥ 1) has
/// α = 0; a vertical tangent line (|px − cx| = r exactly) has α = π/2 and crosses x = xo at
/// py; P on the obstacle's line (px = xo) gives y1 = y2 = py, so rule 1, 8 or 9 decides.
///
/// With no tangent (P inside or on the circle, px = cx, or r ≤ 0) it reports
/// "NO solution at all" and returns the centre as both points, y1 = y2 = cy and `logos` by the
/// rules (1 when cy ≥ h, 0 when −h ≤ cy < h, 1 below).
stoixeiakataskevis kataskevi(double cx, double cy, double r, double px, double py, double xo,
                             double h);

} // namespace kernel
