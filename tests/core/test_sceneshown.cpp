// SPDX-License-Identifier: GPL-3.0-or-later
// A scene as one value: read after a script of events, then shown on a program just started, it
// gives back every control's value and the drawings that CALCULATIONS (or ZOOM) draws on cleared
// windows for the scene the script left: nothing else of the program's state shows in them.
//
// Names in this file: none transliterated beyond the controls' names.
#include "fixture.h"
#include "scripts.h"

#include "handlers/apotelesma_events.h"
#include "handlers/scenestate.h"

#include <algorithm>
#include <sstream>

namespace {

using namespace coretest;

// The drawings as they stand on the four windows of the scenes, each operation in words: where it
// draws, in which colours, and its text. Not its line style and width: a surface keeps those
// from its drawing before (the graph's axes drawn after PARTIAL's dotted curves are dotted), and
// they are not part of a scene.
std::vector<std::string> drawings()
{
    std::vector<std::string> out;
    for (const model::Surface *s :
         {static_cast<const model::Surface *>(&forms::apotelesma()),
          static_cast<const model::Surface *>(forms::grafiki().eikona),
          static_cast<const model::Surface *>(&forms::linearsource()),
          static_cast<const model::Surface *>(&forms::diagrlinear())}) {
        for (const model::DrawOp &op : s->drawingAsItStands()) {
            std::ostringstream o;
            o.precision(17);
            o << op.kind << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
              << op.radius << ' ' << op.start << ' ' << op.end << ' ' << op.colour << ' '
              << op.fillColour << ' ' << op.filled << ' ' << op.text;
            out.push_back(o.str());
        }
        out.push_back("--");
    }
    return out;
}

Script script(const std::string &name, std::vector<Step> steps)
{
    steps.insert(steps.begin(), continueOn());
    return {name, std::move(steps)};
}

std::vector<Script> scripts()
{
    return {
        script("start", {}),
        script("a large source near the top", {dragToEnd(aktina, End::Max), arrows(ykentro, -1, 30)}),
        script("two coloured sources under Al Haytham, partial",
               {twoSources(), coloured(), alHaytham(), partial(), calculations()}),
        script("two overlapping sources", {twoSources(), dragToEnd(aktina, End::Max),
                                           arrows(ykentro2, -1, 40)}),
        script("zoom with the examined point moved",
               {twoSources(), zoom(), arrows(thesiy, 1, 7)}),
        script("the linear source pushed", {dragToEnd(thesiempodio, End::Min),
                                            arrows(diastasipigis, 1, 4)}),
    };
}

class SceneShown : public CoreTest, public ::testing::WithParamInterface<Script>
{
};

TEST_P(SceneShown, ShownOnAFreshStartItGivesBackTheValuesAndTheBuiltDrawings)
{
    for (const Step &step : GetParam().steps)
        step.act();
    const handlers::SceneState scene = handlers::currentScene();
    // What the scene looks like built whole on cleared windows, as CALCULATIONS or ZOOM builds it
    // after a moved control has cleared them.
    for (model::Surface *s : {static_cast<model::Surface *>(&forms::apotelesma()),
                              static_cast<model::Surface *>(forms::grafiki().eikona),
                              static_cast<model::Surface *>(&forms::linearsource()),
                              static_cast<model::Surface *>(&forms::diagrlinear())})
        s->cls();
    handlers::rebuild();
    const std::vector<std::string> built = drawings();
    ASSERT_EQ(handlers::currentScene(), scene);

    reset();
    forms::eisagogiki().Command1->press(); // CONTINUE
    handlers::showScene(scene);
    EXPECT_EQ(handlers::currentScene(), scene);
    const std::vector<std::string> shown = drawings();
    EXPECT_EQ(shown.size(), built.size());
    const auto differ = std::mismatch(shown.begin(), shown.end(), built.begin(), built.end());
    if (differ.first != shown.end() || differ.second != built.end())
        ADD_FAILURE() << "the drawings differ at operation " << differ.first - shown.begin()
                      << ": shown \"" << (differ.first != shown.end() ? *differ.first : "")
                      << "\", built \"" << (differ.second != built.end() ? *differ.second : "")
                      << "\"";
    const auto &a = forms::apotelesma();
    EXPECT_EQ(a.ykentro2->isVisible(), scene.piges2 != 0);
    EXPECT_EQ(a.thesiy->isVisible(), scene.zoom);
    EXPECT_EQ(forms::grafiki().isVisible(), !scene.zoom);
}

TEST_F(CoreTest, TheStartSceneIsTheSceneAtStart)
{
    forms::eisagogiki().Command1->press();
    EXPECT_EQ(handlers::currentScene(), handlers::SceneState {});
}

INSTANTIATE_TEST_SUITE_P(Core, SceneShown, ::testing::ValuesIn(scripts()),
                         [](const auto &info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
