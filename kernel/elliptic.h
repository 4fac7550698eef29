// SPDX-License-Identifier: GPL-3.0-or-later
// Carlson's symmetric elliptic integral R_F by the duplication algorithm, and Legendre's
// incomplete elliptic integral of the first kind built on it.
//
// Names in this file (transliterated Greek):
//   rf           R_F                    Carlson's symmetric integral of the first kind
//   elliptikoF   ελλειπτικό F           "elliptic F": Legendre's F(φ, k)
#pragma once

namespace kernel {

/// Carlson's symmetric integral of the first kind,
/// \f$R_F(x, y, z) = \tfrac12 \int_0^\infty \frac{dt}{\sqrt{(t + x)(t + y)(t + z)}}\f$
/// (Carlson 1979; DLMF §19.16.1), by the duplication theorem (DLMF §19.26.18) repeated until
/// every relative deviation from the mean is below 0.08, then the fifth-order series
/// \f$(1 + (E_2/24 - 1/10 - 3E_3/44)\,E_2 + E_3/14)/\sqrt{A}\f$ (Carlson 1994), where A is
/// the mean of the last three values and \f$E_2 = XY - Z^2\f$, \f$E_3 = XYZ\f$ are formed from
/// their relative deviations X, Y, Z.
///
/// Valid arguments: x, y, z ≥ 0, at most one of them zero (the smallest pairwise sum is at least
/// 1.5e−38) and none above 1e307, where the duplication step would overflow. Invalid ones
/// report "invalid arguments in rf" through the installed notifier and give 0. A NaN or an
/// infinite argument is the trace of a fault upstream, not a user's choice: it gives 0 without
/// a message. The duplication loop is bounded, so any input returns promptly.
double rf(double x, double y, double z);

/// Elliptic F: Legendre's incomplete integral of the first kind,
/// \f$F(\varphi, k) = \int_0^\varphi \frac{d\theta}{\sqrt{1 - k^2 \sin^2\theta}}
///   = \sin\varphi \; R_F(\cos^2\varphi,\ 1 - k^2\sin^2\varphi,\ 1)\f$ (DLMF §19.25.5),
/// with the amplitude φ in radians and the modulus k (not its square). Needs k·|sin φ| ≤ 1;
/// beyond that rf reports its message and the result is 0.
double elliptikoF(double phi, double k);

} // namespace kernel
