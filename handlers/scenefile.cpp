// SPDX-License-Identifier: GPL-3.0-or-later
// Scene files.
//
// Names in this file (transliterated Greek): the scene's fields, as in scenefile.h.
#include "scenefile.h"

#include "json.h"

#include "model/desktop.h"
#include "model/format.h"

#include <cmath>

namespace handlers {

namespace {

using model::translate;

// What a scene file says it is.
constexpr const char *kKind = "skiafoto-scene";

// The cylindrical scene's check boxes, kept as 0 or 1 and written true or false.
struct BoxField
{
    const char *name;
    int SceneState::*value;
};
const BoxField kBoxes[] = {
    {"piges2", &SceneState::piges2},
    {"xromata", &SceneState::xromata},
    {"xaitham", &SceneState::xaitham},
};

// A title or a note: a string, or an object of strings by language.
bool readTexts(const json::Object &root, const char *name, std::map<std::string, std::string> &to,
               std::string &error)
{
    const auto found = root.find(name);
    if (found == root.end() || std::holds_alternative<std::nullptr_t>(found->second.v))
        return true;
    if (found->second.isString()) {
        to[""] = found->second.string();
        return true;
    }
    if (found->second.isObject()) {
        for (const auto &[language, text] : found->second.object()) {
            if (!text.isString()) {
                error = model::fill(translate("SceneFile",
                                              "\"%1\" holds a text in each language: "
                                              "\"%2\" is not a text."),
                                    {name, language});
                return false;
            }
            to[language] = text.string();
        }
        return true;
    }
    error = model::fill(translate("SceneFile", "\"%1\" is not a text."), {name});
    return false;
}

void writeTexts(std::string &out, const char *name, const std::map<std::string, std::string> &texts)
{
    if (texts.empty())
        return;
    out += "  " + json::quoted(name) + ": ";
    if (texts.size() == 1 && texts.begin()->first.empty()) {
        out += json::quoted(texts.begin()->second) + ",\n";
        return;
    }
    out += "{";
    bool first = true;
    for (const auto &[language, text] : texts) {
        out += (first ? "\n    " : ",\n    ") + json::quoted(language) + ": " + json::quoted(text);
        first = false;
    }
    out += "\n  },\n";
}

} // namespace

const std::vector<BarField> &barFields()
{
    static const std::vector<BarField> fields = {
        {"aktina", &SceneState::aktina, 5, 100},
        {"xkentro", &SceneState::xkentro, -30, 30},
        {"ykentro", &SceneState::ykentro, -100, 100},
        {"ykentro2", &SceneState::ykentro2, -100, 100},
        {"megethos", &SceneState::megethos, 10, 100},
        {"thesiy", &SceneState::thesiy, -300, 300},
        {"thesiothoni", &SceneState::thesiothoni, 1, 100},
        {"thesiempodio", &SceneState::thesiempodio, 1, 100},
        {"diastasiemp", &SceneState::diastasiemp, 1, 30},
        {"diastasipigis", &SceneState::diastasipigis, 1, 30},
    };
    return fields;
}

std::string sizeRefusal(std::size_t bytes)
{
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
    r.error = sizeRefusal(text.size());
    if (!r.error.empty())
        return r;
    json::Value root;
    std::string why;
    if (!json::parse(text, root, why)) {
        r.error = model::fill(translate("SceneFile", "The file is not a scene: %1."), {why});
        return r;
    }
    if (!root.isObject() || !root.object().count("skiafoto")
        || !root.object().at("skiafoto").isString()
        || root.object().at("skiafoto").string() != kKind) {
        r.error = translate("SceneFile", "The file is not a Skiafoto scene.");
        return r;
    }
    const json::Object &o = root.object();
    const auto version = o.find("version");
    if (version == o.end() || !version->second.isNumber()
        || version->second.number() != std::floor(version->second.number())
        || version->second.number() < 1) {
        r.error = translate("SceneFile", "The scene does not say its format's version.");
        return r;
    }
    if (version->second.number() > kSceneFileVersion) {
        r.error = model::fill(
            translate("SceneFile",
                      "The scene was saved by a newer Skiafoto (format %1; this "
                      "one reads up to %2): open it there, or update Skiafoto."),
            {model::format(version->second.number(), "0"), std::to_string(kSceneFileVersion)});
        return r;
    }
    SceneFile file;
    for (const BarField &f : barFields()) {
        const auto found = o.find(f.name);
        if (found == o.end()) {
            r.missing.push_back(f.name);
            continue;
        }
        const json::Value &v = found->second;
        if (!v.isNumber() || v.number() != std::floor(v.number())) {
            r.error
                = model::fill(translate("SceneFile", "\"%1\" is not a whole number."), {f.name});
            return r;
        }
        if (v.number() < f.lowest || v.number() > f.highest) {
            r.error = model::fill(
                translate("SceneFile", "\"%1\" is %2, beyond its bar's ends (%3 to %4)."),
                {f.name, model::format(v.number(), "0"), model::format(f.lowest, "0"),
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
            r.error = model::fill(translate("SceneFile", "\"%1\" is neither true nor false."),
                                  {f.name});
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
    for (const auto &c : choices) {
        const auto found = o.find(c.name);
        if (found == o.end()) {
            r.missing.push_back(c.name);
            continue;
        }
        const json::Value &v = found->second;
        if (!v.isString() || (v.string() != c.first && v.string() != c.second)) {
            r.error = model::fill(translate("SceneFile", "\"%1\" is neither \"%2\" nor \"%3\"."),
                                  {c.name, c.first, c.second});
            return r;
        }
        *c.value = v.string() == c.first;
    }
    if (!readTexts(o, "title", file.title, r.error) || !readTexts(o, "note", file.note, r.error))
        return r;
    r.file = std::move(file);
    r.ok = true;
    return r;
}

std::string writeSceneFile(const SceneFile &file)
{
    const SceneState &s = file.scene;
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
    for (const std::string &key : {language, std::string("en"), std::string()}) {
        const auto found = texts.find(key);
        if (found != texts.end())
            return found->second;
    }
    return texts.empty() ? std::string() : texts.begin()->second;
}

} // namespace handlers
