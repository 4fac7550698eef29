// SPDX-License-Identifier: GPL-3.0-or-later
// Small numeric helpers of the kernel: the larger and the smaller of two numbers, the larger of
// two magnitudes, the distance of two points, the arcsine and the signed angle between two
// vectors. Pure functions.
//
// Names in this file (transliterated Greek):
//   megisto        μέγιστο          "greatest": the larger of two numbers
//   elaxisto       ελάχιστο         "least": the smaller of two numbers
//   apostasi       απόσταση         "distance" between two points
//   toxoimitonou   τόξο ημιτόνου    "arc of the sine": the arcsine
//   gonia          γωνία            "angle": the signed angle between two vectors
#pragma once

namespace kernel {

/// Greatest: b when a < b, otherwise a (so a when the two are equal).
double megisto(double a, double b);

/// Least: a when a < b, otherwise b (so b when the two are equal).
double elaxisto(double a, double b);

/// The larger magnitude of two numbers, max(|a|, |b|): the span of an axis that runs from a to b
/// through 0.
double largerMagnitude(double a, double b);

/// Distance: \f$\sqrt{(x_1 - x_2)^2 + (y_1 - y_2)^2}\f$, in the units of the coordinates.
double apostasi(double x1, double y1, double x2, double y2);

/// Arc of the sine: arcsin x in [−π/2, π/2] radians, as arctan(x / √(1 − x²)) with the two
/// ends ±1 answered exactly (±π/2). An argument outside [−1, 1] is first clamped into it, so
/// a quotient that rounding pushed just past ±1 gives ±π/2.
double toxoimitonou(double x);

/// Angle: the signed angle from u = (ux, uy) to v = (vx, vy), arcsin((u × v) / (|u| |v|)),
/// in [−π/2, π/2] radians; positive when v lies counter-clockwise of u with y pointing up.
/// A turn w wider than π/2 folds to ±(π − w); callers that need the unsigned angle up to π
/// combine it with the sign of u · v. The quotient is clamped into [−1, 1]; a zero vector
/// gives 0.
double gonia(double ux, double uy, double vx, double vy);

} // namespace kernel
