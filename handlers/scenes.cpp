// SPDX-License-Identifier: GPL-3.0-or-later
// The scenes the user keeps and replays.
//
// Names in this file (transliterated Greek): apotelesma, linearsource: the two scenes' windows.
#include "scenes.h"

#include "history.h"

#include "forms/forms.h"
#include "model/desktop.h"
#include "model/format.h"

#include <algorithm>
#include <vector>

namespace handlers {

namespace {

// The title and note of the scene opened last, and that scene as it was shown: they describe
// that scene, so a save keeps them only while the scene stands as it did (undone back to it
// counts), and leaves them out after any change, where they would tell a note that no longer
// fits.
SceneFile g_opened;
SceneState g_openedAs;

std::string titleAndNote(const SceneFile &file)
{
    const std::string title = inProgramLanguage(file.title);
    const std::string note = inProgramLanguage(file.note);
    return note.empty() ? title : title.empty() ? note : title + "\n\n" + note;
}

// The values a file left out, as the user knows them, in one sentence.
std::string leftOut(const std::vector<std::string> &fields)
{
    std::vector<std::string> names;
    for (const std::string &field : fields)
        names.push_back(fieldName(field));
    if (names.size() == 1)
        return model::fill(
            model::translate("Scenes", "The scene leaves out %1: it takes its start value."),
            {names.front()});
    const std::string last = names.back();
    names.pop_back();
    return model::fill(
        model::translate("Scenes", "The scene leaves out %1 and %2: they take their start values."),
        {model::joined(names, ", "), last});
}

void show(const SceneFile &file)
{
    history().show(file.scene);
    g_opened = file;
    g_openedAs = currentScene();
}

} // namespace

bool scenesShown()
{
    return !model::programEnded() && forms::isLoaded(forms::FormId::apotelesma)
        && forms::isLoaded(forms::FormId::linearsource) && forms::apotelesma().isVisible();
}

Opening openSceneText(std::string_view text, std::size_t bytes)
{
    Opening o;
    if (!scenesShown())
        return o;
    o.error = sizeRefusal(std::max(bytes, text.size()));
    if (!o.error.empty())
        return o;
    const SceneReading r = readSceneFile(text);
    if (!r.ok) {
        o.error = r.error;
        return o;
    }
    show(r.file);
    if (!r.missing.empty())
        o.missing = leftOut(r.missing);
    o.said = titleAndNote(r.file);
    return o;
}

bool openLesson(std::size_t index)
{
    const std::vector<Lesson> all = lessons();
    if (!scenesShown() || index >= all.size())
        return false;
    show(all[index].file);
    return true;
}

std::string sceneText()
{
    if (!scenesShown())
        return {};
    SceneFile file;
    file.scene = currentScene();
    if (file.scene == g_openedAs) {
        file.title = g_opened.title;
        file.note = g_opened.note;
    }
    return writeSceneFile(file);
}

void resetScene()
{
    if (!scenesShown())
        return;
    show({});
}

} // namespace handlers
