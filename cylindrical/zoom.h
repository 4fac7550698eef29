// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom view: the cylindrical-sources scene on the whole screen, with the examined point of the
// screen movable by `thesiy`.
//
// Names in this file (transliterated Greek):
//   megenthysi          μεγέθυνση             "magnification": builds the whole zoom view
//   allagimegenthysis   αλλαγή μεγέθυνσης     "change of the magnification": redraws its scene
#pragma once

namespace cylindrical {

/// Magnification: draws the scene on `apotelesma` at its present (full-screen) size, every
/// source over a disc RGB(220, 220, 220); two overlapping sources are drawn apart without touching
/// the controls. Prints at the examined point (200, py) Al Haytham's ratio of angles (the mean
/// of the two sources; each rescaled by d0/d under "Al Haytham's method"), then draws the
/// intensity curves and band.
void megenthysi();

/// Change of the magnification: redraws the zoom view's scene alone, pushing overlapping sources
/// apart as the standard view does (scroll bars and labels follow).
void allagimegenthysis();

} // namespace cylindrical
