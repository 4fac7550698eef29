// SPDX-License-Identifier: GPL-3.0-or-later
// A scene file read for the command line.
//
// Names in this file (transliterated Greek): eisagogiki (the introduction) and its Command1
// (CONTINUE).
#include "scene.h"

#include "forms/forms.h"
#include "handlers/connect.h"
#include "handlers/history.h"
#include "handlers/readout.h"
#include "handlers/scenefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli {

// Returns false with `error` set if the file cannot be opened, read or parsed; in those cases
// `scenes` is left untouched. Otherwise it shows the file's scene through the handlers and copies
// back the scenes the windows then show.
bool scenesOfFile(const std::string &path, FileScenes &scenes, std::string &error)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    // One byte more than kSceneFileLargest is read, so a longer file reaches readSceneFile still
    // longer than that limit instead of being cut down to it.
    std::string text(handlers::kSceneFileLargest + 1, '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = "cannot be read";
        return false;
    }
    // A short read is not an error: only ferror counts, and the text is shrunk to the bytes
    // actually read.
    text.resize(read);
    const handlers::SceneReading r = handlers::readSceneFile(text);
    if (!r.ok) {
        error = r.error;
        return false;
    }
    // Each name the reading reports missing is only warned about on stderr, and the call still
    // succeeds.
    for (const std::string &name : r.missing)
        std::fprintf(stderr, "skiafoto-profile: %s: no \"%s\": its start value is taken\n",
                     path.c_str(), name.c_str());
    // Keep this order: connect the handlers, press CONTINUE, then show the scene, and only then
    // read back the shown scenes.
    handlers::connectHandlers();
    forms::eisagogiki().Command1->press();
    handlers::history().show(r.file.scene);
    scenes.cylindrical = handlers::shownCylindricalScene();
    scenes.linear = handlers::shownLinearScene();
    return true;
}

} // namespace cli
