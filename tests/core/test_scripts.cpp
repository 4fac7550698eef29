// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts of user events run against the core alone, without a toolkit or a display: from
// CONTINUE on, every bar of the cylindrical sources to its two ends, two sources touching,
// overlapping and apart, colored, Al Haytham's method, PARTIAL and TOTAL LIGHT, ZOOM with the
// examined point moved, BACK, and the linear source's bars pushing its screen. After every step
// the drawings and the controls must show the state the controls hold (properties.h), nothing
// may be drawn at a coordinate that is not a number, and no message may reach the user.
#include "fixture.h"
#include "scripts.h"

#include <algorithm>
#include <vector>

namespace coretest {
namespace {

class EventScript : public CoreTest, public ::testing::WithParamInterface<Script>
{
protected:
    void run(const Script &script)
    {
        int radiusShown = 50;
        int radius = 50;
        for (const Step &step : script.steps) {
            // What each surface drew before the step: the step's operations follow.
            m_before.clear();
            if (forms::isLoaded(forms::FormId::diagrlinear))
                for (model::Surface *s : surfaces())
                    m_before.push_back(s->ops().size());
            step.act();
            auto &a = forms::apotelesma();
            // The radius label follows its bar in the standard view only.
            if (a.aktina->value() != radius && forms::zoomflag == 0)
                radiusShown = a.aktina->value();
            radius = a.aktina->value();
            check(step, radiusShown);
            if (HasFatalFailure())
                return;
        }
    }

    // The operations the surface recorded during the step.
    std::vector<DrawOp> drawnByTheStep(const model::Surface *surface) const
    {
        const auto all = surfaces();
        const size_t index = size_t(std::find(all.begin(), all.end(), surface) - all.begin());
        const auto &ops = surface->ops();
        const size_t from = index < m_before.size() ? m_before[index] : 0;
        return {ops.begin() + std::ptrdiff_t(from), ops.end()};
    }

    void check(const Step &step, int radiusShown)
    {
        SCOPED_TRACE("after " + step.what);
        for (model::Surface *s : surfaces())
            for (const DrawOp &op : s->ops())
                ASSERT_TRUE(finite(op)) << "an operation at a coordinate that is not a number";
        ASSERT_EQ(model::Surface::nonFiniteCount(), nonFiniteBefore);
        ASSERT_TRUE(notices.messages().empty()) << notices.messages().front();
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages.front();
        ASSERT_FALSE(model::programEnded());

        const std::string controls = controlViolations(radiusShown);
        ASSERT_TRUE(controls.empty()) << controls;

        std::string drawing;
        const State state = readState();
        SceneChecker checker(state, drawing);
        const auto scene = forms::apotelesma().drawingAsItStands();
        checker.scene(scene);
        checker.band(scene, step.drawn == Drawn::Build);
        checker.value(scene, step.drawn);
        checker.curves(drawnByTheStep(forms::grafiki().eikona), step.drawn == Drawn::Build);
        ASSERT_TRUE(drawing.empty()) << "the cylindrical sources: " << drawing;

        const std::string linear = linearViolations(forms::linearsource().drawingAsItStands(),
                                                    forms::diagrlinear().drawingAsItStands());
        ASSERT_TRUE(linear.empty()) << "the linear source: " << linear;
    }

    std::vector<size_t> m_before;
};

TEST_P(EventScript, DrawsWhatTheControlsHoldAfterEveryStep)
{
    run(GetParam());
}

std::vector<Script> barsToTheirEnds()
{
    std::vector<Script> scripts;
    for (const End end : {End::Min, End::Max}) {
        const std::string at = end == End::Min ? "Min" : "Max";
        for (const auto &bar : {aktina, xkentro, ykentro, megethos})
            scripts.push_back({std::string(bar.name) + "To" + at,
                               {continueOn(), dragToEnd(bar, end), calculations(), zoom()}});
        scripts.push_back(
            {"ykentro2To" + at,
             {continueOn(), twoSources(), dragToEnd(ykentro2, end), calculations(), zoom()}});
        scripts.push_back(
            {"thesiyTo" + at, {continueOn(), zoom(), dragToEnd(thesiy, end), back()}});
        for (const auto &bar : {thesiothoni, thesiempodio, diastasiemp, diastasipigis})
            scripts.push_back({std::string(bar.name) + "To" + at,
                               {continueOn(), dragToEnd(bar, end), calculations()}});
    }
    return scripts;
}

// Two sources of one radius: the second stands 2R below its bar's value. The bars are set while
// the second source is off; turning it on pushes an overlapping pair apart.
std::vector<Script> twoSourceCases()
{
    const auto pair = [](const std::string &name, int R, int y, int y2) {
        return Script {name,
                       {continueOn(), drag(aktina, R), drag(ykentro, y), twoSources(),
                        drag(ykentro2, y2), calculations(), partial(), total(), coloured(),
                        calculations(), zoom(), drag(thesiy, y), drag(thesiy, y2 - 2 * R), back()}};
    };
    const auto overlapOn = [](const std::string &name, int R, int y, int y2) {
        return Script {name,
                       {continueOn(), twoSources(), drag(aktina, R), drag(ykentro, y),
                        drag(ykentro2, y2), calculations(), partial(), alHaytham(), zoom(),
                        drag(ykentro, -y), drag(aktina, 100), back()}};
    };
    const auto overlapThenOn = [](const std::string &name, int R, int y, int y2) {
        return Script {name,
                       {continueOn(), drag(aktina, R), drag(ykentro, y), twoSources(), twoSources(),
                        drag(ykentro2, y2), twoSources(), calculations(), zoom(), back()}};
    };
    return {
        pair("Touching", 50, 0, 0),
        pair("Apart", 10, 0, -50),
        pair("ApartAtTheEnds", 5, 100, -100),
        overlapOn("OverlapSecondBarAboveFirst", 50, 0, 50),
        overlapOn("OverlapSecondGoesAbove", 20, -60, -30),
        overlapOn("OverlapNoRoomAboveSecondGoesBelow", 40, -10, -5),
        overlapOn("OverlapFirstHighSecondGoesBelow", 20, 60, 80),
        overlapOn("OverlapLargestSources", 100, 0, 100),
        overlapThenOn("OverlapBeforeTheSecondIsOn", 30, 20, 40),
    };
}

std::vector<Script> viewsAndOptions()
{
    return {
        {"Start", {continueOn()}},
        {"ColouredAlHaythamOneSource",
         {continueOn(), coloured(), calculations(), alHaytham(), calculations(), zoom(),
          drag(thesiy, -120), back(), coloured(), calculations()}},
        {"ColouredAlHaythamTwoSources",
         {continueOn(), twoSources(), coloured(), alHaytham(), calculations(), partial(),
          calculations(), total(), calculations(), zoom(), drag(thesiy, 0), drag(thesiy, 250),
          alHaytham(), drag(thesiy, -250), back()}},
        {"PartialAndTotal",
         {continueOn(), partial(), calculations(), total(), calculations(), twoSources(), partial(),
          total(), calculations(), twoSources(), calculations()}},
        {"ZoomExaminedPointMoved",
         {continueOn(), zoom(), drag(thesiy, -300), drag(thesiy, 17), arrows(thesiy, 1, 5),
          arrows(thesiy, -1, 3), drag(thesiy, 300), drag(aktina, 80), drag(megethos, 100),
          calculations(), drag(thesiy, 0), back(), calculations()}},
        {"ZoomWithTwoSourcesAndBack",
         {continueOn(), twoSources(), zoom(), drag(ykentro2, 80), drag(thesiy, -40), twoSources(),
          drag(thesiy, 40), calculations(), back(), zoom(), back()}},
        {"SceneFollowsADraggedThumb",
         {continueOn(),
          hold(ykentro, 60),
          hold(ykentro, -70),
          release(ykentro),
          twoSources(),
          hold(aktina, 20),
          release(aktina),
          hold(ykentro2, -50),
          hold(ykentro2, 30),
          release(ykentro2),
          zoom(),
          hold(thesiy, 90),
          hold(thesiy, -90),
          release(thesiy),
          hold(megethos, 70),
          release(megethos),
          back(),
          hold(thesiempodio, 40),
          hold(thesiempodio, 80),
          release(thesiempodio)}},
        {"ZoomThenBackRepeatedly", {continueOn(), zoom(), back(), zoom(), back(), zoom(), back()}},
        {"LargeSourceAtTheObstaclesLine",
         {continueOn(), drag(aktina, 100), drag(xkentro, 30), drag(megethos, 10), calculations(),
          zoom(), drag(thesiy, 0), drag(thesiy, -300), back()}},
    };
}

// The linear source's screen stays left of its obstacle: the obstacle moved onto the screen
// pushes it along, the screen moved onto the obstacle is held one unit left of it, and the
// obstacle stops at −99 so that the screen (whose bar ends at −100) still fits.
std::vector<Script> linearPushes()
{
    return {
        {"ObstaclePushesTheScreen",
         {continueOn(), drag(thesiempodio, 30), arrows(thesiempodio, -1, 20),
          drag(thesiempodio, 60), calculations()}},
        {"ObstacleToItsEndPushesTheScreenToItsEnd",
         {continueOn(), dragToEnd(thesiempodio, End::Min), arrows(thesiempodio, -1, 3),
          calculations(), drag(thesiempodio, 15)}},
        {"ScreenHeldLeftOfTheObstacle",
         {continueOn(), dragToEnd(thesiothoni, End::Max), arrows(thesiothoni, 1, 4),
          drag(thesiempodio, 1), dragToEnd(thesiothoni, End::Max)}},
        {"SourceAndObstacleSizes",
         {continueOn(), drag(diastasipigis, 10), drag(diastasiemp, 10), drag(diastasiemp, 30),
          drag(diastasipigis, 1), drag(thesiempodio, 99), drag(diastasiemp, 1)}},
    };
}

std::vector<Script> allScripts()
{
    std::vector<Script> all;
    for (auto part : {barsToTheirEnds(), twoSourceCases(), viewsAndOptions(), linearPushes()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Core, EventScript, ::testing::ValuesIn(allScripts()),
                         [](const ::testing::TestParamInfo<Script> &info) {
                             return info.param.name;
                         });

} // namespace
} // namespace coretest
