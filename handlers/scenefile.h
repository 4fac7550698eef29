// SPDX-License-Identifier: GPL-3.0-or-later
// A scene kept in a file (".skiafoto", JSON in UTF-8): every control's value of both scenes, the
// view, and an optional title and note, each in one language or in several. Read strictly: a
// file that is not such a scene, is not UTF-8 text, comes from a newer program, or holds a value
// of the wrong kind or beyond its bar's ends is refused whole, with one line that says why and
// names the value as the windows show it; a value left out takes its start value, and the
// reading says so. A UTF-8 byte-order mark, as some editors write one, is passed over.
//
// Names in this file (transliterated Greek): the fields of the scene are the controls they keep
//   (aktina, xkentro, ykentro, ykentro2, megethos, thesiy, piges2, xromata, xaitham,
//   synolikofos; thesiothoni, thesiempodio, diastasiemp, diastasipigis: see scenestate.h).
#pragma once

#include "scenestate.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace handlers {

/// The version of the files this program writes, and the newest it reads.
constexpr int kSceneFileVersion = 1;
/// A scene file is a few hundred bytes; a larger one than this is not read.
constexpr std::size_t kSceneFileLargest = 256 * 1024;
/// The file name's ending and the file type.
constexpr const char *kSceneFileSuffix = ".skiafoto";
constexpr const char *kSceneFileMime = "application/x-skiafoto-scene";

struct SceneFile
{
    SceneState scene;
    /// Title and note by language ("en", "el"; "" for a text that names none).
    std::map<std::string, std::string> title, note;
};

struct SceneReading
{
    bool ok = false;
    SceneFile file;
    /// Why the file was refused: one line for the user, in the program's language.
    std::string error;
    /// The values the file left out, which took their start values (the fields' names in the
    /// file; fieldName() says each as the user knows it).
    std::vector<std::string> missing;
};

/// Reads a scene file's text.
SceneReading readSceneFile(std::string_view text);
/// Why a file of this many bytes is not read; empty when it is small enough.
std::string sizeRefusal(std::size_t bytes);
/// The file's text: every field, the title and note where there are any.
std::string writeSceneFile(const SceneFile &file);

/// A title or note in the program's language, else in English, else the first there is.
std::string inProgramLanguage(const std::map<std::string, std::string> &texts);

/// One bar's field: its name in the file, its place in the scene, its bar's ends (the lower and
/// the higher, whichever way the bar runs) and the bar as the user knows it (untranslated: "the
/// radius R", the letter of the label next to the bar).
struct BarField
{
    const char *name;
    int SceneState::*value;
    int lowest, highest;
    const char *said;
};
/// The bars' fields, in the order the file writes them.
const std::vector<BarField> &barFields();

/// A field of the file as the user knows it, in the program's language ("the radius R", "the
/// check box “TWO sources”"); the field's own name for one this program does not know.
std::string fieldName(std::string_view field);

} // namespace handlers
