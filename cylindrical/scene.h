// SPDX-License-Identifier: GPL-3.0-or-later
// The cylindrical-sources scene in the standard view: one or two sources of equal radius, the
// obstacle and the screen in the top-left quarter, the graph beside it.
//
// Names in this file (transliterated Greek):
//   allagi        αλλαγή        "change": redraws the scene after a control has moved
#pragma once

namespace cylindrical {

/// The opening that the standard view's build and its redraw share: places `apotelesma` in the
/// top-left quarter and clears it, shows the graph window, sets the scene's frame and gives the
/// graph window and its picture box the graph's frame with the base axes. Returns the scene's
/// vertical stretch ky.
double openStandardView();

/// The standard view's drawing after its opening (ky as openStandardView returned it): the scene
/// (first disc, outlines, rays, obstacle), the window and the graph shown, the graph's axes and
/// marks, the screen line, the intensity curves and band. Two overlapping sources are drawn as
/// they stand.
void drawStandardView(double ky);

/// Change: redraws the scene alone in the top-left quarter, with the graph's frame and base axes.
/// Two overlapping sources are pushed apart until they touch, and the scroll bars follow where
/// they can (their change handlers then run nested).
void allagi();

} // namespace cylindrical
