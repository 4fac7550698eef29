// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads: every control's name and description in words, with its value as
// its label shows it, and each drawing window's description of what it shows, kept current.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"

#include <QString>

namespace app {

/// The description of the introduction: its texts, line by line, and what its diagram shows.
QString describeIntroduction();
/// The description of the cylindrical-sources window's drawing: the sources, the obstacle, the
/// screen and the zones of each source on it; in the zoom view also the light printed at the
/// examined point.
QString describeCylindricalScene();
/// The description of the graph: which curves it shows.
QString describeGraph();
/// The description of the linear source's window and of its diagram.
QString describeLinearScene();

/// Names and describes the window's controls and drawing, and keeps them current at every event
/// of its controls (after their handlers have run). Call when the window has been created and
/// its controls connected to their handlers.
void makeAccessible(forms::FormId id);

/// Writes every description anew from the controls and the scene.
void updateDescriptions();

} // namespace app
