// SPDX-License-Identifier: GPL-3.0-or-later
// The photometric light of a cylindrical source seen in cross-section: one half of the integral
// of 1/ρ over the arcs of its circle that a screen point sees past the obstacle, in closed form
// through Legendre's F(φ, k).
//
// Names in this file (transliterated Greek):
//   fotismosF     φωτισμός F      "illumination F": the half-integral over one arc
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
#pragma once

namespace kernel {

/// Illumination over one arc: for P = (px, py), the centre C, two points A = (ax, ay) and
/// B = (bx, by) of the circle, d = |P − C| and the radius r, one half of
/// \f$\int d\beta / \rho(\beta)\f$ over the arc from A to B, where β is the angle at C from the
/// direction C → P and \f$\rho(\beta) = \sqrt{d^2 + r^2 - 2dr\cos\beta}\f$ is the distance from P.
/// With k = 2√(dr)/(d + r) and g the signed angle at C from P − C to X − C for X = A, B
/// (atan2 of their cross and dot products: `gonia` on the facing arc, and precise near ±π/2),
/// the half-integral from the foot of the arc (the point of the circle on CP) to X is
/// \f$J(X) = (K(k) - F((\pi - |g|)/2, k)) / (d + r)\f$ (DLMF §19.2.4 with the substitution
/// β = π − 2φ); the result is |J(A) − J(B)| when A and B lie on one side of CP (or one is on
/// it) and J(A) + J(B) when the arc crosses CP (through the foot, not through the point
/// opposite it). Either end may be the farther from the foot. Returns 0 for d ≤ 0 or r ≤ 0;
/// never reports.
double fotismosF(double px, double py, double cx, double cy, double ax, double ay, double bx,
                 double by, double d, double r);

/// Photometric light at the screen point P from the source (C, r) past the obstacle on x = xo
/// from −h to h: the sum of `fotismosF` over the arcs of the visible-arc analysis
/// (Tg to N+ and Ts to N−, one of them, none in full shadow, or Tg to Ts when the obstacle
/// hides nothing). Not normalised: `relativePhotometric` divides it by the value at (px, cy)
/// with h = 0. The arcs are measured from the analysis's unit vectors, so any radius gives a
/// sound value: as r/|P − C| → 0 it tends to π/(2·|P − C|), a half-circle seen whole.
/// 0 without a message when P is inside or on the circle, when px = cx, or when r ≤ 0.
/// Never reports.
double fotometriko(double px, double py, double cx, double cy, double r, double xo, double h);

} // namespace kernel
