// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-source scene: labels, layout, the edges of the full shadow, the screen kept left of
// the obstacle through its scroll bar's nested change, the diagram's marks and curve, and a
// finite drawing at every position of the four bars.
#include "app/shown.h"
#include "app/wiring.h"
#include "forms/forms.h"
#include "linear/diagram.h"
#include "linear/linearsource.h"
#include "support/recorded.h"

#include <gtest/gtest.h>

using platform::DrawOp;
using testsupport::hasLine;
using testsupport::opsOf;

namespace {

// Each test gets fresh forms: SetUp switches surface recording on before wiring and fetching the
// two forms and gives both windows 960×540 pixels; TearDown unloads every form before switching
// recording off.
class LinearSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Surface::setRecordingByDefault(true);
        app::wireForms();
        ls = &forms::linearsource();
        dl = &forms::diagrlinear();
        app::shown(*ls).resize(960, 540);
        app::shown(*dl).resize(960, 540);
    }
    void TearDown() override
    {
        forms::unloadAll();
        platform::Surface::setRecordingByDefault(false);
    }
    // Sets the four bars without running their handlers, then draws once.
    void scene(int screen, int obstacle, int obstacleHalf, int sourceHalf)
    {
        // The bars are given in the order of scene's arguments: screen, obstacle, obstacle's
        // half-size, source's half-size. With change blocked, setValue runs no handler, so nothing
        // is redrawn or pushed between bars.
        for (auto [bar, v] : {std::pair {ls->thesiothoni, screen},
                              {ls->thesiempodio, obstacle},
                              {ls->diastasiemp, obstacleHalf},
                              {ls->diastasipigis, sourceHalf}}) {
            bar->change.setBlocked(true);
            bar->setValue(v);
            bar->change.setBlocked(false);
        }
        // Both windows are emptied before the one call that draws, so the ops seen afterwards come
        // from that drawing alone.
        ls->clearOps();
        dl->clearOps();
        linear::grammikipigi();
    }
    // The operations of the last drawing of a window: those after its last clear.
    static std::vector<DrawOp> lastDrawing(const model::Surface &s)
    {
        // A clear empties the list, so only ops after the last Cls remain. With no Cls at all,
        // every op is returned.
        std::vector<DrawOp> out;
        for (const DrawOp &op : s.ops()) {
            if (op.kind == DrawOp::Cls)
                out.clear();
            else
                out.push_back(op);
        }
        return out;
    }

    // Set in SetUp and owned by the forms; they dangle after TearDown's unloadAll.
    forms::Linearsource *ls = nullptr;
    forms::Diagrlinear *dl = nullptr;
};

} // namespace

TEST_F(LinearSourceTest, StartValuesGiveTheLabelsAndTheLayout)
{
    // Bars hold magnitudes: screen 30 and obstacle 15 show as positions −30 and −15, and
    // half-sizes 10 and 15 show as dimensions 20 and 30.
    scene(30, 15, 10, 15);
    EXPECT_EQ(ls->Label1->caption(), "Obstacle's Position = −15");
    EXPECT_EQ(ls->Label2->caption(), "Source's Dimension = 30");
    EXPECT_EQ(ls->Label3->caption(), "Screen's Position = −30");
    EXPECT_EQ(ls->Label4->caption(), "Obstacle's Dimension=20");
    // The 540-pixel height spans 80 units, so a row 5 units high is 5·540/80 = 33.75 pixels,
    // checked to within a pixel.
    EXPECT_DOUBLE_EQ(ls->scaleHeight(), -80);
    // Each bar shares its label's top, and the rows step down by 5 units.
    const std::pair<model::Control *, double> rows[]
        = {{ls->thesiempodio, -12}, {ls->Label1, -12}, {ls->diastasipigis, -17}, {ls->Label2, -17},
           {ls->thesiothoni, -22},  {ls->Label3, -22}, {ls->diastasiemp, -27},   {ls->Label4, -27}};
    for (auto [c, top] : rows) {
        EXPECT_NEAR(model::controlTop(*c), top, 0.2);
        EXPECT_NEAR(platform::widgetOf(*c)->height(), 5 * 540 / 80.0, 1.0);
    }
}

TEST_F(LinearSourceTest, SceneIsDrawnInOrderWithItsCaptions)
{
    scene(30, 15, 10, 15);
    // hasLine searches every line, while lines[0] and lines[1] rely on the source being drawn
    // first and the obstacle second.
    const auto lines = opsOf(*ls, DrawOp::Line);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(hasLine(*ls, 0, 15, 0, -15));
    EXPECT_EQ(lines[0].colour, platform::RGB(255, 0, 0));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_TRUE(hasLine(*ls, -15, -10, -15, 10));
    EXPECT_EQ(lines[1].width, 2);
    EXPECT_TRUE(hasLine(*ls, -30, -40, -30, 40));
    const auto texts = opsOf(*ls, DrawOp::Print);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Screen");
    EXPECT_DOUBLE_EQ(texts[0].x1, -30);
    EXPECT_DOUBLE_EQ(texts[0].y1, 18);
    EXPECT_EQ(texts[1].text, "Obstacle");
    EXPECT_EQ(texts[2].text, " Source");
    EXPECT_EQ(texts[2].colour, platform::RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(texts[2].y1, 15);
    EXPECT_EQ(texts[3].colour, platform::RGB(0, 0, 0));
    EXPECT_DOUBLE_EQ(texts[4].y1, 30);
}

TEST_F(LinearSourceTest, EdgesOfTheFullShadow)
{
    struct Row
    {
        const char *name;
        int L, h, p;
        double edges[2][4];
    };
    // An edge runs from the source's end through the obstacle's end. With L = 15, h = 10 and p =
    // 15 the slope is 5/15, so it meets the axis at −45. With L = 5 it rises leftwards, reaching
    // 10 + 85/3 = 115/3 at x = −100. With L = h it stays level.
    const Row rows[] = {
        {"source longer: edges meet at a = -45", 15, 10, 15, {{-45, 0, 0, 15}, {-45, 0, 0, -15}}},
        {"obstacle longer: edges widen to the left",
         5,
         10,
         15,
         {{-15, 10, -100, 115.0 / 3}, {-15, -10, -100, -115.0 / 3}}},
        {"equal: parallel edges", 10, 10, 15, {{-15, 10, -100, 10}, {-15, -10, -100, -10}}},
    };
    // Every row puts the screen at −30.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        scene(30, r.p, r.h, r.L);
        for (const auto &e : r.edges)
            EXPECT_TRUE(hasLine(*ls, e[0], e[1], e[2], e[3], 1e-9));
    }
}

TEST_F(LinearSourceTest, ScreenIsKeptLeftOfTheObstacleThroughItsBar)
{
    scene(30, 15, 10, 15);
    // The screen's thumb moved to 10 (s = −10), right of the obstacle at −15.
    ls->thesiothoni->setValue(10);
    // The handler runs here and keeps the screen one past the obstacle: value 15 + 1 = 16.
    EXPECT_EQ(ls->thesiothoni->value(), 16);
    EXPECT_EQ(ls->Label3->caption(), "Screen's Position = −16");
    // Only the ops after the last clear count, so screen lines from drawings before it are left
    // out.
    const auto last = lastDrawing(*ls);
    const auto screenAt = [&](double x) {
        return std::count_if(last.begin(), last.end(), [x](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.x1 == x && op.x2 == x && op.y1 == -40
                && op.y2 == 40;
        });
    };
    EXPECT_EQ(screenAt(-16), 2); // the nested redraw, then the rest of the outer one over it
    EXPECT_EQ(screenAt(-10), 0);

    // The obstacle pushed to −40 pushes the screen from −30 to −41.
    scene(30, 15, 10, 15);
    ls->thesiempodio->setValue(40);
    // The obstacle's handler keeps the same rule from the other side: screen value 40 + 1.
    EXPECT_EQ(ls->thesiothoni->value(), 41);
    EXPECT_EQ(ls->Label3->caption(), "Screen's Position = −41");
    EXPECT_EQ(ls->Label1->caption(), "Obstacle's Position = −40");
}

TEST_F(LinearSourceTest, ObstacleStopsAtMinus99WhereTheScreenStillFits)
{
    scene(30, 15, 10, 15);
    // The obstacle stops at 99, one short of 100, the screen's top value in
    // EveryPositionOfTheBarsDrawsFinitely, where the screen then sits.
    ls->thesiempodio->setValue(100);
    EXPECT_EQ(ls->thesiempodio->value(), 99);
    EXPECT_EQ(ls->thesiothoni->value(), 100);
    EXPECT_EQ(ls->Label1->caption(), "Obstacle's Position = −99");
    EXPECT_EQ(ls->Label3->caption(), "Screen's Position = −100");
    EXPECT_TRUE(hasLine(*ls, -100, -40, -100, 40));
}

TEST_F(LinearSourceTest, DiagramMarksForTheProgramsCall)
{
    scene(30, 15, 10, 15);
    // The fraction axis runs from 0 to 1 along y = 0, and the height axis spans ±60 at x = 0.
    EXPECT_TRUE(hasLine(*dl, 0, 0, 1, 0));
    EXPECT_TRUE(hasLine(*dl, 0, -60, 0, 60));
    // x is computed as k·0.1 and matched with ==, so the grid line must carry the very same
    // double.
    for (int k = 0; k <= 10; k += 2) {
        const double x = k * 0.1;
        EXPECT_TRUE(hasLine(*dl, x, -0.8, x, 0.8)) << x;
        const auto grid = testsupport::opsWhere(*dl, [x](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.x1 == x && op.y1 == 60 && op.y2 == -60;
        });
        ASSERT_EQ(grid.size(), 1u) << x;
        EXPECT_EQ(grid[0].style, 2);
    }
    for (int y = -56; y <= 56; y += 8) {
        EXPECT_TRUE(hasLine(*dl, -0.02, y, 0.02, y)) << y;
        EXPECT_TRUE(hasLine(*dl, 0.02, y, 1, y)) << y;
        EXPECT_TRUE(hasLine(*dl, -0.02, y, 0, y)) << y;
    }
    // The map keeps one position per text, the last one printed, so count only tells whether a
    // label exists.
    std::map<QString, std::pair<double, double>> labels;
    for (const DrawOp &op : opsOf(*dl, DrawOp::Print))
        labels[platform::textOf(op)] = {op.x1, op.y1};
    EXPECT_EQ(labels.count(QStringLiteral("0.0")), 1u);
    const auto at = [&](const char *text, double x, double y) {
        const auto [lx, ly] = labels[QString::fromUtf8(text)];
        EXPECT_NEAR(lx, x, 1e-12) << text;
        EXPECT_NEAR(ly, y, 1e-12) << text;
    };
    at("0.4", 0.4, 0.5);
    at("8.0", -0.04, 12.0); // above its mark
    at("−8.0", -0.04, -8.0); // at its mark
    EXPECT_EQ(labels.count(QStringLiteral("56.0")), 1u);
    EXPECT_EQ(labels.count(QStringLiteral("64.0")), 0u);
    // No op other than a line may be counted here, and every line must have width 1.
    for (const DrawOp &op : dl->ops())
        EXPECT_EQ(op.kind == DrawOp::Line ? op.width : 1, 1);
}

TEST_F(LinearSourceTest, DiagramCurveFollowsTheLightFraction)
{
    scene(30, 15, 10, 15);
    // The curve: the last 161 lines, each from (f(y), y) back to the previous sample.
    const auto lines = opsOf(*dl, DrawOp::Line);
    // Samples run from −40 to 40 in steps of 0.5, giving 161. The first line reaches back to
    // −40.5, so a sample precedes the curve.
    ASSERT_GE(lines.size(), 161u);
    const std::vector<DrawOp> curve(lines.end() - 161, lines.end());
    EXPECT_DOUBLE_EQ(curve.front().y1, -40);
    EXPECT_DOUBLE_EQ(curve.front().y2, -40.5);
    EXPECT_DOUBLE_EQ(curve.back().y1, 40);
    for (const DrawOp &op : curve) {
        // Start scene: full shadow for |y| ≤ 5, then (|y| − 5)/30 up to 1 at |y| = 35.
        const double expected = std::clamp((std::fabs(op.y1) - 5) / 30, 0.0, 1.0);
        // For example, y = 20 gives (20 − 5)/30 = 0.5, and y = ±3 gives 0.
        EXPECT_NEAR(op.x1, expected, 1e-12) << op.y1;
    }
}

TEST_F(LinearSourceTest, EveryPositionOfTheBarsDrawsFinitely)
{
    struct Bar
    {
        int min, max, start;
    };
    // Ranges and start values in scene's order: screen, obstacle, obstacle's half-size, source's
    // half-size.
    const Bar bars[] = {{1, 100, 30}, {1, 100, 15}, {1, 30, 10}, {1, 30, 15}};
    int states = 0;
    for (int moving = 0; moving < 4; ++moving) {
        for (int v = bars[moving].min; v <= bars[moving].max; ++v) {
            // Each bar sweeps its range while the other three sit at their minimum, start or
            // maximum: (100 + 100 + 30 + 30)·3 = 780 scenes.
            for (int other : {0, 1, 2}) {
                int values[4];
                for (int i = 0; i < 4; ++i)
                    values[i] = i == moving ? v
                                            : (other == 0       ? bars[i].min
                                                   : other == 1 ? bars[i].start
                                                                : bars[i].max);
                scene(values[0], values[1], values[2], values[3]);
                ++states;
                ASSERT_TRUE(testsupport::allFinite(*ls)) << moving << " at " << v;
                ASSERT_TRUE(testsupport::allFinite(*dl)) << moving << " at " << v;
                // This holds even though scene blocks the bars' handlers: after drawing, the
                // screen's value must exceed the obstacle's, which puts the screen left of it.
                ASSERT_LT(-ls->thesiothoni->value(), -ls->thesiempodio->value());
            }
        }
    }
    // Prints the count, 780, as a record that the sweep ran in full.
    std::printf("linear source: %d states drawn\n", states);
}
