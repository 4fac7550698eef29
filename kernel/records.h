// SPDX-License-Identifier: GPL-3.0-or-later
// The three records that the tangent constructions return by value: the points of contact of
// the tangents from a point, the intersections of a line with a circle, and Al Haytham's
// construction at a screen point. A field that is not computed holds 0.
//
// Names in this file (transliterated Greek):
//   epafes               επαφές               record: the two points of contact of the tangents from a point
//   tomes                τομές                record: the two intersections of a line with a circle
//   yparxei              υπάρχει              "it exists": the line meets the circle
//   stoixeiakataskevis   στοιχεία κατασκευής  record: "elements of the construction" at a screen point
//   logos                λόγος                "ratio": Al Haytham's φ/θ, the fraction of the source seen
//   yempodio1/2          y εμποδίου           height at which tangent line 1/2 crosses the obstacle's line
#pragma once

namespace kernel {

/// Contacts: the two points where the tangents from a point touch a circle, the first with
/// the smaller y. Both are the centre when no tangent exists.
struct epafes
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

/// Intersections: the two points where a line meets a circle (the same point twice for a
/// tangent line); `yparxei` is false and the coordinates 0 when the line misses the circle.
struct tomes
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool yparxei = false;
};

/// Elements of the construction at a screen point P: `logos` = φ/θ in [0, 1]; the points of
/// contact of tangent lines 1 (lower) and 2 (upper) from P; the heights `yempodio1`,
/// `yempodio2` at which those lines cross the obstacle's line x = xo.
struct stoixeiakataskevis
{
    double logos = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, yempodio1 = 0, yempodio2 = 0;
};

} // namespace kernel
