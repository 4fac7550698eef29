// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-source scene: a straight source, an obstacle and a screen set by four scroll bars,
// the edges of the full shadow, and the scroll bars' handlers.
//
// Names in this file (transliterated Greek):
//   grammikipigi           γραμμική πηγή      "linear source": draws the whole linear-source display
//   thesiothoni_Change     θέση οθόνης        screen position bar moved
//   thesiempodio_Change    θέση εμποδίου      obstacle position bar moved
//   diastasiemp_Change     διάσταση εμποδίου  obstacle size bar moved
//   diastasipigis_Change   διάσταση πηγής     source size bar moved
#pragma once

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

/// The handlers of the four scroll bars: each writes its own label, clears both windows and
/// calls grammikipigi().
void thesiothoni_Change();
void thesiempodio_Change();
void diastasiemp_Change();
void diastasipigis_Change();

} // namespace linear
