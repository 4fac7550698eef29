// SPDX-License-Identifier: GPL-3.0-or-later
// The light diagram of the linear source's screen: axes, marks, dotted grid and the curve.
//
// Names in this file (transliterated Greek):
//   diagramma      διάγραμμα       "diagram": axes, ticks, dotted grid lines and labels
#pragma once

#include "model/surface.h"

namespace linear {

/// Diagram axes: on a target whose frame is already set, the axes (the vertical one overshooting
/// the y range by half at each end), the ticks, dotted grid lines and "0.0" labels of every
/// second step, dx = Int(max|x|)/10 and dy = max|y|/10. Meant for xmin = 0 < xmax and
/// ymin < 0 < ymax with magnitudes of at least 1; other frames draw the axes only.
void diagramma(model::Surface &target, double xmax, double xmin, double ymax, double ymin);

/// The intensity diagram of the screen at x = s, for the obstacle at x = p from −h to h and the
/// source from −L to L: frame, reference axes, diagramma and the curve of 161 samples
/// y = −40, −39.5, …, 40 joined from a starting point at y = −40.5.
void drawDiagram(model::Surface &target, double s, double p, double h, double L);

} // namespace linear
