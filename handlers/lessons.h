// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons that come with the program: scene files, each with a title and a few sentences in
// English and Greek on what to look at, built into the program and installed beside it.
//
// Names in this file: none transliterated.
#pragma once

#include "scenefile.h"

#include <string>
#include <vector>

namespace handlers {

struct LessonFile
{
    const char *name; ///< its file name, "1-point-source.skiafoto"
    const char *text;
};

/// The lesson files as built in, in their order.
const std::vector<LessonFile> &lessonFiles();

struct Lesson
{
    std::string name;
    SceneFile file;
};

/// The lessons, read; a file that cannot be read is left out.
std::vector<Lesson> lessons();

} // namespace handlers
