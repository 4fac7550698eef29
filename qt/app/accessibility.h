// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads: every control's name and description in words, with its value as
// its label shows it, and each drawing window's description of what it shows, kept current.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"

namespace app {

/// Names and describes the window's controls and drawing, and keeps them current at every event
/// of its controls (after their handlers have run). Call when the window has been created and
/// its controls connected to their handlers.
void makeAccessible(forms::FormId id);

/// Writes every description anew from the controls and the scene.
void updateDescriptions();

} // namespace app
