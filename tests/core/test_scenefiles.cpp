// SPDX-License-Identifier: GPL-3.0-or-later
// Scene files, lessons and undo on the core alone: a file is read whole or refused with one line
// and changes nothing; every lesson opens and saves back to the same bytes (what its note claims
// is checked in test_lessonnotes.cpp); and undo and redo over a random walk of the user's events
// give back every earlier scene exactly.
//
// Names in this file (transliterated Greek): the scene's fields are the controls they keep:
//   aktina (radius), xkentro, ykentro, ykentro2 (the sources' places), megethos (the obstacle),
//   thesiy (the examined point), piges2 (TWO sources), xromata (colored), xaitham (Al Haytham),
//   synolikofos (TOTAL LIGHT); thesiothoni, thesiempodio, diastasiemp, diastasipigis (the
//   linear source's bars);  apotelesma, linearsource: the two scenes' windows.
#include "fixture.h"

#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/readout.h"
#include "handlers/scenefile.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/places.h"
#include "kernel/tangents.h"
#include "kernel/zones.h"

#include <algorithm>
#include <random>

namespace {

using namespace handlers;
using coretest::CoreTest;
using forms::FormId;

// The start scene's file with one field's text put in place of its own.
std::string startWith(const std::string &field, const std::string &text)
{
    std::string file = writeSceneFile({});
    const std::string key = "\"" + field + "\": ";
    const std::size_t at = file.find(key);
    if (at == std::string::npos)
        return file;
    const std::size_t from = at + key.size();
    const std::size_t to = file.find_first_of(",\n", from);
    return file.replace(from, to - from, text);
}

std::string without(const std::string &field)
{
    std::string file = writeSceneFile({});
    const std::size_t at = file.find("  \"" + field + "\"");
    return file.erase(at, file.find('\n', at) + 1 - at);
}

TEST(SceneFiles, ABadFileIsRefusedWithOneLineThatSaysWhy)
{
    struct Row
    {
        const char *what;
        std::string text;
        const char *saying;
    };
    const Row rows[] = {
        {"not JSON", "this is a letter, not a scene", "The file is not a scene: line 1, column 1"},
        {"cut short", writeSceneFile({}).substr(0, 60), "the text ends"},
        {"an empty file", "", "the text ends where a value was expected"},
        {"JSON but no scene", "[1, 2, 3]", "not a Skiafoto scene"},
        {"another program's JSON", "{\"skiafoto\": \"settings\", \"version\": 1}",
         "not a Skiafoto scene"},
        {"no version", startWith("version", "null"), "does not say its format's version"},
        {"a newer format", startWith("version", "2"),
         "newer Skiafoto (format 2; this one reads up to 1)"},
        {"a value beyond its bar", startWith("aktina", "101"),
         "the radius R is 101, beyond its bar's ends (5 to 100)."},
        {"a reversed bar's value beyond it", startWith("xkentro", "-31"),
         "the sources' horizontal position X is \u221231, beyond its bar's ends (\u221230 to 30)."},
        {"a fraction", startWith("megethos", "30.5"),
         "the obstacle's size is 30.5, not a whole number."},
        {"a number in words", startWith("thesiy", "\"100\""),
         "the examined point's height y is not a number."},
        {"a huge number", startWith("thesiy", "1e400"), "the number 1e400 is too large"},
        {"a check box as a number", startWith("piges2", "1"),
         "the check box \u201cTWO sources\u201d is neither true nor false."},
        {"an unknown view", startWith("view", "\"wide\""),
         "the view is neither \"zoom\" nor \"standard\"."},
        {"a title that is a number", startWith("version", "1, \"title\": 7"),
         "the title is not a text."},
        {"a name twice", startWith("version", "1, \"version\": 1"),
         "the name \"version\" comes twice in one object"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']'), "nested too deep"},
        {"a huge file", std::string(kSceneFileLargest + 1, ' '),
         "The file is too large for a scene"},
    };
    for (const Row &row : rows) {
        const SceneReading r = readSceneFile(row.text);
        EXPECT_FALSE(r.ok) << row.what;
        EXPECT_NE(r.error.find(row.saying), std::string::npos) << row.what << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << row.what;
    }
}

TEST(SceneFiles, AValueLeftOutTakesItsStartValueAndTheReadingSaysSo)
{
    SceneFile changed;
    changed.scene.aktina = 70;
    changed.scene.piges2 = 1;
    std::string text = writeSceneFile(changed);
    for (const char *field : {"megethos", "xaitham", "light"}) {
        const std::size_t at = text.find(std::string("  \"") + field + "\"");
        text.erase(at, text.find('\n', at) + 1 - at);
    }
    // The last field lost its comma's follower: the file stays JSON only with the comma gone.
    const std::size_t last = text.rfind(',');
    text.erase(last, 1);
    const SceneReading r = readSceneFile(text);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.missing, (std::vector<std::string> {"megethos", "xaitham", "light"}));
    SceneState expected;
    expected.aktina = 70;
    expected.piges2 = 1;
    EXPECT_EQ(r.file.scene, expected);
    EXPECT_TRUE(readSceneFile(without("aktina")).ok);
}

class Lessons : public coretest::ContinuedTest
{
protected:
    // Opens a lesson as the menu does; its scene as shown.
    static SceneState open(const Lesson &lesson)
    {
        history().show(lesson.file.scene);
        return currentScene();
    }

    static const Lesson &lesson(const std::string &prefix)
    {
        static const std::vector<Lesson> all = lessons();
        const auto found = std::find_if(all.begin(), all.end(), [&prefix](const Lesson &l) {
            return l.name.rfind(prefix, 0) == 0;
        });
        if (found == all.end()) {
            ADD_FAILURE() << "no lesson " << prefix;
            return all.front();
        }
        return *found;
    }

    static bool has(const kernel::Zones &zones, kernel::Zone zone)
    {
        return std::any_of(zones.begin(), zones.end(),
                           [zone](const kernel::ZoneInterval &z) { return z.zone == zone; });
    }
    static double widthOf(const kernel::Zones &zones, kernel::Zone zone)
    {
        double w = 0;
        for (const kernel::ZoneInterval &z : zones)
            if (z.zone == zone)
                w += z.to - z.from;
        return w;
    }
};

TEST_F(Lessons, TheBarsEndsAreTheWindowsBars)
{
    const auto &a = forms::apotelesma();
    const auto &l = forms::linearsource();
    const std::map<std::string, const model::ScrollBar *> bars
        = {{"aktina", a.aktina},           {"xkentro", a.xkentro},
           {"ykentro", a.ykentro},         {"ykentro2", a.ykentro2},
           {"megethos", a.megethos},       {"thesiy", a.thesiy},
           {"thesiothoni", l.thesiothoni}, {"thesiempodio", l.thesiempodio},
           {"diastasiemp", l.diastasiemp}, {"diastasipigis", l.diastasipigis}};
    ASSERT_EQ(barFields().size(), bars.size());
    const SceneState start;
    for (const BarField &f : barFields()) {
        const model::ScrollBar &bar = *bars.at(f.name);
        EXPECT_EQ(f.lowest, bar.range().lowest()) << f.name;
        EXPECT_EQ(f.highest, bar.range().highest()) << f.name;
        EXPECT_EQ(start.*f.value, bar.value()) << f.name << " starts where its bar starts";
    }
}

TEST_F(Lessons, EveryLessonOpensAndSavesBackToItsOwnBytesWithItsTextsInBothLanguages)
{
    ASSERT_GE(lessonFiles().size(), 6u);
    ASSERT_EQ(lessons().size(), lessonFiles().size()) << "every lesson file reads";
    for (const LessonFile &f : lessonFiles()) {
        SCOPED_TRACE(f.name);
        const SceneReading r = readSceneFile(f.text);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_TRUE(r.missing.empty());
        for (const auto *texts : {&r.file.title, &r.file.note}) {
            EXPECT_FALSE(texts->at("en").empty());
            EXPECT_FALSE(texts->at("el").empty());
        }
        // Shown as the menu shows it, the scene stands as the file keeps it: no overlap pushed
        // apart, no linear screen pushed along.
        EXPECT_EQ(open({f.name, r.file}), r.file.scene);
        SceneFile saved = r.file;
        saved.scene = currentScene();
        EXPECT_EQ(writeSceneFile(saved), f.text);
    }
}

TEST_F(Lessons, UndoAndRedoOverARandomWalkGiveBackEveryEarlierSceneExactly)
{
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    const std::vector<model::ScrollBar *> bars
        = {a.aktina, a.xkentro,     a.ykentro,      a.ykentro2,    a.megethos,
           a.thesiy, l.thesiothoni, l.thesiempodio, l.diastasiemp, l.diastasipigis};
    std::mt19937 random(20261213);
    const auto pick = [&random](int n) {
        return int(random() % unsigned(n));
    };
    std::vector<SceneState> seen = {currentScene()};
    for (int i = 0; i < 300; ++i) {
        model::ScrollBar &bar = *bars[std::size_t(pick(int(bars.size())))];
        switch (pick(9)) {
        case 0:
            bar.arrow(pick(2) ? 1 : -1);
            break;
        case 1:
            bar.page(pick(2) ? 1 : -1);
            break;
        case 2: { // a whole drag, through several values: one step
            const int to
                = bar.range().lowest() + pick(bar.range().highest() - bar.range().lowest() + 1);
            bar.drag((bar.value() + to) / 2);
            bar.drag(to);
            bar.release();
            break;
        }
        case 3:
            a.piges2->toggle();
            break;
        case 4:
            a.xromata->toggle();
            break;
        case 5:
            a.xaitham->toggle();
            break;
        case 6:
            (pick(2) ? a.synolikofos : a.epimerous)->choose();
            break;
        case 7:
            (forms::zoomflag == -1 ? a.Command3 : a.Command2)->press();
            break;
        default:
            a.Command4->press();
            break;
        }
        if (currentScene() != seen.back())
            seen.push_back(currentScene());
        ASSERT_EQ(history().steps().back(), seen.back()) << "step " << i;
    }
    ASSERT_EQ(history().steps(), seen);
    for (std::size_t k = seen.size() - 1; k-- > 0;) {
        ASSERT_TRUE(history().undo());
        ASSERT_EQ(currentScene(), seen[k]) << "undone to step " << k;
    }
    EXPECT_FALSE(history().undo());
    for (std::size_t k = 1; k < seen.size(); ++k) {
        ASSERT_TRUE(history().redo());
        ASSERT_EQ(currentScene(), seen[k]) << "redone to step " << k;
    }
    EXPECT_FALSE(history().redo());
    // A new step after an undo drops what could be redone.
    history().undo();
    a.aktina->arrow(a.aktina->value() == 100 ? -1 : 1);
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(history().steps().back(), currentScene());
    EXPECT_EQ(model::Surface::nonFiniteCount(), nonFiniteBefore);
}

TEST_F(Lessons, OpeningAndTheResetAreOneStepEach)
{
    forms::apotelesma().aktina->arrow(1);
    const SceneState moved = currentScene();
    const std::size_t before = history().steps().size();
    open(lesson("5-"));
    EXPECT_EQ(history().steps().size(), before + 1);
    history().show(SceneState {}); // the reset
    EXPECT_EQ(currentScene(), SceneState {});
    EXPECT_EQ(history().steps().size(), before + 2);
    ASSERT_TRUE(history().undo());
    EXPECT_EQ(currentScene(), lesson("5-").file.scene);
    ASSERT_TRUE(history().undo());
    EXPECT_EQ(currentScene(), moved);
}

TEST_F(Lessons, AFileOfOverlappingSourcesOrAScreenRightOfItsObstacleOpensAsTheUserWouldLeaveIt)
{
    SceneFile file;
    file.scene.piges2 = 1;
    file.scene.aktina = 60;
    file.scene.ykentro = 20;
    file.scene.ykentro2 = 60; // the second centre at 60 − 120 = −60: 80 apart, less than 2R
    file.scene.thesiothoni = 10;
    file.scene.thesiempodio = 40; // the screen right of the obstacle
    const SceneReading r = readSceneFile(writeSceneFile(file));
    ASSERT_TRUE(r.ok) << r.error;
    history().show(r.file.scene);
    const kernel::CylindricalScene shown = shownCylindricalScene();
    ASSERT_EQ(shown.sources.size(), 2u);
    EXPECT_GE(std::fabs(shown.sources[0].cy - shown.sources[1].cy), 2 * shown.r - 1e-9)
        << "pushed apart";
    const SceneState opened = currentScene();
    EXPECT_GT(opened.thesiothoni, opened.thesiempodio) << "the screen pushed left of the obstacle";
    // What stands is a scene in its own right: shown again, it stays as it is.
    history().show(opened);
    EXPECT_EQ(currentScene(), opened);
    EXPECT_EQ(model::Surface::nonFiniteCount(), nonFiniteBefore);
}

} // namespace
