// SPDX-License-Identifier: GPL-3.0-or-later
// Every state the controls can reach, on a grid: each bar at its two ends and an inner value, in
// combination, with every check box and option on and off, in both views, through the real
// handlers; and the linear source's four bars each through its whole range. Nothing may fail,
// show a message, draw at a coordinate that is not a number, or leave a label telling another
// value than its bar.
#include "../cylindrical/fixture.h"
#include "app/apotelesma_events.h"
#include "app/eisagogiki.h"
#include "invariants.h"
#include "linear/linearsource.h"

#include <cstdio>

namespace {

class SweepTest : public testsupport::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::Surface::setRecordingByDefault(false); // counted, not recorded: faster
        app::eisagogiki_Command1_Click();
    }
    void check(const char *where, const std::string &state)
    {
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
                            const int flags = (combination * 5 + k) % 16;
                            quietly(f.aktina, R);
                            model.radiusShown = R;
                            f.Label3->setCaption("R=" + platform::format(R, "0"));
                            quietly(f.xkentro, x);
                            f.Label2->setCaption("X=" + platform::format(x, "0"));
                            quietly(f.ykentro, y);
                            f.Label1->setCaption("Y=" + platform::format(y, "0"));
                            quietly(f.ykentro2, y2);
                            f.Label5->setCaption("Yc = " + platform::format(y2, "0"));
                            quietly(f.megethos, m);
                            if (f.piges2->value() != (flags & 1))
                                f.piges2->click(); // shows or hides the second bar, redraws
                            quietly(f.xromata, (flags >> 1) & 1);
                            quietly(f.xaitham, (flags >> 2) & 1);
                            quietly(f.epimerous, bool(flags & 8));
                            quietly(f.synolikofos, !(flags & 8));
                            const std::string state = "R " + std::to_string(R) + " x "
                                + std::to_string(x) + " y " + std::to_string(y) + " y2 "
                                + std::to_string(y2) + " m " + std::to_string(m) + " flags "
                                + std::to_string(flags);

                            app::Command4_Click(); // CALCULATIONS: the standard view built
                            check("standard build", state);
                            app::megethos_Change(); // a redraw
                            check("standard redraw", state);
                            app::Command2_Click(); // ZOOM: the zoom view built
                            check("zoom build", state);
                            app::xaitham_Click(); // a redraw in the zoom view
                            check("zoom redraw", state);
                            for (int py : {-300, 300, 17}) {
                                quietly(f.thesiy, py);
                                app::thesiy_Change();
                                check("examined point moved", state + " py " + std::to_string(py));
                            }
                            app::Command3_Click(); // BACK
                            check("back", state);
                            states += 7;
                        }
    std::printf("cylindrical sources: %d states tried\n", states);
}

TEST_F(SweepTest, LinearSourceBarsThroughTheirWholeRanges)
{
    auto &l = forms::linearsource();
    platform::ScrollBar *bars[] = {l.thesiothoni, l.thesiempodio, l.diastasiemp, l.diastasipigis};
    const int starts[] = {30, 15, 10, 15};
    int states = 0;
    for (int moving = 0; moving < 4; ++moving) {
        platform::ScrollBar *bar = bars[moving];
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
