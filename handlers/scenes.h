// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes the user keeps and replays, for every front end: a scene file's text opened as one
// step, the scene saved as a file's text (with the title and note of the scene opened last while
// it stands unchanged), the reset to the start scene and the lessons; and what the user is told
// of an opened scene.
//
// Names in this file: none transliterated.
#pragma once

#include "lessons.h"
#include "scenefile.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace handlers {

/// What came of opening a scene.
struct Opening
{
    /// Why the scene was refused (one line); empty when it is shown.
    std::string error;
    /// The values the file left out, said in a sentence; empty when it has them all.
    std::string missing;
    /// Its title and note, one above the other; empty when it has neither.
    std::string said;
};

/// Whether the two scenes' windows stand, so that a scene can be shown.
bool scenesShown();

/// Opens a scene file's text as one step. `bytes` is the file's whole size, when only its start
/// was read: a file too large is refused by it.
Opening openSceneText(std::string_view text, std::size_t bytes);
/// Opens a lesson as one step; false when there is none at that place.
bool openLesson(std::size_t index);
/// The scene as it stands as a scene file's text; with the title and note of the scene or lesson
/// opened last while the scene is the one it showed (again after undo), without them after any
/// change. Empty while the scenes are not shown.
std::string sceneText();
/// The start scene, as one step; the title and note kept are forgotten.
void resetScene();

} // namespace handlers
