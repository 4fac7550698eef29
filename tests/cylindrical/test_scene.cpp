// SPDX-License-Identifier: GPL-3.0-or-later
// The standard view built and redrawn: window places, the first disc, the sources' outlines and
// colours, the intensity grid, slabs, curves and printed values, the pushing apart of two
// overlapping sources, and a finite drawing for the controls at their ends in combination.
#include "cylindrical/scene.h"
#include "cylindrical/zoom.h"
#include "fixture.h"
#include "handlers/views.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/tangents.h"
#include "model/format.h"
#include "platform/format.h"
#include "support/recorded.h"

#include <cmath>

using platform::DrawOp;
using platform::RGB;
using testsupport::opsOf;
using testsupport::opsWhere;

namespace {

// Helpers that pick recorded drawing operations out of the three surfaces by kind, place and
// colour. Every comparison is exact, so an operation whose coordinate differs from the expected
// sum in its last bit is not picked.
class SceneTest : public testsupport::ProgramTest
{
protected:
    // Boxes on the result window that run from x = 200 + fromX to x = 350. For example, slabs(50)
    // picks the column from 250 to 350 and slabs(75) the band from 275 to 350.
    std::vector<DrawOp> slabs(double fromX) const
    {
        return opsWhere(forms::apotelesma(), [fromX](const DrawOp &op) {
            return op.kind == DrawOp::Box && op.x1 == 200 + fromX && op.x2 == 350;
        });
    }
    // Single points of one colour on the graph surface; each curve is drawn as such points, so
    // counting them counts one curve's samples.
    std::vector<DrawOp> pointsIn(platform::Colour c)
    {
        return opsWhere(
            eikona(), [c](const DrawOp &op) { return op.kind == DrawOp::PSet && op.colour == c; });
    }
    // The discs drawn at the first source's centre, in order.
    std::vector<DrawOp> circlesAt(double x, double y)
    {
        // Matches the centre exactly, so a disc drawn a rounding error away from (x, y) is not
        // found.
        return opsWhere(a(), [x, y](const DrawOp &op) {
            return op.kind == DrawOp::Circle && op.x1 == x && op.y1 == y;
        });
    }
};

// 200 × 22500 / 14400 = 312.5. The slab step kTop / 500 is 0.625, so 1000 steps down from kTop
// reach −312.5.
constexpr double kTop = 200 * (14400.0 + 8100) / 14400; // 312.5 on a 1920 × 1080 screen

// Scales a fraction to a colour channel and caps it. For example, 0.5 gives floor(127.5) = 127,
// and 1.2 gives 306, which is capped to 255.
int grey(double v)
{
    return std::min(255, int(std::floor(255 * v)));
}

} // namespace

// A single build on the 1920 × 1080 test screen gives each of the four windows a 960 × 540
// quarter.
TEST_F(SceneTest, BuildPlacesTheFourWindowsInTheirQuarters)
{
    handlers::ypologismoi();
    EXPECT_EQ(app::shown(forms::apotelesma()).frameGeometry(), QRect(0, 0, 960, 540));
    EXPECT_EQ(app::shown(forms::grafiki()).frameGeometry(), QRect(960, 0, 960, 540));
    EXPECT_EQ(app::shown(forms::linearsource()).frameGeometry(), QRect(0, 540, 960, 540));
    EXPECT_EQ(app::shown(forms::diagrlinear()).frameGeometry(), QRect(960, 540, 960, 540));
    for (const model::Form *f :
         std::initializer_list<const model::Form *> {&forms::apotelesma(), &forms::grafiki(),
                                                     &forms::linearsource(), &forms::diagrlinear()})
        EXPECT_TRUE(app::shown(*f).isVisible());
    // The left edge is −200 × 22500 / 8100 ≈ −555.56. The ratio of left to top is −14400 / 8100 =
    // −16/9, the same ratio as 960 / 540.
    EXPECT_NEAR(a().frame().left, -200 * (14400.0 + 8100) / 8100, 1e-9);
    EXPECT_NEAR(a().frame().top, kTop, 1e-9);
    // The examined point's bar stands at x = 350 in the window's units; the tolerance of one unit
    // absorbs pixel rounding.
    EXPECT_NEAR(model::controlLeft(*a().thesiy), 350, 1.0);
    EXPECT_EQ(a().Label3->caption(), "R=50");
    EXPECT_EQ(a().Label1->caption(), "Y = 0");
    EXPECT_FALSE(a().Label5->isVisible());
    EXPECT_FALSE(forms::linearsource().ops().empty());
    EXPECT_TRUE(messages.messages().empty());
}

// Ops are cleared between the three calls, so discs[0] is always the first disc drawn by the
// latest call.
TEST_F(SceneTest, FirstDiscIsUnfilledOnTheFirstBuildAndFilledLater)
{
    handlers::ypologismoi();
    auto discs = circlesAt(0, 0);
    ASSERT_FALSE(discs.empty());
    EXPECT_FALSE(discs[0].filled);
    EXPECT_EQ(discs[0].colour, RGB(220, 220, 220));
    clearAllOps();
    handlers::ypologismoi();
    discs = circlesAt(0, 0);
    EXPECT_TRUE(discs[0].filled);
    EXPECT_EQ(discs[0].fillColour, RGB(100, 100, 100));
    clearAllOps();
    cylindrical::allagi();
    discs = circlesAt(0, 0);
    EXPECT_TRUE(discs[0].filled);
    EXPECT_EQ(discs[0].fillColour, RGB(220, 220, 220));
    EXPECT_EQ(discs[0].colour, RGB(100, 100, 100));
}

// Each row sets the source count and colour flags. A plain single source draws one circle;
// colouring or a second source adds 100 circles each, so both together give 201.
TEST_F(SceneTest, OutlinesAndRaysTakeTheSourcesColours)
{
    struct Row
    {
        const char *name;
        int two, coloured;
        platform::Colour first, second;
        size_t circles;
    };
    const Row rows[] = {
        {"one, plain", 0, 0, RGB(0, 0, 0), 0, 1},
        {"one, coloured", 0, 1, RGB(255, 0, 0), 0, 101},
        {"two, plain", 1, 0, RGB(0, 0, 0), RGB(0, 0, 0), 101},
        {"two, coloured", 1, 1, RGB(255, 0, 0), RGB(0, 255, 0), 201},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The flags are set before the ops are cleared, so only the drawing made by allagi below
        // is counted.
        quietly(a().piges2, r.two);
        quietly(a().xromata, r.coloured);
        clearAllOps();
        cylindrical::allagi();
        EXPECT_EQ(opsOf(a(), DrawOp::Circle).size(), r.circles);
        // The screen line of each source's rays carries that source's colour.
        const auto screens = opsWhere(a(), [](const DrawOp &op) {
            // The vertical screen line at x = 200 spans y from −300 to 300. There is one for each
            // source's rays, in drawing order.
            return op.kind == DrawOp::Line && op.x1 == 200 && op.y1 == -300 && op.y2 == 300;
        });
        ASSERT_EQ(screens.size(), size_t(1 + r.two));
        EXPECT_EQ(screens[0].colour, r.first);
        if (r.two) {
            EXPECT_EQ(screens[1].colour, r.second);
        }
        // Lines with both ends on the radius-50 circle around the origin, within 1e-9. There are
        // 100 in every row, and the first of them takes the first source's colour.
        const auto chords = opsWhere(a(), [](const DrawOp &op) {
            return op.kind == DrawOp::Line && std::fabs(std::hypot(op.x1, op.y1) - 50) < 1e-9
                && std::fabs(std::hypot(op.x2, op.y2) - 50) < 1e-9;
        });
        EXPECT_EQ(chords.size(), 100u);
        EXPECT_EQ(chords.front().colour, r.first);
        EXPECT_EQ(a().foreColor(), RGB(0, 0, 0)); // every view procedure ends in black
    }
}

TEST_F(SceneTest, OneSourceSamplingGridSlabsAndPrintedValue)
{
    handlers::ypologismoi();
    // The columns at 250 and 277 each hold 1000 slabs, going down from kTop in steps of kTop /
    // 500.
    const auto first = slabs(50), second = slabs(77);
    ASSERT_EQ(first.size(), 1000u);
    ASSERT_EQ(second.size(), 1000u);
    EXPECT_DOUBLE_EQ(first.front().y1, kTop);
    EXPECT_DOUBLE_EQ(first.front().y2, kTop); // the first slab has zero height
    EXPECT_NEAR(first[1].y2 - first[1].y1, kTop / 500, 1e-9);
    EXPECT_GT(first.back().y1, -kTop);
    EXPECT_LT(first.back().y1, -kTop + kTop / 500 + 1e-9);

    // Slab 500 of the first column is expected to carry the grey of the value computed at y =
    // kTop, not at the slab's own height.
    const double F = kernel::kataskevi(0, 0, 50, 200, kTop, 100, 30).logos;
    EXPECT_EQ(first[500].colour, RGB(grey(F), grey(F), grey(F)));
    // In the second column, every slab carries the grey of the ratio of angles at its own top edge
    // y1.
    for (const DrawOp &s : second) {
        const double A = kernel::logosgonion(200, s.y1, 0, 0, 50, 100, 30);
        ASSERT_EQ(s.colour, RGB(grey(A), grey(A), grey(A))) << s.y1;
    }
    // The value printed at (200, 0) and the clearing box between the screen and the band.
    const auto texts = opsOf(a(), DrawOp::Print);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].x1, 200);
    EXPECT_DOUBLE_EQ(texts[0].y1, 0);
    // bottom = 312.5 − 1000 × 0.625 = −312.5. The text is drawn at (200, 0), but its number is the
    // value at this bottom height.
    const double bottom = kTop - 1000 * (kTop / 500);
    EXPECT_EQ(platform::textOf(texts[0]),
              platform::format(kernel::logosgonion(200, bottom, 0, 0, 50, 100, 30), "0.00"));
    // The last box is the clearing box. It spans x 202 to 275 across the full height from −350 to
    // 350, in the window's background colour.
    const DrawOp box = opsOf(a(), DrawOp::Box).back();
    EXPECT_DOUBLE_EQ(box.x1, 202);
    EXPECT_DOUBLE_EQ(box.y1, -350);
    EXPECT_DOUBLE_EQ(box.x2, 275);
    EXPECT_DOUBLE_EQ(box.y2, 350);
    EXPECT_EQ(box.colour, a().backColor());

    // The curves: relative photometric light in blue, the ratio of angles in white, the axis.
    const auto blue = pointsIn(RGB(0, 0, 255));
    ASSERT_EQ(blue.size(), 1000u);
    // Every 41st blue point is checked: its x coordinate is the relative photometric light at its
    // own height.
    for (size_t i = 0; i < blue.size(); i += 41)
        EXPECT_NEAR(blue[i].x1, kernel::relativePhotometric(200, blue[i].y1, 0, 0, 50, 100, 30),
                    1e-12)
            << blue[i].y1;
    EXPECT_EQ(pointsIn(RGB(255, 255, 255)).size(), 1000u);
    // The white ratio curve and the olive axis have 1000 points each; yellow appears only under Al
    // Haytham's method.
    EXPECT_EQ(pointsIn(RGB(155, 155, 0)).size(), 1000u);
    EXPECT_TRUE(pointsIn(RGB(255, 255, 0)).empty());
}

// With colour and Al Haytham's method on, the band from 275 to 350 is coloured in its red channel
// alone. That channel and the yellow curve's x both come from the ratio times the distance ratio,
// checked at every 37th sample.
TEST_F(SceneTest, BandColoursForRedAndForAlHaythamsMethod)
{
    quietly(a().xromata, 1);
    quietly(a().xaitham, 1);
    handlers::ypologismoi();
    const auto red = slabs(75);
    ASSERT_EQ(red.size(), 1000u);
    const auto yellow = pointsIn(RGB(255, 255, 0));
    ASSERT_EQ(yellow.size(), 1000u);
    for (size_t i = 0; i < red.size(); i += 37) {
        const double y = red[i].y1;
        const double a = kernel::ratioTimesDistanceRatio(200, y, 0, 0, 50, 100, 30);
        EXPECT_NEAR(yellow[i].x1, a, 1e-12);
        EXPECT_EQ(red[i].colour, RGB(grey(a), 0, 0)) << y;
    }
}

TEST_F(SceneTest, ZoomBuildPrintsItsOwnValueAtTheExaminedPoint)
{
    // The zoom build prints, at (200, py), the ratio of angles, and under Al Haytham's method
    // the ratio over the distance ratio: a number of its own, below the position handler's
    // ratio times the distance ratio away from the foot point.
    struct Row
    {
        const char *name;
        int two, haitham, py;
    };
    const Row rows[] = {{"one source", 0, 0, 120},
                        {"one source, Al Haytham", 0, 1, 120},
                        {"two sources", 1, 0, -70},
                        {"two sources, Al Haytham", 1, 1, 120}};
    // For two sources, the printed value is the mean of the value for the source at cy = 0 and the
    // one at cy = −100. The third row examines py = −70 rather than 120.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        quietly(a().piges2, r.two);
        quietly(a().xaitham, r.haitham);
        quietly(a().thesiy, r.py);
        clearAllOps();
        cylindrical::megenthysi();
        const double py = r.py;
        const auto value = [&](double cy) {
            return r.haitham ? kernel::ratioOverDistanceRatio(200, py, 0, cy, 50, 100, 30)
                             : kernel::logosgonion(200, py, 0, cy, 50, 100, 30);
        };
        const double v = r.two ? (value(0) + value(-100)) / 2 : value(0);
        const auto atPoint = opsWhere(a(), [&](const DrawOp &op) {
            return op.kind == DrawOp::Print && op.x1 == 200 && op.y1 == py;
        });
        ASSERT_EQ(atPoint.size(), 1u);
        EXPECT_EQ(platform::textOf(atPoint[0]), platform::format(v, "0.00"));
        // Under Al Haytham's method with one source, the zoom value must lie at least 0.05 below
        // the ratio times the distance ratio at the same point.
        if (r.haitham && !r.two) {
            EXPECT_LT(v, kernel::ratioTimesDistanceRatio(200, py, 0, 0, 50, 100, 30) - 0.05);
        }
    }
}

TEST_F(SceneTest, TwoSourcesPartialAndTotalLightCurvesAndRedGreenBand)
{
    quietly(a().piges2, 1);
    quietly(a().xromata, 1);
    handlers::ypologismoi();
    // With two sources and total light, there is no blue curve. The magenta curve's x is the mean
    // of both sources' relative photometric light, and the graph is left with draw style 2.
    EXPECT_TRUE(pointsIn(RGB(0, 0, 255)).empty());
    const auto total = pointsIn(RGB(255, 0, 255));
    ASSERT_EQ(total.size(), 1000u);
    EXPECT_EQ(eikona().drawStyle(), 2);
    const double y = total[300].y1;
    EXPECT_NEAR(total[300].x1,
                (kernel::relativePhotometric(200, y, 0, 0, 50, 100, 30)
                 + kernel::relativePhotometric(200, y, 0, -100, 50, 100, 30))
                    / 2,
                1e-12);
    const auto band = slabs(75);
    ASSERT_EQ(band.size(), 1000u);
    // The red channel comes from the source at y = 0 and the green channel from the one at y =
    // −100, both sampled at slab 700's top edge.
    const double A1 = kernel::logosgonion(200, band[700].y1, 0, 0, 50, 100, 30);
    const double A2 = kernel::logosgonion(200, band[700].y1, 0, -100, 50, 100, 30);
    EXPECT_EQ(band[700].colour, RGB(grey(A1), grey(A2), 0));
    // No clearing box with two sources; the value printed is (A1 at the bottom + A2 at 0)/2.
    EXPECT_EQ(opsOf(a(), DrawOp::Box).back().x1, 275);
    const double bottom = kTop - 1000 * (kTop / 500);
    const auto texts = opsOf(a(), DrawOp::Print);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(platform::textOf(texts[0]),
              platform::format((kernel::logosgonion(200, bottom, 0, 0, 50, 100, 30)
                                + kernel::logosgonion(200, 0, 0, -100, 50, 100, 30))
                                   / 2,
                               "0.00"));

    // Switching to partial light replaces the magenta total with a blue curve and a (25, 200, 180)
    // curve, one for each source.
    quietly(a().epimerous, true);
    clearAllOps();
    handlers::ypologismoi();
    EXPECT_TRUE(pointsIn(RGB(255, 0, 255)).empty());
    EXPECT_EQ(pointsIn(RGB(0, 0, 255)).size(), 1000u);
    EXPECT_EQ(pointsIn(RGB(25, 200, 180)).size(), 1000u);
}

TEST_F(SceneTest, OverlappingSourcesArePushedApartUntilTheyTouch)
{
    struct Row
    {
        const char *name;
        int R, y, y2bar;
        int yAfter, y2barAfter;
        const char *label1, *label5;
        double drawnY2;
    };
    // In the first row, the first source moves from y = 0 to y = 50. The second disc is drawn at
    // −50, which is 100 = 2R away, so the two touch.
    const Row rows[] = {
        // The first source moves above the second; its bar follows, nested.
        {"first moves up", 50, 0, 50, 50, 50, "yc = 50", "Yc2 =−50", -50},
        // Above the first its bar could not stand for it (110 + 120 > 100): it goes below.
        {"second below, as its bar cannot go above", 60, -10, 0, -10, -10, "Y = −10", "Yc2 =−130",
         -130},
        // The second moves above the first and its bar follows.
        {"second above, bar follows", 10, -50, -40, -50, -10, "Y = −50", "Yc2 =−30", -30},
        // The second moves below the first.
        {"second below", 30, 80, 100, 80, 80, "Y = 80", "Yc2 =20", 20},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Windows are unloaded and wired again for each row, so the values a previous row pushed
        // apart do not carry over.
        forms::unloadAll();
        app::wireForms();
        quietly(a().aktina, r.R);
        quietly(a().ykentro, r.y);
        quietly(a().ykentro2, r.y2bar);
        quietly(a().piges2, 1);
        a().Label1->setCaption("Y = " + model::format(r.y, "0"));
        clearAllOps();
        cylindrical::allagi();
        EXPECT_EQ(a().ykentro->value(), r.yAfter);
        EXPECT_EQ(a().ykentro2->value(), r.y2barAfter);
        EXPECT_EQ(a().Label1->caption(), r.label1);
        EXPECT_EQ(a().Label5->caption(), r.label5);
        // The last outline drawn: its second disc touches the first.
        const auto discs = opsWhere(a(), [&](const DrawOp &op) {
            // The (250, 250, 250) discs are the outlines; the last one drawn is the second
            // source's disc after the push.
            return op.kind == DrawOp::Circle && op.colour == RGB(250, 250, 250);
        });
        ASSERT_FALSE(discs.empty());
        EXPECT_DOUBLE_EQ(discs.back().y1, r.drawnY2);
        EXPECT_DOUBLE_EQ(std::fabs(discs.back().y1 - r.yAfter), 2.0 * r.R);
    }
}

TEST_F(SceneTest, ControlsAtTheirEndsInCombinationDrawFinitelyWithoutMessages)
{
    // There are 3 × 3 × 2 × 3 × 2 × 4 = 432 states. Bit 0 of flags sets both the second source and
    // partial light, and bit 1 sets both colour and Al Haytham's method.
    int states = 0;
    for (int R : {5, 100, 50})
        for (int x : {30, -30, 0})
            for (int y : {100, -100})
                for (int y2 : {100, -100, 0})
                    for (int m : {10, 100})
                        for (int flags = 0; flags < 4; ++flags) {
                            quietly(a().aktina, R);
                            quietly(a().xkentro, x);
                            quietly(a().ykentro, y);
                            quietly(a().ykentro2, y2);
                            quietly(a().megethos, m);
                            quietly(a().piges2, flags & 1);
                            quietly(a().xromata, (flags >> 1) & 1);
                            quietly(a().xaitham, (flags >> 1) & 1);
                            quietly(a().epimerous, bool(flags & 1));
                            clearAllOps();
                            // Odd states go through the calculation handler and even states
                            // through allagi, so both entry points meet every kind of combination.
                            if (states % 2)
                                handlers::ypologismoi();
                            else
                                cylindrical::allagi();
                            ++states;
                            // The check covers every coordinate recorded on the result window, the
                            // graph surface and the linear-source graph window. The failure
                            // message names the state so it can be reproduced.
                            for (const model::Surface *s :
                                 {static_cast<model::Surface *>(&a()), &eikona(),
                                  static_cast<model::Surface *>(&forms::grafiki())})
                                ASSERT_TRUE(testsupport::allFinite(*s))
                                    << "R " << R << " x " << x << " y " << y << " y2 " << y2
                                    << " m " << m << " flags " << flags;
                        }
    EXPECT_TRUE(messages.messages().empty());
    std::printf("cylindrical sources: %d states drawn\n", states);
}
