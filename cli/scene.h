// SPDX-License-Identifier: GPL-3.0-or-later
// A scene file read for the command line: the scene is shown on the program's core, without a
// window on any screen, and the scenes the windows then show are read back, so that the numbers
// are those the program shows for the file.
//
// Names in this file: none transliterated.
#pragma once

#include "kernel/profiletext.h"

#include <string>

namespace cli {

struct FileScenes
{
    kernel::CylindricalScene cylindrical;
    kernel::LinearScene linear;
};

/// The scenes of a scene file, or false with `error` saying why it cannot be read.
bool scenesOfFile(const std::string &path, FileScenes &scenes, std::string &error);

} // namespace cli
