// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction on the screen it runs on (the suite runs it on a 16:9 and a 4:3 screen): its
// frame, texts and their places, the diagram's points and arc, and CONTINUE.
#include "../cylindrical/fixture.h"
#include "kernel/numeric.h"
#include "kernel/tangents.h"
#include "platform/desktop.h"
#include "support/recorded.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <map>

using app::shown;
using model::DrawOp;
using testsupport::hasLine;
using testsupport::opsOf;
using testsupport::opsWhere;

namespace {

class IntroTest : public testsupport::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        SW = platform::screenWidth();
        SH = platform::screenHeight();
        T = 100 * (SW + SH) / SW;
        Xr = 100 * (SW + SH) / SH;
    }
    double SW = 0, SH = 0, T = 0, Xr = 0;
};

} // namespace

TEST_F(IntroTest, CoversTheScreenWithTheFrameOfItsShape)
{
    auto &intro = forms::eisagogiki();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(shown(intro).frameGeometry(), QRect(QPoint(0, 0), screen));
    EXPECT_DOUBLE_EQ(intro.frame().left, 0);
    EXPECT_DOUBLE_EQ(intro.frame().top, T);
    EXPECT_DOUBLE_EQ(intro.frame().width, Xr);
    EXPECT_DOUBLE_EQ(intro.scaleHeight(), -T);
    // Equal units across and up.
    EXPECT_NEAR(intro.pixelsPerUnitX(), -intro.pixelsPerUnitY(), 1e-9);
    if (screen == QSize(1024, 768)) {
        EXPECT_DOUBLE_EQ(T, 175);
        EXPECT_NEAR(Xr, 233.33, 0.01);
    }
    // CONTINUE keeps its place in twips and its Greek-capable font.
    EXPECT_EQ(shown(intro.Command1)->text(), QStringLiteral("CONTINUE"));
    EXPECT_EQ(shown(intro.Command1)->pos(), QPoint(112, 368));
    EXPECT_DOUBLE_EQ(shown(intro.Command1)->font().pointSizeF(), 15.75);
    EXPECT_TRUE(shown(intro).windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(IntroTest, TextsStandAtTheirFractionsOfTheHeight)
{
    auto &intro = forms::eisagogiki();
    const auto texts = opsOf(intro, DrawOp::Print);
    const double at[] = {1.00, 0.95, 0.90, 0.85, 0.80, 0.75, 0.71, 0.62, 0.58, 0.54};
    const double size[] = {15, 13, 13, 13, 14, 14, 14, 13, 13, 13};
    ASSERT_GE(texts.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(texts[i].x1, 0) << i;
        EXPECT_NEAR(texts[i].y1, at[i] * T, 1e-9) << i;
        EXPECT_DOUBLE_EQ(texts[i].fontSize, size[i]) << i;
        EXPECT_FALSE(texts[i].bold);
        EXPECT_EQ(texts[i].colour, platform::RGB(0, 0, 0));
    }
    EXPECT_EQ(texts[3].text, "We consider two cases");
    EXPECT_EQ(texts[9].text,
              " to the angle θ that would subtend the two tangent rays if the Obstacle did not "
              "exist");
    // θ in black and φ in red, bold 19; the names at their places; the credits at (3, 14).
    std::map<std::string, DrawOp> byText;
    for (const DrawOp &op : texts)
        byText[op.text] = op;
    EXPECT_EQ(byText["θ"].colour, platform::RGB(0, 0, 0));
    EXPECT_EQ(byText["φ"].colour, platform::RGB(255, 0, 0));
    EXPECT_TRUE(byText["φ"].bold);
    EXPECT_DOUBLE_EQ(byText["φ"].fontSize, 19);
    EXPECT_NEAR(byText["point "].x1, 0.9 * Xr, 1e-9);
    EXPECT_NEAR(byText["Obstacle"].y1, 0.32 * T, 1e-9);
    const DrawOp credits = texts.back();
    EXPECT_DOUBLE_EQ(credits.x1, 3);
    EXPECT_DOUBLE_EQ(credits.y1, 14);
    EXPECT_NE(credits.text.find("Skiafoto"), std::string::npos);
}

TEST_F(IntroTest, DiagramOfTheTwoAngles)
{
    auto &intro = forms::eisagogiki();
    const double Cx = 0.7 * Xr, Cy = 0.25 * T, r = 0.1 * T, Px = 0.9 * Xr, Py = 0.45 * T;
    const double Qx = 0.85 * Xr, Qy = 0.39 * T;
    const kernel::epafes t = kernel::simeiaepafis(Cx, Cy, r, Px, Py);
    EXPECT_TRUE(hasLine(intro, t.x1, t.y1, Px, Py));
    EXPECT_TRUE(hasLine(intro, t.x2, t.y2, Px, Py));
    EXPECT_TRUE(hasLine(intro, Qx, 0.25 * T, Qx, Qy));
    EXPECT_TRUE(hasLine(intro, 0.9 * Xr, 0, 0.9 * Xr, 100));

    // E: the intersection of the line P–Q with the source nearer Q, reached by the red ray.
    const auto red = opsWhere(intro, [](const DrawOp &op) {
        return op.kind == DrawOp::Line && op.colour == platform::RGB(255, 0, 0);
    });
    ASSERT_EQ(red.size(), 2u);
    const double Ex = red[0].x2, Ey = red[0].y2;
    EXPECT_DOUBLE_EQ(red[0].x1, Px);
    EXPECT_EQ(red[0].width, 2);
    EXPECT_NEAR(std::hypot(Ex - Cx, Ey - Cy), r, 1e-9);
    EXPECT_NEAR((Ey - Py) * (Qx - Px), (Qy - Py) * (Ex - Px), 1e-6); // on the line P–Q
    EXPECT_GT(Ex, Cx); // on the near side
    // U: the upper point of contact, joined to P in red.
    const double Ux = t.y1 > t.y2 ? t.x1 : t.x2, Uy = std::max(t.y1, t.y2);
    EXPECT_DOUBLE_EQ(red[1].x1, Ux);
    EXPECT_DOUBLE_EQ(red[1].y1, Uy);
    EXPECT_LT(Ux, Cx);

    // The visible arc, counter-clockwise from E to U.
    const auto arcs
        = opsWhere(intro, [](const DrawOp &op) { return op.kind == DrawOp::Circle && op.arc; });
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].start, std::atan2(Ey - Cy, Ex - Cx), 1e-12);
    EXPECT_NEAR(arcs[0].end, std::atan2(Uy - Cy, Ux - Cx), 1e-12);
    EXPECT_EQ(arcs[0].width, 3);
    EXPECT_TRUE(testsupport::allFinite(intro));
}

TEST_F(IntroTest, ContinueOpensTheStandardView)
{
    auto &intro = forms::eisagogiki();
    intro.showForm();
    shown(intro.Command1)->click();
    EXPECT_TRUE(shown(forms::apotelesma()).isVisible());
    EXPECT_TRUE(shown(forms::grafiki()).isVisible());
    EXPECT_TRUE(shown(forms::linearsource()).isVisible());
    EXPECT_TRUE(shown(forms::diagrlinear()).isVisible());
    EXPECT_TRUE(shown(intro).isVisible());
    EXPECT_FALSE(opsOf(forms::apotelesma(), DrawOp::Box).empty());
}

TEST_F(IntroTest, BorderlessOrdinaryWindowThatNoWindowManagerManagesWithoutACompositor)
{
    // Without a compositing manager (the offscreen platform has none) the window manager is
    // bypassed, so that none frames the introduction, moves it or raises it when it is clicked;
    // an ordinary window still, not a tool window that window managers keep above the others.
    auto &intro = forms::eisagogiki();
    ASSERT_FALSE(platform::compositorRuns());
    EXPECT_EQ(shown(intro).windowType(), Qt::Window);
    EXPECT_TRUE(shown(intro).windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(shown(intro).windowFlags() & Qt::X11BypassWindowManagerHint);
    EXPECT_FALSE(shown(intro).windowFlags() & Qt::WindowStaysOnTopHint);
    // The native window carries the same request.
    intro.showForm();
    ASSERT_NE(shown(intro).windowHandle(), nullptr);
    EXPECT_TRUE(shown(intro).windowHandle()->flags() & Qt::X11BypassWindowManagerHint);
    EXPECT_TRUE(shown(intro).windowHandle()->flags() & Qt::FramelessWindowHint);
}
