// SPDX-License-Identifier: GPL-3.0-or-later
// What ties the two scenes together: the build of the standard view, which places the linear
// source's two windows below the cylindrical sources and draws both scenes.
//
// Names in this file (transliterated Greek):
//   ypologismoi   υπολογισμοί   "calculations": builds the whole standard view with its curves
#pragma once

namespace handlers {

/// Calculations: places `apotelesma` in the top-left quarter, the graph window in the top-right
/// one and the linear source's two windows below; draws the scene (first disc, outlines, rays,
/// obstacle), the graph's axes and marks, the screen line, the intensity curves and band, and
/// the linear source. Two overlapping sources are drawn as they stand.
void ypologismoi();

/// After a window's drawing area changed size under a drawing that stays as it stands (a frame
/// the window manager reported late), the controls placed in a window's units go back to their
/// places in them: the linear source's bars and labels, and the examined point's bar in the zoom
/// view. Draws nothing.
void placeControlsInUnits();

} // namespace handlers
