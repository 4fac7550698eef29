// SPDX-License-Identifier: GPL-3.0-or-later
// Every state the controls can reach, on a grid: each bar at its two ends and an inner value, in
// combination, with every check box and option on and off, in both views, through the real
// handlers, each control set through its own change so that its handler runs as the user's
// would; and the linear source's four bars each through its whole range. Nothing may fail, show
// a message, draw at a coordinate that is not a number, leave a label telling another value than
// its bar, or draw what the sources that are on do not give.
#include "../cylindrical/fixture.h"
#include "handlers/apotelesma_events.h"
#include "handlers/eisagogiki.h"
#include "support/drawing_checks.h"
#include "invariants.h"
#include "linear/linearsource.h"

#include <cstdio>

namespace {

class SweepTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        clearAllOps();
    }
    void check(const char *where, const std::string &state,
               testsupport::Drawn drawn = testsupport::Drawn::Redraw)
    {
        const std::string wrong = testsupport::drawingViolations(drawn);
        ASSERT_TRUE(wrong.empty()) << where << ": " << state << ": " << wrong;
        ASSERT_EQ(platform::Surface::nonFiniteCount(), nonFiniteBefore) << where << ": " << state;
        ASSERT_TRUE(messages.messages().empty())
            << where << ": " << state << ": " << messages.messages().front();
        const std::string broken = testsupport::violations(model);
        ASSERT_TRUE(broken.empty()) << where << ": " << state << ": " << broken;
    }

    testsupport::LabelModel model;
    quint64 nonFiniteBefore = platform::Surface::nonFiniteCount();
};

} // namespace

TEST_F(SweepTest, CylindricalSourcesInBothViews)
{
    auto &f = a();
    int states = 0;
    int combination = 0;
    for (int R : {5, 100, 50})
        for (int x : {30, -30, 0})
            for (int y : {100, -100, 0})
                for (int y2 : {100, -100, 0})
                    for (int m : {10, 100})
                        for (int k = 0; k < 4; ++k, ++combination) {
                            // Each combination of the three check boxes and the option buttons
                            // comes round with every few combinations of the bars.
                            const int flags = (combination * 7) % 16;
                            // Through the real changes, in the standard view: the labels
                            // follow and two sources that overlap are pushed apart.
                            f.aktina->setValue(R);
                            model.radiusShown = R;
                            f.xkentro->setValue(x);
                            f.ykentro->setValue(y);
                            // TWO sources shows or hides the second bar and redraws.
                            if (f.piges2->value() != (flags & 1))
                                app::shown(f.piges2)->click();
                            f.ykentro2->setValue(y2);
                            f.megethos->setValue(m);
                            f.xromata->setValue((flags >> 1) & 1);
                            f.xaitham->setValue((flags >> 2) & 1);
                            if (flags & 8 ? !f.epimerous->value() : !f.synolikofos->value())
                                app::shown(flags & 8 ? f.epimerous : f.synolikofos)->click();
                            check("controls set", "");
                            const std::string state = "R " + std::to_string(R) + " x "
                                + std::to_string(x) + " y " + std::to_string(y) + " y2 "
                                + std::to_string(y2) + " m " + std::to_string(m) + " flags "
                                + std::to_string(flags);

                            handlers::Command4_Click(); // CALCULATIONS: the standard view built
                            check("standard build", state, testsupport::Drawn::Build);
                            handlers::megethos_Change(); // a redraw
                            check("standard redraw", state);
                            handlers::Command2_Click(); // ZOOM: the zoom view built
                            check("zoom build", state, testsupport::Drawn::Build);
                            handlers::xaitham_Click(); // a redraw in the zoom view
                            check("zoom redraw", state);
                            for (int py : {-300, 300, 17}) {
                                f.thesiy->setValue(py);
                                check("examined point moved", state + " py " + std::to_string(py),
                                      testsupport::Drawn::ExaminedPoint);
                            }
                            handlers::Command3_Click(); // BACK
                            check("back", state, testsupport::Drawn::Build);
                            states += 7;
                        }
    std::printf("cylindrical sources: %d states tried\n", states);
}

TEST_F(SweepTest, LinearSourceBarsThroughTheirWholeRanges)
{
    auto &l = forms::linearsource();
    model::ScrollBar *bars[] = {l.thesiothoni, l.thesiempodio, l.diastasiemp, l.diastasipigis};
    const int starts[] = {30, 15, 10, 15};
    int states = 0;
    for (int moving = 0; moving < 4; ++moving) {
        model::ScrollBar *bar = bars[moving];
        for (int others = 0; others < 27; ++others) {
            int code = others;
            for (int i = 0; i < 4; ++i) {
                if (i == moving)
                    continue;
                const int choice = code % 3;
                code /= 3;
                quietly(bars[i],
                        choice == 0       ? bars[i]->min()
                            : choice == 1 ? bars[i]->max()
                                          : starts[i]);
            }
            linear::grammikipigi();
            for (int v = bar->max(); v <= bar->min(); ++v) {
                bar->setValue(
                    v); // its change handler redraws, keeping the screen left of the obstacle
                ++states;
                check("linear source",
                      "bar " + std::to_string(moving) + " at " + std::to_string(v));
            }
        }
    }
    std::printf("linear source: %d states tried\n", states);
}
