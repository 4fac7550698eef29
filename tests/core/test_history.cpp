// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, then a new change, on the core alone: whatever the change (a bar's step, a whole drag, a
// check box, an option, ZOOM, the linear source's bar, an opened scene, the reset, the undone
// step made again by hand), nothing is left to redo, and undo returns to the very scene before
// that change.
//
// Names in this file (transliterated Greek): the controls the changes move:
//   aktina (the sources' radius), megethos (the obstacle), thesiy (the examined point), piges2
//   (TWO sources), xaitham (Al Haytham), epimerous (PARTIAL), Command2 (ZOOM); thesiempodio and
//   thesiothoni (the linear obstacle's and screen's places); apotelesma, linearsource: the two
//   scenes' windows.
#include "fixture.h"

#include "handlers/history.h"
#include "handlers/scenestate.h"

#include <functional>
#include <ostream>
#include <string>

namespace handlers {

// A scene in a failure's message, by its fields.
void PrintTo(const SceneState &s, std::ostream *out)
{
    *out << "{aktina " << s.aktina << ", xkentro " << s.xkentro << ", ykentro " << s.ykentro
         << ", ykentro2 " << s.ykentro2 << ", megethos " << s.megethos << ", thesiy " << s.thesiy
         << ", piges2 " << s.piges2 << ", xromata " << s.xromata << ", xaitham " << s.xaitham
         << ", synolikofos " << s.synolikofos << ", zoom " << s.zoom << ", thesiothoni "
         << s.thesiothoni << ", thesiempodio " << s.thesiempodio << ", diastasiemp "
         << s.diastasiemp << ", diastasipigis " << s.diastasipigis << "}";
}

} // namespace handlers

namespace {

using namespace handlers;
using coretest::CoreTest;

using History = coretest::ContinuedTest;

TEST_F(History, AChangeAfterAnUndoLeavesNothingToRedoAndUndoesToTheSceneBeforeIt)
{
    struct Row
    {
        const char *name;
        std::function<void()> change;
    };
    const Row rows[] = {
        {"a bar's step", [] { forms::apotelesma().megethos->arrow(1); }},
        {"the undone step made again", [] { forms::apotelesma().aktina->arrow(1); }},
        {"a whole drag",
         [] {
             model::ScrollBar &bar = *forms::apotelesma().megethos;
             bar.drag(bar.value() + 5);
             bar.drag(bar.value() + 5);
             bar.release();
         }},
        {"TWO sources", [] { forms::apotelesma().piges2->toggle(); }},
        {"Al Haytham", [] { forms::apotelesma().xaitham->toggle(); }},
        {"PARTIAL", [] { forms::apotelesma().epimerous->choose(); }},
        {"ZOOM", [] { forms::apotelesma().Command2->press(); }},
        {"the examined point", [] { forms::apotelesma().thesiy->page(-1); }},
        {"the linear obstacle's bar", [] { forms::linearsource().thesiempodio->arrow(-1); }},
        {"the linear screen's bar dragged onto its obstacle, which pushes it back",
         [] {
             model::ScrollBar &bar = *forms::linearsource().thesiothoni;
             bar.drag(forms::linearsource().thesiempodio->value());
             bar.release();
         }},
        {"a scene opened",
         [] {
             SceneState opened;
             opened.aktina = 30;
             opened.piges2 = 1;
             history().show(opened);
         }},
        {"the reset", [] { history().show(SceneState {}); }},
    };
    for (const Row &row : rows) {
        for (const int undone : {1, 2}) {
            const std::string name = std::string(row.name) + " after " + std::to_string(undone)
                + (undone == 1 ? " undo" : " undos");
            // Not the start scene, so that the reset too is a change.
            SceneState first;
            first.thesiy = 80;
            history().show(first);
            history().restart();
            // Two steps of the radius, then back over `undone` of them.
            std::vector<SceneState> seen = {currentScene()};
            for (int k = 0; k < 2; ++k) {
                forms::apotelesma().aktina->arrow(1);
                seen.push_back(currentScene());
            }
            ASSERT_NE(seen[1], seen[0]) << name;
            for (int k = 0; k < undone; ++k)
                ASSERT_TRUE(history().undo()) << name;
            const SceneState before = currentScene();
            ASSERT_EQ(before, seen[std::size_t(2 - undone)]) << name;
            ASSERT_TRUE(history().canRedo()) << name;

            row.change();
            const SceneState changed = currentScene();
            ASSERT_NE(changed, before) << name << ": the change changes the scene";
            EXPECT_FALSE(history().canRedo()) << name << ": nothing to redo";
            EXPECT_FALSE(history().redo()) << name;
            EXPECT_EQ(currentScene(), changed) << name << ": redo changes nothing";

            ASSERT_TRUE(history().undo()) << name;
            EXPECT_EQ(currentScene(), before) << name << ": undo returns to the scene before";
            EXPECT_TRUE(history().canRedo()) << name;
            ASSERT_TRUE(history().redo()) << name;
            EXPECT_EQ(currentScene(), changed) << name << ": redo brings the change back";
            EXPECT_FALSE(history().canRedo()) << name;
            // And further back, the steps before the undone ones, and no more.
            ASSERT_TRUE(history().undo()) << name;
            for (std::size_t k = std::size_t(2 - undone); k-- > 0;) {
                ASSERT_TRUE(history().undo()) << name;
                EXPECT_EQ(currentScene(), seen[k]) << name << ": undone to step " << k;
            }
            EXPECT_FALSE(history().undo()) << name;
        }
    }
}

} // namespace
