// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads: the names of the windows and of the controls whose captions do not
// say what they do, every control's description (a bar's value as its label shows it), and each
// drawing's description of what it shows, as they stand now, in the program's language.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"
#include "model/controls.h"

#include <string>
#include <vector>

namespace handlers {

/// One named or described part of a window: the window itself (control nullptr) or a control.
struct Described
{
    const model::Control *control = nullptr;
    /// Empty where the caption or the window's title names it.
    std::string name;
    /// Empty where there is nothing to add to the name.
    std::string description;
};

/// The parts of the window that a screen reader names or describes, with their texts now.
std::vector<Described> described(forms::FormId id);

/// The description of the introduction: its texts, line by line, and what its diagram shows.
std::string describeIntroduction();
/// The description of the cylindrical-sources window's drawing: the sources, the obstacle, the
/// screen and the zones of each source on it; in the zoom view also the light printed at the
/// examined point.
std::string describeCylindricalScene();
/// The description of the graph: which curves it shows.
std::string describeGraph();
/// The description of the linear source's window and of its diagram.
std::string describeLinearScene();

} // namespace handlers
