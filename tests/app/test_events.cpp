// SPDX-License-Identifier: GPL-3.0-or-later
// The control events of the cylindrical-sources window: what each clears and in which order, the
// labels it writes, the redraw or rebuild it calls by view, ZOOM and BACK, the value at the
// examined point, END, and the introduction with CONTINUE.
#include "../cylindrical/fixture.h"
#include "handlers/apotelesma_events.h"
#include "handlers/eisagogiki.h"
#include "kernel/lightvalues.h"
#include "kernel/tangents.h"
#include "model/format.h"
#include "support/recorded.h"
#include "support/scrollbar_parts.h"

#include <QTest>

#include <cmath>

using app::shown;
using model::DrawOp;
using testsupport::opsOf;
using testsupport::opsWhere;

namespace {

class EventsTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        clearAllOps();
    }
    // Which surfaces were cleared, in order, up to the first drawing on `apotelesma` that is not
    // a clear (the handler's own clears come before its redraw draws anything).
    std::vector<std::string> clears()
    {
        std::vector<std::pair<quint64, std::string>> all;
        const std::pair<model::Surface *, const char *> surfaces[]
            = {{&a(), "apotelesma"}, {&eikona(), "eikona"}, {&forms::grafiki(), "grafiki"}};
        quint64 firstDrawing = std::numeric_limits<quint64>::max();
        for (const DrawOp &op : a().ops())
            if (op.kind != DrawOp::Cls) {
                firstDrawing = op.serial;
                break;
            }
        for (auto [s, name] : surfaces)
            for (const DrawOp &op : s->ops())
                if (op.kind == DrawOp::Cls && op.serial < firstDrawing)
                    all.emplace_back(op.serial, name);
        std::sort(all.begin(), all.end());
        std::vector<std::string> names;
        for (auto &[serial, name] : all)
            names.push_back(name);
        return names;
    }
    // Only a build draws the intensity band.
    bool curvesDrawn() { return !opsOf(a(), DrawOp::Box).empty(); }
};

} // namespace

TEST_F(EventsTest, EachHandlerClearsInOrderWritesItsLabelAndRedrawsOrRebuilds)
{
    using V = std::vector<std::string>;
    struct Row
    {
        const char *name;
        std::function<void()> act;
        V cleared;
        model::Label *(*label)();
        const char *text;
        bool rebuilds;
    };
    auto L1 = [] {
        return forms::apotelesma().Label1;
    };
    auto L2 = [] {
        return forms::apotelesma().Label2;
    };
    auto L3 = [] {
        return forms::apotelesma().Label3;
    };
    auto L5 = [] {
        return forms::apotelesma().Label5;
    };
    // apotelesma's own redraw clears it again; only the clears before the first drawing count.
    const Row rows[] = {
        {"aktina", [&] { a().aktina->setValue(60); }, V {"apotelesma", "eikona", "apotelesma"}, L3,
         "R=60", false},
        {"xkentro", [&] { a().xkentro->setValue(-12); }, V {"eikona", "apotelesma", "apotelesma"},
         L2, "X=−12", false},
        {"ykentro", [&] { a().ykentro->setValue(40); }, V {"eikona", "apotelesma", "apotelesma"},
         L1, "Y=40", false},
        {"ykentro2", [&] { a().ykentro2->setValue(-60); }, V {"eikona", "apotelesma", "apotelesma"},
         L5, "Yc = −60", false},
        {"megethos", [&] { a().megethos->setValue(55); }, V {"eikona", "apotelesma", "apotelesma"},
         nullptr, nullptr, false},
        {"piges2", [&] { shown(a().piges2)->click(); }, V {"eikona", "apotelesma", "apotelesma"},
         nullptr, nullptr, false},
        {"xromata", [&] { shown(a().xromata)->click(); }, V {"apotelesma", "apotelesma"}, nullptr,
         nullptr, false},
        {"xaitham", [&] { shown(a().xaitham)->click(); }, V {"eikona", "apotelesma", "apotelesma"},
         nullptr, nullptr, false},
        {"PARTIAL", [&] { QTest::mouseClick(shown(a().epimerous), Qt::LeftButton); },
         V {"apotelesma", "grafiki", "apotelesma"}, nullptr, nullptr, true},
        {"TOTAL LIGHT", [&] { QTest::mouseClick(shown(a().synolikofos), Qt::LeftButton); },
         V {"apotelesma", "eikona", "apotelesma"}, nullptr, nullptr, false},
        {"CALCULATIONS", [&] { shown(a().Command4)->click(); }, V {"apotelesma"}, nullptr, nullptr,
         true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        clearAllOps();
        r.act();
        EXPECT_EQ(clears(), r.cleared);
        if (r.label) {
            EXPECT_EQ(r.label()->caption(), r.text);
        }
        EXPECT_EQ(curvesDrawn(), r.rebuilds);
        EXPECT_TRUE(testsupport::hasLine(eikona(), -1, 0, 1, 0));
        EXPECT_EQ(forms::zoomflag, 0);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EventsTest, PiggybackedLabelsAndToggles)
{
    // The second source's bar and label follow their own visibility, not the check box.
    shown(a().piges2)->click();
    EXPECT_TRUE(a().ykentro2->isVisible());
    EXPECT_TRUE(a().Label5->isVisible());
    shown(a().piges2)->click();
    EXPECT_FALSE(a().ykentro2->isVisible());
    EXPECT_FALSE(a().Label5->isVisible());
    // "colored" leaves the curve on the picture box.
    shown(a().Command4)->click();
    clearAllOps();
    shown(a().xromata)->click();
    EXPECT_TRUE(opsOf(eikona(), DrawOp::Cls).empty());
}

TEST_F(EventsTest, ZoomAndBackSwitchViewsInOrder)
{
    shown(a().Command2)->click();
    EXPECT_EQ(forms::zoomflag, -1);
    EXPECT_TRUE(a().thesiy->isVisible());
    EXPECT_FALSE(a().synolikofos->isVisible());
    EXPECT_FALSE(a().epimerous->isVisible());
    EXPECT_FALSE(shown(forms::grafiki()).isVisible());
    EXPECT_EQ(shown(a()).frameGeometry(), QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(opsOf(a(), DrawOp::Print).empty()); // the value at the examined point

    // In the zoom view every control redraws the zoom scene; the radius label stays.
    clearAllOps();
    a().aktina->setValue(40);
    EXPECT_EQ(a().Label3->caption(), "R=50");
    EXPECT_EQ(shown(a()).frameGeometry(), QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(opsOf(eikona(), DrawOp::Cls).empty());
    EXPECT_FALSE(opsWhere(a(), [](const DrawOp &op) {
                     return op.kind == DrawOp::Line && op.colour == model::RGB(150, 150, 150);
                 }).empty());
    clearAllOps();
    shown(a().Command4)->click();
    EXPECT_FALSE(opsWhere(a(), [](const DrawOp &op) {
                     return op.kind == DrawOp::Box && op.x1 == 277;
                 }).empty());

    shown(a().Command3)->click();
    EXPECT_EQ(forms::zoomflag, 0);
    EXPECT_FALSE(a().thesiy->isVisible());
    EXPECT_TRUE(a().synolikofos->isVisible());
    EXPECT_TRUE(shown(forms::grafiki()).isVisible());
    EXPECT_EQ(shown(a()).frameGeometry(), QRect(0, 0, 960, 540));
}

TEST_F(EventsTest, ValueAtTheExaminedPoint)
{
    shown(a().Command2)->click();
    struct Row
    {
        const char *name;
        int two, haitham, py;
    };
    const Row rows[] = {{"one, photometric", 0, 0, 40},
                        {"one, Al Haytham", 0, 1, -60},
                        {"two, photometric", 1, 0, 40},
                        {"two, Al Haytham", 1, 1, 120}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        quietly(a().piges2, r.two);
        quietly(a().xaitham, r.haitham);
        clearAllOps();
        a().thesiy->setValue(r.py);
        // The kernel's values for the sources (0, 0) and (0, −100), radius 50, obstacle ±30.
        const double py = r.py;
        const auto rel = [&](double cy) {
            return kernel::relativePhotometric(200, py, 0, cy, 50, 100, 30);
        };
        const auto haitham = [&](double cy) {
            return kernel::ratioTimesDistanceRatio(200, py, 0, cy, 50, 100, 30);
        };
        double v = r.haitham ? haitham(0) : rel(0);
        if (r.two)
            v = r.haitham ? (haitham(0) + haitham(-100)) / 2 : (rel(0) + rel(-100)) / 2;
        const DrawOp text = opsOf(a(), DrawOp::Print).back();
        EXPECT_EQ(text.text, model::format(v, "0.00"));
        EXPECT_DOUBLE_EQ(text.x1, 200);
        EXPECT_DOUBLE_EQ(text.y1, py);
    }
    // At py = 0 the single source is in full shadow.
    quietly(a().piges2, 0);
    quietly(a().xaitham, 0);
    a().thesiy->setValue(0);
    EXPECT_EQ(opsOf(a(), DrawOp::Print).back().text, "0.00");
}

// Two sources, the first moved one step down into the second: the redraw pushes the second
// source away. Every later view, value and build must find it where that redraw drew it.
TEST_F(EventsTest, APushedSourceIsWhereEveryLaterViewAndValueFindsIt)
{
    const auto secondDiscs = [this] {
        const double y = a().ykentro->value();
        return opsWhere(a(), [y](const DrawOp &op) {
            return op.kind == DrawOp::Circle && op.radius == 50 && op.y1 != y;
        });
    };
    shown(a().piges2)->click();
    a().ykentro->setValue(-1);
    const auto drawn = secondDiscs();
    ASSERT_FALSE(drawn.empty());
    const double y2 = drawn.back().y1;
    EXPECT_DOUBLE_EQ(std::fabs(y2 + 1), 100); // touching the first source
    EXPECT_DOUBLE_EQ(a().ykentro2->value() - 100, y2); // and its bar says so

    shown(a().Command2)->click(); // ZOOM
    clearAllOps();
    a().thesiy->setValue(150);
    for (const DrawOp &disc : secondDiscs())
        EXPECT_DOUBLE_EQ(disc.y1, y2);
    const double v = (kernel::relativePhotometric(200, 150, 0, -1, 50, 100, 30)
                      + kernel::relativePhotometric(200, 150, 0, y2, 50, 100, 30))
        / 2;
    EXPECT_EQ(opsOf(a(), DrawOp::Print).back().text, model::format(v, "0.00"));

    shown(a().Command3)->click(); // BACK
    clearAllOps();
    shown(a().Command4)->click(); // CALCULATIONS
    for (const DrawOp &disc : secondDiscs())
        EXPECT_DOUBLE_EQ(disc.y1, y2);
}

TEST_F(EventsTest, EndClosesEveryWindow)
{
    shown(a().Command1)->click();
    EXPECT_TRUE(platform::programEnded());
    EXPECT_FALSE(shown(a()).isVisible());
    EXPECT_FALSE(shown(forms::grafiki()).isVisible());
    platform::resetProgramEnded();
}

TEST_F(EventsTest, ClosingTheMainWindowEndsTheProgram)
{
    shown(a()).close();
    EXPECT_TRUE(platform::programEnded());
    EXPECT_FALSE(shown(forms::linearsource()).isVisible());
    platform::resetProgramEnded();
}

TEST_F(EventsTest, IntroductionFrameTextsAndDiagram)
{
    auto &intro = forms::eisagogiki();
    const double SW = 28800, SH = 16200;
    const double T = 100 * (SW + SH) / SW, Xr = 100 * (SW + SH) / SH;
    EXPECT_EQ(shown(intro.Command1)->text(), QStringLiteral("CONTINUE"));
    EXPECT_EQ(shown(intro).frameGeometry(), QRect(0, 0, 1920, 1080));
    EXPECT_DOUBLE_EQ(intro.frame().top, T);
    EXPECT_DOUBLE_EQ(intro.frame().width, Xr);
    const auto texts = opsOf(intro, DrawOp::Print);
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(texts[0].text, "A HISTORICAL APPROACH TO SKIAFOTO PHENOMENA");
    EXPECT_DOUBLE_EQ(texts[0].y1, T);
    EXPECT_DOUBLE_EQ(texts[0].fontSize, 15);
    EXPECT_DOUBLE_EQ(texts[9].y1, 0.54 * T);
    EXPECT_NE(texts[7].text.find("φ"), std::string::npos);
    const double Cx = 0.7 * Xr, Cy = 0.25 * T, r = 0.1 * T, Px = 0.9 * Xr, Py = 0.45 * T;
    const kernel::epafes t = kernel::simeiaepafis(Cx, Cy, r, Px, Py);
    EXPECT_TRUE(testsupport::hasLine(intro, t.x1, t.y1, Px, Py));
    EXPECT_TRUE(testsupport::hasLine(intro, t.x2, t.y2, Px, Py));
    const auto arcs
        = opsWhere(intro, [](const DrawOp &op) { return op.kind == DrawOp::Circle && op.arc; });
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].colour, model::RGB(255, 0, 0));
    EXPECT_GT(arcs[0].start, -1.6);
    EXPECT_LT(arcs[0].start, arcs[0].end);
    EXPECT_LT(arcs[0].end, 4 * std::atan(1.0));
    EXPECT_TRUE(testsupport::allFinite(intro));
}

// While the obstacle's bar is dragged, the scene shows the obstacle at the size under the thumb;
// the release runs the handler once more, for the size it leaves.
TEST_F(EventsTest, TheSceneFollowsADraggedThumb)
{
    auto &bar = *shown(a().megethos);
    const QPoint grab = testsupport::partOf(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
    for (int dy = 10; dy <= 40; dy += 10) {
        clearAllOps();
        QTest::mouseMove(&bar, grab + QPoint(0, dy));
        const auto obstacle = opsWhere(a(), [](const DrawOp &op) {
            return op.kind == DrawOp::Line && op.x1 == 100 && op.x2 == 100;
        });
        ASSERT_FALSE(obstacle.empty()) << dy;
        EXPECT_DOUBLE_EQ(obstacle.back().y1, a().megethos->value());
        EXPECT_GT(a().megethos->value(), 30);
    }
    clearAllOps();
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grab + QPoint(0, 40));
    EXPECT_FALSE(opsOf(a(), DrawOp::Line).empty());
}
