// SPDX-License-Identifier: GPL-3.0-or-later
// The intensity graph: its frame with the two base axes, and the axes with their marks.
//
// Names in this file (transliterated Greek):
//   axones              άξονες      "axes": axes, tick marks and number labels
//   logdeka             λογάριθμος δεκαδικός   base-10 logarithm
#pragma once

#include "model/surface.h"

namespace cylindrical {

/// The graph's frame on a target: (−0.3, 200·k)–(1.1, −200·k), where k is the vertical stretch
/// (W + H)/W of a window's outer size, with the two base axes y = 0 and x = 0 in the foreground
/// colour. The graph window and its picture box `eikona` both take it.
void graphFrame(model::Surface &target, double k);

/// Base-10 logarithm, ln x / ln 10, for x > 0.
double logdeka(double x);

/// Axes: on a target whose frame is set, the axes, the bottom edge, and ticks with labels along
/// x ("0.00", right of the origin up to xmax) and along y ("0", up to ymax and down to the
/// target's own height below the origin, the downward ones with a short blue stroke). The step
/// is a tenth of the decade of the larger magnitude (0.02 for an x span of exactly 1) and every
/// Int(span/step/10)-th step is labelled. Meant for xmin < 0 < xmax and ymin < 0 < ymax; other
/// frames draw the axes and the edge only. Changes no drawing state.
void axones(model::Surface &target, double xmax, double xmin, double ymax, double ymin);

} // namespace cylindrical
