// SPDX-License-Identifier: GPL-3.0-or-later
// The cylindrical-sources scene in the standard view: one or two sources of equal radius, the
// obstacle and the screen in the top-left quarter, the graph beside it, the linear source below.
//
// Names in this file (transliterated Greek):
//   ypologismoi   υπολογισμοί   "calculations": builds the whole standard view with its curves
//   allagi        αλλαγή        "change": redraws the scene after a control has moved
#pragma once

namespace cylindrical {

/// Calculations: places `apotelesma` in the top-left quarter, the graph window in the top-right
/// one and the linear source's two windows below; draws the scene (first disc, outlines, rays,
/// obstacle), the graph's axes and marks, the screen line, the intensity curves and band, and
/// the linear source. Two overlapping sources are drawn as they stand.
void ypologismoi();

/// Change: redraws the scene alone in the top-left quarter, with the graph's frame and base axes.
/// Two overlapping sources are pushed apart until they touch, and the scroll bars follow where
/// they can (their change handlers then run nested).
void allagi();

} // namespace cylindrical
