// SPDX-License-Identifier: GPL-3.0-or-later
// Scene files.
//
// Names in this file (transliterated Greek): the scene's fields, as in scenefile.h.
#include "scenefile.h"

#include "json.h"

#include "model/desktop.h"
#include "model/format.h"

#include <algorithm>
#include <cmath>

namespace handlers {

namespace {

using model::translate;

// What a scene file says it is.
constexpr const char *kKind = "skiafoto-scene";

// The cylindrical scene's check boxes, kept as 0 or 1 and written true or false.
struct BoxField
{
    // A check box's field: its name in the file, the int member of SceneState it fills with 0 or
    // 1, and its untranslated wording for messages.
    const char *name;
    int SceneState::*value;
    const char *said;
};
const BoxField kBoxes[] = {
    {"piges2", &SceneState::piges2,
     SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the check box “TWO sources”")},
    {"xromata", &SceneState::xromata,
     SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the check box “colored”")},
    {"xaitham", &SceneState::xaitham,
     SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the check box “Al Haytham's method”")},
};

// The fields that are neither bars nor check boxes, as the user knows them.
const struct
{
    const char *name;
    const char *said;
} kOthers[] = {
    {"view", SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the view")},
    {"light",
     SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the light the graph shows (TOTAL LIGHT or PARTIAL)")},
    {"title", SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the title")},
    {"note", SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the note")},
};

// A number as the file writes it, as the user reads numbers.
std::string writtenNumber(const json::Value &v)
{
    return model::shownNumber(json::shown(v.written));
}

// Why a file that is not UTF-8 text is refused before it is read as JSON: the encodings other
// programs save a text in, told by their byte-order marks or by their zero bytes between the
// letters of plain ASCII, and a file of nothing but zero bytes.
std::string encodingRefusal(std::string_view text)
{
    // substr stops at the text's end, so a text shorter than the mark simply does not start with
    // it.
    const auto starts = [&text](std::string_view with) {
        return text.substr(0, with.size()) == with;
    };
    using namespace std::string_view_literals;
    // The zero bytes of the first few characters: all in the same places of each unit.
    const auto zeroesIn = [&text](std::size_t unit, std::size_t nonZero) {
        // Only whole units within the first 64 bytes are tested; a text shorter than one unit
        // never matches.
        const std::size_t units = std::min<std::size_t>(text.size(), 64) / unit;
        if (units == 0)
            return false;
        // Each unit must have a zero byte at every place but nonZero and a non-zero byte there:
        // with unit 2 and nonZero 0, the bytes "{", 0, "\n", 0 match, as ASCII saved in UTF-16
        // little-endian does.
        for (std::size_t u = 0; u < units; ++u)
            for (std::size_t i = 0; i < unit; ++i)
                if ((text[u * unit + i] == '\0') == (i == nonZero))
                    return false;
        return true;
    };
    // UTF-32 is tested first because its little-endian mark begins with UTF-16's little-endian
    // mark.
    if (starts("\x00\x00\xFE\xFF"sv) || starts("\xFF\xFE\x00\x00"sv) || zeroesIn(4, 0)
        || zeroesIn(4, 3))
        return translate("SceneFile", "The file is in UTF-32; a scene file is UTF-8 text.");
    if (starts("\xFE\xFF"sv) || starts("\xFF\xFE"sv) || zeroesIn(2, 0) || zeroesIn(2, 1))
        return translate("SceneFile", "The file is in UTF-16; a scene file is UTF-8 text.");
    // Reached only when no UTF pattern matched; an empty text is not refused here and goes on to
    // the JSON reading.
    if (!text.empty() && text.find_first_not_of('\0') == std::string_view::npos)
        return translate("SceneFile",
                         "The file holds nothing but zero bytes; a scene file is UTF-8 text.");
    return {};
}

// A title or a note: a string, or an object of strings by language.
bool readTexts(const json::Object &root, const char *name, std::map<std::string, std::string> &to,
               std::string &error)
{
    // An absent or null field leaves the map empty and is no error.
    const auto found = root.find(name);
    if (found == root.end() || std::holds_alternative<std::nullptr_t>(found->second.v))
        return true;
    if (found->second.isString()) {
        // A text with no language is kept under the key "", which inProgramLanguage falls back to
        // and writeTexts writes back as a plain string.
        to[""] = found->second.string();
        return true;
    }
    if (found->second.isObject()) {
        for (const auto &[language, text] : found->second.object()) {
            // One value that is not a string refuses the whole field; the error names the field
            // and the language key.
            if (!text.isString()) {
                error = model::fill(translate("SceneFile",
                                              "%1 holds a text in each language: "
                                              "the one in \"%2\" is not a text."),
                                    {fieldName(name), json::shown(language)});
                return false;
            }
            to[language] = text.string();
        }
        return true;
    }
    // Any other kind, such as a number or an array, is refused.
    error = model::fill(translate("SceneFile", "%1 is not a text."), {fieldName(name)});
    return false;
}

void writeTexts(std::string &out, const char *name, const std::map<std::string, std::string> &texts)
{
    // An empty map writes no field at all, which readTexts reads back as empty.
    if (texts.empty())
        return;
    out += "  " + json::quoted(name) + ": ";
    // Only a map whose one key is "" is written as a plain string; a single named language, such
    // as {"en": …}, stays an object so its language survives the round trip.
    if (texts.size() == 1 && texts.begin()->first.empty()) {
        out += json::quoted(texts.begin()->second) + ",\n";
        return;
    }
    out += "{";
    bool first = true;
    for (const auto &[language, text] : texts) {
        // std::map gives the languages in key order, "el" before "en"; the closing brace takes a
        // comma because the view is always written after it.
        out += (first ? "\n    " : ",\n    ") + json::quoted(language) + ": " + json::quoted(text);
        first = false;
    }
    out += "\n  },\n";
}

} // namespace

const std::vector<BarField> &barFields()
{
    static const std::vector<BarField> fields = {
        // The letter of the label next to the bar, or the label's words; the linear source's
        // labels show a place left of the source (minus the value) and a whole size (twice
        // the value), so those are named as what their values are.
        {"aktina", &SceneState::aktina, 5, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the radius R")},
        {"xkentro", &SceneState::xkentro, -30, 30,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the sources' horizontal position X")},
        {"ykentro", &SceneState::ykentro, -100, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the first source's height Y")},
        {"ykentro2", &SceneState::ykentro2, -100, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the second source's position Yc")},
        {"megethos", &SceneState::megethos, 10, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the obstacle's size")},
        {"thesiy", &SceneState::thesiy, -300, 300,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the examined point's height y")},
        {"thesiothoni", &SceneState::thesiothoni, 1, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the distance of the linear source's screen")},
        {"thesiempodio", &SceneState::thesiempodio, 1, 100,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "the distance of the linear source's obstacle")},
        {"diastasiemp", &SceneState::diastasiemp, 1, 30,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile",
                                 "half the dimension of the linear source's obstacle")},
        {"diastasipigis", &SceneState::diastasipigis, 1, 30,
         SKIAFOTO_TRANSLATE_NOOP("SceneFile", "half the linear source's dimension")},
    };
    return fields;
}

std::string fieldName(std::string_view field)
{
    // Bars, then boxes, then the other fields; a name none of them knows is returned as it stands.
    for (const BarField &f : barFields())
        if (field == f.name)
            return translate("SceneFile", f.said);
    for (const BoxField &f : kBoxes)
        if (field == f.name)
            return translate("SceneFile", f.said);
    for (const auto &f : kOthers)
        if (field == f.name)
            return translate("SceneFile", f.said);
    return std::string(field);
}

std::string sizeRefusal(std::size_t bytes)
{
    // The limit itself is allowed: 262144 bytes pass, 262145 are refused.
    if (bytes <= kSceneFileLargest)
        return {};
    return model::fill(translate("SceneFile",
                                 "The file is too large for a scene (%1 bytes; "
                                 "a scene is at most %2)."),
                       {std::to_string(bytes), std::to_string(kSceneFileLargest)});
}

SceneReading readSceneFile(std::string_view text)
{
    SceneReading r;
    // The size is checked before anything scans the text, and the encoding before the JSON
    // reading, so a UTF-16 file is named as such rather than reported as bad JSON.
    r.error = sizeRefusal(text.size());
    if (!r.error.empty())
        return r;
    r.error = encodingRefusal(text);
    if (!r.error.empty())
        return r;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3); // UTF-8's byte-order mark
    json::Value root;
    std::string why;
    if (!json::parse(text, root, why)) {
        r.error = model::fill(translate("SceneFile", "The file is not a scene: %1."), {why});
        return r;
    }
    // The root must be an object whose "skiafoto" member is the string kKind; any other JSON is
    // not a scene.
    if (!root.isObject() || !root.object().count("skiafoto")
        || !root.object().at("skiafoto").isString()
        || root.object().at("skiafoto").string() != kKind) {
        r.error = translate("SceneFile", "The file is not a Skiafoto scene.");
        return r;
    }
    const json::Object &o = root.object();
    const auto version = o.find("version");
    // The version must be a whole number of at least 1: 0, 1.5 or a string are refused as no
    // version.
    if (version == o.end() || !version->second.isNumber()
        || version->second.number() != std::floor(version->second.number())
        || version->second.number() < 1) {
        r.error = translate("SceneFile", "The scene does not say its format's version.");
        return r;
    }
    // Only a version above kSceneFileVersion is refused as newer; with kSceneFileVersion 1, a file
    // of version 2 gets "format 2; this one reads up to 1".
    if (version->second.number() > kSceneFileVersion) {
        r.error = model::fill(translate("SceneFile",
                                        "The scene was saved by a newer Skiafoto (format %1; this "
                                        "one reads up to %2): open it there, or update Skiafoto."),
                              {writtenNumber(version->second), std::to_string(kSceneFileVersion)});
        return r;
    }
    SceneFile file;
    // A bar left out is recorded in missing and keeps the value SceneFile's default construction
    // gave it; reading goes on.
    for (const BarField &f : barFields()) {
        const auto found = o.find(f.name);
        if (found == o.end()) {
            r.missing.push_back(f.name);
            continue;
        }
        const json::Value &v = found->second;
        const std::string said = translate("SceneFile", f.said);
        if (!v.isNumber()) {
            r.error = model::fill(translate("SceneFile", "%1 is not a number."), {said});
            return r;
        }
        // Wholeness is tested before the ends, so 10.5 is reported as not whole even where it lies
        // outside the bar.
        if (v.number() != std::floor(v.number())) {
            r.error = model::fill(translate("SceneFile", "%1 is %2, not a whole number."),
                                  {said, writtenNumber(v)});
            return r;
        }
        // The ends are inclusive: aktina 100 is read, 101 is refused with the ends 5 to 100.
        if (v.number() < f.lowest || v.number() > f.highest) {
            r.error
                = model::fill(translate("SceneFile", "%1 is %2, beyond its bar's ends (%3 to %4)."),
                              {said, writtenNumber(v), model::format(f.lowest, "0"),
                               model::format(f.highest, "0")});
            return r;
        }
        file.scene.*f.value = int(v.number());
    }
    for (const BoxField &f : kBoxes) {
        const auto found = o.find(f.name);
        if (found == o.end()) {
            r.missing.push_back(f.name);
            continue;
        }
        if (!found->second.isBool()) {
            r.error = model::fill(translate("SceneFile", "%1 is neither true nor false."),
                                  {translate("SceneFile", f.said)});
            return r;
        }
        file.scene.*f.value = found->second.boolean() ? 1 : 0;
    }
    // Two fields in words: the light the graph shows with two sources, and the view.
    const struct
    {
        const char *name;
        const char *first, *second;
        bool *value;
    } choices[] = {
        {"light", "total", "partial", &file.scene.synolikofos},
        {"view", "zoom", "standard", &file.scene.zoom},
    };
    // The first word sets the flag: "total" makes synolikofos true and "partial" false; "zoom"
    // makes zoom true and "standard" false.
    for (const auto &c : choices) {
        const auto found = o.find(c.name);
        if (found == o.end()) {
            r.missing.push_back(c.name);
            continue;
        }
        const json::Value &v = found->second;
        if (!v.isString() || (v.string() != c.first && v.string() != c.second)) {
            r.error = model::fill(translate("SceneFile", "%1 is neither \"%2\" nor \"%3\"."),
                                  {fieldName(c.name), c.first, c.second});
            return r;
        }
        *c.value = v.string() == c.first;
    }
    // readTexts writes its error straight into r.error; a bad title stops the reading before the
    // note is read.
    if (!readTexts(o, "title", file.title, r.error) || !readTexts(o, "note", file.note, r.error))
        return r;
    // ok is set only here, after every field passed; missing may still list fields that took their
    // start values.
    r.file = std::move(file);
    r.ok = true;
    return r;
}

std::string writeSceneFile(const SceneFile &file)
{
    const SceneState &s = file.scene;
    // Fields go in a fixed order, light last and without the trailing comma each earlier member
    // carries, since JSON allows none after the last member.
    std::string out = "{\n";
    out += "  \"skiafoto\": " + json::quoted(kKind) + ",\n";
    out += "  \"version\": " + std::to_string(kSceneFileVersion) + ",\n";
    writeTexts(out, "title", file.title);
    writeTexts(out, "note", file.note);
    out += std::string("  \"view\": ") + (s.zoom ? "\"zoom\"" : "\"standard\"") + ",\n";
    for (const BarField &f : barFields())
        out += "  " + json::quoted(f.name) + ": " + std::to_string(s.*f.value) + ",\n";
    for (const BoxField &f : kBoxes)
        out += "  " + json::quoted(f.name) + ": " + (s.*f.value ? "true" : "false") + ",\n";
    out += std::string("  \"light\": ") + (s.synolikofos ? "\"total\"" : "\"partial\"") + "\n";
    return out + "}\n";
}

std::string inProgramLanguage(const std::map<std::string, std::string> &texts)
{
    //: The code of the program's language, as scene files name the language of a text.
    const std::string language = translate("SceneFile", "en");
    // Program's language, then English, then the text with no language; else the first by key
    // order, so {"el", "fr"} in an English program gives the Greek; an empty map gives an empty
    // string.
    for (const std::string &key : {language, std::string("en"), std::string()}) {
        const auto found = texts.find(key);
        if (found != texts.end())
            return found->second;
    }
    return texts.empty() ? std::string() : texts.begin()->second;
}

} // namespace handlers
