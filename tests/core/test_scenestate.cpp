// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as the core holds it after a script of user events: the controls' values are those
// the script set, but where two sources would overlap, pushed apart until they touch, and where
// the linear source's screen would stand on or right of its obstacle, held one unit left of it.
// The expected values are worked out by hand for each row.
#include "fixture.h"
#include "scripts.h"

#include "cylindrical/scene_parts.h"
#include "model/desktop.h"

#include <ostream>
#include <vector>

namespace coretest {
namespace {

/// The cylindrical sources' controls, as they start unless a row says otherwise.
struct Cylindrical
{
    int aktina = 50, xkentro = 0, ykentro = 0, ykentro2 = 0, megethos = 30, thesiy = 100;
    bool two = false, coloured = false, haitham = false, partial = false, zoom = false;
};

/// The linear source's bars, as they start unless a row says otherwise.
struct Linear
{
    int thesiothoni = 30, thesiempodio = 15, diastasiemp = 10, diastasipigis = 15;
};

struct Row
{
    std::string name;
    std::vector<Step> steps;
    Cylindrical cylindrical;
    Linear linear;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class SceneState : public CoreTest, public ::testing::WithParamInterface<Row>
{
};

TEST_P(SceneState, ControlsHoldWhatTheScriptSetCorrected)
{
    const Row &row = GetParam();
    for (const Step &step : row.steps)
        step.act();

    const Cylindrical &c = row.cylindrical;
    auto &a = forms::apotelesma();
    EXPECT_EQ(a.aktina->value(), c.aktina);
    EXPECT_EQ(a.xkentro->value(), c.xkentro);
    EXPECT_EQ(a.ykentro->value(), c.ykentro);
    EXPECT_EQ(a.ykentro2->value(), c.ykentro2);
    EXPECT_EQ(a.megethos->value(), c.megethos);
    EXPECT_EQ(a.thesiy->value(), c.thesiy);
    EXPECT_EQ(a.piges2->value(), c.two ? 1 : 0);
    EXPECT_EQ(a.xromata->value(), c.coloured ? 1 : 0);
    EXPECT_EQ(a.xaitham->value(), c.haitham ? 1 : 0);
    EXPECT_EQ(a.epimerous->value(), c.partial);
    EXPECT_EQ(a.synolikofos->value(), !c.partial);
    EXPECT_EQ(forms::zoomflag, c.zoom ? -1 : 0);
    // The zoom view fills the screen; the standard view is its top-left quarter.
    const double share = c.zoom ? 1 : 0.5;
    EXPECT_DOUBLE_EQ(a.widthTw(), share * model::screenWidth());
    EXPECT_DOUBLE_EQ(a.heightTw(), share * model::screenHeight());

    // The scene the procedures read: the second source 2R below its bar's value.
    const cylindrical::Scene s = cylindrical::readScene();
    EXPECT_EQ(s.R, c.aktina);
    EXPECT_EQ(s.x, c.xkentro);
    EXPECT_EQ(s.y, c.ykentro);
    EXPECT_EQ(s.x2, c.xkentro);
    EXPECT_EQ(s.y2, c.ykentro2 - 2 * c.aktina);
    EXPECT_EQ(s.m, c.megethos);
    EXPECT_EQ(s.py, c.thesiy);
    EXPECT_EQ(s.two, c.two);
    EXPECT_EQ(s.coloured, c.coloured);
    // What the zoom view draws and the readout tells is that scene: nothing is left to move.
    const cylindrical::Scene shown = cylindrical::shownScene();
    EXPECT_EQ(shown.y, s.y);
    EXPECT_EQ(shown.y2, s.y2);

    const Linear &l = row.linear;
    auto &ls = forms::linearsource();
    EXPECT_EQ(ls.thesiothoni->value(), l.thesiothoni);
    EXPECT_EQ(ls.thesiempodio->value(), l.thesiempodio);
    EXPECT_EQ(ls.diastasiemp->value(), l.diastasiemp);
    EXPECT_EQ(ls.diastasipigis->value(), l.diastasipigis);

    EXPECT_FALSE(model::programEnded());
    EXPECT_TRUE(notices.messages().empty());
}

std::vector<Row> rows()
{
    const Step start = continueOn();
    const Step on = twoSources();
    return {
        {"Start", {start}, {}, {}},
        {"BarsAtTheirMinEnds",
         {start, dragToEnd(aktina, End::Min), dragToEnd(xkentro, End::Min),
          dragToEnd(ykentro, End::Min), dragToEnd(megethos, End::Min)},
         {.aktina = 5, .xkentro = 30, .ykentro = 100, .megethos = 10},
         {}},
        {"BarsAtTheirMaxEnds",
         {start, dragToEnd(aktina, End::Max), dragToEnd(xkentro, End::Max),
          dragToEnd(ykentro, End::Max), dragToEnd(megethos, End::Max)},
         {.aktina = 100, .xkentro = -30, .ykentro = -100, .megethos = 100},
         {}},
        // Centres 0 and −100, radius 50.
        {"TwoSourcesTouching", {start, on}, {.two = true}, {}},
        // Centres 0 and −70, radius 10.
        {"TwoSourcesApart",
         {start, on, drag(aktina, 10), drag(ykentro2, -50)},
         {.aktina = 10, .ykentro2 = -50, .two = true},
         {}},
        // The second at −50 overlaps the first at 0; its bar is above 0 and the first cannot
        // stand 2R below 0: the first moves up onto it, to 50.
        {"OverlapTheFirstMovesOntoTheSecond",
         {start, on, drag(ykentro2, 50)},
         {.ykentro = 50, .ykentro2 = 50, .two = true},
         {}},
        // The first moved to −60 overlaps the second at −40 (radius 20); the second's bar is at 0
        // and there is room above: the second goes to −20, its bar to 20.
        {"OverlapTheSecondGoesAbove",
         {start, on, drag(aktina, 20), drag(ykentro, -60)},
         {.aktina = 20, .ykentro = -60, .ykentro2 = 20, .two = true},
         {}},
        // The first moved to −10 overlaps the second at −80 (radius 40); above it there is no
        // room (−10 + 4·40 > 100): the second goes to −90, its bar to −10.
        {"OverlapNoRoomAboveTheSecondGoesBelow",
         {start, on, drag(aktina, 40), drag(ykentro, -10)},
         {.aktina = 40, .ykentro = -10, .ykentro2 = -10, .two = true},
         {}},
        // The second moved to 40 overlaps the first at 60 (radius 20); the first stands high
        // enough to have the second 2R below it: the second goes to 20, its bar to 60.
        {"OverlapTheSecondGoesBelowAHighFirst",
         {start, on, drag(aktina, 20), drag(ykentro, 60), drag(ykentro2, 80)},
         {.aktina = 20, .ykentro = 60, .ykentro2 = 60, .two = true},
         {}},
        // Radius 100: the second moved to −100 overlaps the first at 0; the first moves to 100.
        {"OverlapLargestSources",
         {start, on, drag(aktina, 100), dragToEnd(ykentro2, End::Min)},
         {.aktina = 100, .ykentro = 100, .ykentro2 = 100, .two = true},
         {}},
        // Turned on again over an overlap made while it was off: the second (bar 0, centre −60)
        // overlaps the first at −40 (radius 30) and goes above it, to 20, its bar to 80.
        {"OverlapMadeWhileOffIsPushedApartWhenOn",
         {start, on, on, drag(aktina, 30), drag(ykentro, -40), on},
         {.aktina = 30, .ykentro = -40, .ykentro2 = 80, .two = true},
         {}},
        {"ColouredAlHaythamPartial",
         {start, coloured(), alHaytham(), partial()},
         {.coloured = true, .haitham = true, .partial = true},
         {}},
        {"PartialThenTotal", {start, on, partial(), total(), calculations()}, {.two = true}, {}},
        {"ZoomWithTheExaminedPointMoved",
         {start, zoom(), drag(thesiy, 17), arrows(thesiy, 1, 3)},
         {.thesiy = 20, .zoom = true},
         {}},
        {"ZoomAndBack",
         {start, zoom(), drag(thesiy, -300), drag(aktina, 70), back()},
         {.aktina = 70, .thesiy = -300},
         {}},
        // The obstacle at −40 pushes the screen from −30 to −41.
        {"ObstaclePushesTheScreen",
         {start, drag(thesiempodio, 40)},
         {},
         {.thesiothoni = 41, .thesiempodio = 40}},
        // Twenty steps of the obstacle to −35 push the screen to −36; moved back, the obstacle
        // leaves the screen where it is.
        {"ObstacleStepsPushTheScreen",
         {start, arrows(thesiempodio, -1, 20), drag(thesiempodio, 10)},
         {},
         {.thesiothoni = 36, .thesiempodio = 10}},
        // The obstacle at its end, −100, is held at −99; the screen goes to −100.
        {"ObstacleAtItsEndIsHeld",
         {start, dragToEnd(thesiempodio, End::Min)},
         {},
         {.thesiothoni = 100, .thesiempodio = 99}},
        // The screen moved onto the obstacle at −15 is held at −16.
        {"ScreenHeldLeftOfTheObstacle",
         {start, dragToEnd(thesiothoni, End::Max)},
         {},
         {.thesiothoni = 16}},
        {"SizesAtTheirEnds",
         {start, dragToEnd(diastasiemp, End::Min), dragToEnd(diastasipigis, End::Max)},
         {},
         {.diastasiemp = 30, .diastasipigis = 1}},
    };
}

INSTANTIATE_TEST_SUITE_P(Core, SceneState, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row> &info) { return info.param.name; });

class Ending : public CoreTest
{
};

TEST_F(Ending, EndClosesEveryWindowOnce)
{
    forms::eisagogiki().Command1->press();
    EXPECT_FALSE(model::programEnded());
    forms::apotelesma().Command1->press();
    EXPECT_TRUE(model::programEnded());
    EXPECT_EQ(desktop.closed, 1);
}

} // namespace
} // namespace coretest
