// SPDX-License-Identifier: GPL-3.0-or-later
// The visible-arc analysis (which parts of the arc of a circular source that faces a screen
// point P are seen past the obstacle) and the light fraction by a ratio of angles at the
// source's centre that is built on it.
//
// Names in this file (transliterated Greek):
//   logosgonion   λόγος γωνιών   "ratio of angles": the visible fraction of the facing arc
#pragma once

namespace kernel {

/// A point of the plane, in user units.
struct Point
{
    double x = 0;
    double y = 0;
};

/// Which lines from P through the obstacle's ends meet the source's circle.
enum class ArcCase {
    Both, ///< arcs from Tg to N+ and from Ts to N− are seen
    UpperOnly, ///< only the line through the upper end meets: the arc from Tg to N+
    LowerOnly, ///< only the line through the lower end meets: the arc from Ts to N−
    Neither ///< nothing when `fullShadow`, otherwise the whole facing arc
};

/// Result of the visible-arc analysis for P, the source (C, r) and the obstacle on x = xo
/// from −h to h.
struct VisibleArcs
{
    /// P sees the source at all: r > 0, P outside the circle and px ≠ cx. Otherwise nothing
    /// below is formed and the light measures give 0.
    bool seen = false;
    ArcCase arcs = ArcCase::Neither;
    /// In the case Neither: the obstacle covers the whole opening between the tangent lines.
    bool fullShadow = false;
    Point upper; ///< Tg, the upper point of contact of the tangents from P
    Point lower; ///< Ts, the lower one
    Point nearUpper; ///< N+, where the line P–(xo, h) first meets the circle seen from P
    Point nearLower; ///< N−, the same for the line P–(xo, −h)
    /// The same four points as unit vectors from C, (X − C)/r. They are formed without passing
    /// through the points' coordinates, so the angles between them keep their precision for any
    /// radius, also where r is so small beside |P − C| that C + r·u rounds to C.
    Point upperDir, lowerDir, nearUpperDir, nearLowerDir;
};

/// Visible-arc analysis. The two points of contact from P bound the facing arc; the lines from
/// P through the obstacle's ends (xo, ±h) are cut with the circle, and of each the
/// intersection nearer to P is N+ or N−. When neither line meets the circle, P is in full
/// shadow when the tangent lines through Tg and Ts cross x = xo at heights yg < h and ys > −h
/// (both strict); a tangent line parallel to the obstacle never crosses it. The model takes the
/// obstacle to stand between the whole source and P; where the circle reaches across x = xo the
/// arcs are still formed, finite but without physical meaning.
///
/// With u = P − C, d = |u| and w = √((d − r)(d + r)), the points of contact lie at
/// (r·u ± w·u⊥)/d² from C in units of r; a line through P with unit direction v passes C at the
/// signed distance c = u × v and meets the circle, when |c| ≤ r, at c·v⊥ ± √(r² − c²)·v from C.
/// Both forms are free of cancellation, so the analysis holds for radii far below the rounding
/// of the coordinates (the light measures then tend to their values for a point source, whose
/// facing arc is a half-circle).
VisibleArcs visibleArcs(double px, double py, double cx, double cy, double r, double xo, double h);

/// Angle at the centre C between two points X and Y of the circle, unsigned in [0, π] radians.
double arcAngle(double cx, double cy, Point X, Point Y);

/// Angle between two vectors from the centre (such as the unit vectors of `VisibleArcs`),
/// unsigned in [0, π] radians, as atan2(|a × b|, a · b), precise at every angle.
double arcAngle(Point a, Point b);

/// Ratio of angles: the light at P = (px, py) from the source (C, r) past the obstacle on
/// x = xo from −h to h, as the seen part of the facing arc's angle at the centre divided by
/// that whole angle, π − θ = 2·arctan(w / r) (θ the angle the source subtends at P, w the
/// tangent length), times the factor |px − cx| / |P − C|:
///   both lines meet: (ψ(N+, Tg) + ψ(N−, Ts)) / (π − θ); one line: its one arc;
///   neither: 0 in full shadow, otherwise 1.
/// The fraction is kept in [0, 1], so the result is too. It is 0 without a message when P is
/// inside or on the circle, when px = cx, or when r ≤ 0.
double logosgonion(double px, double py, double cx, double cy, double r, double xo, double h);

} // namespace kernel
