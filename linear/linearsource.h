// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-source scene: a straight source, an obstacle and a screen set by four scroll bars,
// the edges of the full shadow, and the captions of the scroll bars' labels.
//
// Names in this file (transliterated Greek):
//   grammikipigi           γραμμική πηγή      "linear source": draws the whole linear-source display
#pragma once

#include <string>

namespace linear {

/// Linear source: reads the four scroll bars, writes their labels, keeps the screen left of the
/// obstacle (writing the screen's bar, whose change runs nested), lays out the controls, draws
/// the source, the obstacle, the screen and the edges of the full shadow on `linearsource`, and
/// the light diagram on `diagrlinear`. Clears neither window.
///
/// Scene (user units, y up): source (0, −L)–(0, L), obstacle (p, −h)–(p, h), screen at x = s,
/// with s = −thesiothoni, p = −thesiempodio, h = diastasiemp, L = diastasipigis.
/// The obstacle at −100 leaves no place for the screen: it is held at −99 (its bar at 99).
void grammikipigi();

/// Lays out the four scroll bars and their labels one under another in the window's units, as
/// grammikipigi() does: after the window's drawing area changed size under a drawing that stays,
/// they go back to their places in those units.
void placeControls();

/// The labels' captions: the obstacle's position p, the source's dimension 2L, the screen's
/// position s and the obstacle's dimension 2h, in whole units.
std::string obstaclePosition(double p);
std::string sourceDimension(double L);
std::string screenPosition(double s);
std::string obstacleDimension(double h);

} // namespace linear
