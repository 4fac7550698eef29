// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction screen: the title, the idea of Al Haytham's ratio of angles, a labelled
// diagram of the two angles, a citation block and a credits line.
//
// Names in this file (transliterated Greek):
//   eisagogiki_Form_Load       εισαγωγική    the introduction's load: draws everything once
//   eisagogiki_Command1_Click                CONTINUE: on to the cylindrical sources
#pragma once

#include <string>
#include <vector>

namespace handlers {

/// The introduction's load: covers the screen, sets the frame (0, T)–(Xr, 0) with
/// T = 100·(SW + SH)/SW and Xr = 100·(SW + SH)/SH (equal units, origin bottom left), prints the
/// texts and draws the diagram: the source C = (0.70·Xr, 0.25·T) of radius 0.10·T, the screen
/// point P = (0.90·Xr, 0.45·T), the tangent rays, the obstacle up to Q = (0.85·Xr, 0.39·T), the
/// extreme ray past Q in red, the visible arc of the source in red, and θ and φ. Where the
/// screen is read a column at a time (a phone's page), the same texts at the same sizes wrapped
/// to the column, the diagram below them, CONTINUE last, the window as long as that takes.
void eisagogiki_Form_Load();

/// The introduction's texts in the order they stand on the page, from the title to the credits
/// line, in the program's language.
std::vector<std::string> eisagogikiTexts();

/// CONTINUE: builds the standard view of the cylindrical sources and lowers the introduction
/// under its windows.
void eisagogiki_Command1_Click();

} // namespace handlers
