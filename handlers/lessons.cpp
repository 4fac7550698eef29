// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons.
//
// Names in this file: none transliterated.
#include "lessons.h"

namespace handlers {

std::vector<Lesson> lessons()
{
    std::vector<Lesson> read;
    for (const LessonFile &f : lessonFiles()) {
        SceneReading r = readSceneFile(f.text);
        if (r.ok)
            read.push_back({f.name, std::move(r.file)});
    }
    return read;
}

} // namespace handlers
