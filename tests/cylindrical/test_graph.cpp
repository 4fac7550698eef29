// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's place and frame, and the axes with their marks for the program's call.
#include "cylindrical/graph.h"
#include "fixture.h"
#include "support/recorded.h"

#include <cmath>
#include <map>

using platform::DrawOp;
using testsupport::hasLine;
using testsupport::opsOf;

namespace {
// Each test starts from the setup it inherits: surfaces record by default and kernel messages go
// to the recording notifier, with CONTINUE not pressed.
class GraphTest : public testsupport::ProgramTest
{
};
} // namespace

TEST_F(GraphTest, LoadsInTheTopRightQuarterWithItsFrameAndBaseAxes)
{
    // With the result window half the screen wide, the graph is expected at x = 960. 14400 × 8100
    // twips are 960 × 540 pixels at 15 twips a pixel, the top-right quarter of the 1920 × 1080
    // screen.
    a().setWidthTw(platform::screenWidth() / 2);
    auto &g = forms::grafiki();
    EXPECT_EQ(app::shown(g).frameGeometry().topLeft(), QPoint(960, 0));
    EXPECT_DOUBLE_EQ(g.widthTw(), 14400);
    EXPECT_DOUBLE_EQ(g.heightTw(), 8100);
    // k = 22500 / 14400 = 1.5625, so the frame's top is 312.5 and the picture's scale height is
    // −625.
    const double k = (14400.0 + 8100) / 14400;
    EXPECT_DOUBLE_EQ(g.frame().top, 200 * k);
    EXPECT_DOUBLE_EQ(g.eikona->scaleHeight(), -400 * k);
    EXPECT_DOUBLE_EQ(g.eikona->frame().left, -0.3);
    for (const model::Surface *s :
         {static_cast<model::Surface *>(&g), static_cast<model::Surface *>(g.eikona)}) {
        EXPECT_TRUE(hasLine(*s, -1, 0, 1, 0));
        EXPECT_TRUE(hasLine(*s, 0, -400, 0, 400));
    }
    EXPECT_NEAR(cylindrical::logdeka(400), std::log10(400.0), 1e-15);
}

TEST_F(GraphTest, AxesOfTheProgramsCall)
{
    auto &e = eikona();
    e.scale(-0.3, 350, 1.1, -350); // k = 1.75
    // Dropping the recorded operations leaves only what axones draws, so the print count at the
    // end covers its labels alone.
    e.clearOps();
    cylindrical::axones(e, 1, -1, 400, -400);

    EXPECT_TRUE(hasLine(e, -1, 0, 1, 0));
    EXPECT_TRUE(hasLine(e, 0, -400, 0, 400));
    EXPECT_TRUE(hasLine(e, -1, -400, 1, -400));

    // Labels are keyed by their text, so a repeated text would keep only its last operation. The
    // total count at the end is what catches duplicates.
    std::map<QString, DrawOp> labels;
    for (const DrawOp &op : opsOf(e, DrawOp::Print))
        labels[platform::textOf(op)] = op;
    // Along x: ten marks, 0.10 … 1.00, the labels' top-left corner at height 4.
    for (int i = 1; i <= 10; ++i) {
        const QString text = QString::number(i / 10.0, 'f', 2);
        ASSERT_EQ(labels.count(text), 1u) << text.toStdString();
        EXPECT_NEAR(labels[text].x1, i / 10.0, 1e-9);
        EXPECT_DOUBLE_EQ(labels[text].y1, 4);
        EXPECT_TRUE(hasLine(e, labels[text].x1, -4, labels[text].x1, 4));
    }
    // Upwards: 40 … 400, labels at x = −1/60 and a step/2.1 above the mark.
    for (int y = 40; y <= 400; y += 40) {
        const QString text = QString::number(y);
        ASSERT_EQ(labels.count(text), 1u) << y;
        EXPECT_DOUBLE_EQ(labels[text].x1, -1.0 / 60);
        EXPECT_NEAR(labels[text].y1, y + 10 / 2.1, 1e-9);
        EXPECT_TRUE(hasLine(e, -0.01, y, 0.01, y, 1e-9));
    }
    // Downwards: −40 … −680 with a blue stroke each, labels at x = −0.02/3.
    for (int y = -40; y >= -680; y -= 40) {
        // Negative labels are expected with the Unicode minus sign, not an ASCII hyphen.
        const QString text = QStringLiteral("−") + QString::number(-y);
        ASSERT_EQ(labels.count(text), 1u) << y;
        EXPECT_NEAR(labels[text].x1, -0.02 / 3, 1e-12);
        const auto blue = testsupport::opsWhere(e, [y](const DrawOp &op) {
            return op.kind == DrawOp::Line && std::fabs(op.y1 - y) < 1e-9 && op.x1 == 0
                && std::fabs(op.x2 + 1.0 / 40) < 1e-12;
        });
        ASSERT_EQ(blue.size(), 1u) << y;
        EXPECT_EQ(blue[0].colour, platform::RGB(0, 0, 255));
    }
    EXPECT_EQ(labels.count(QStringLiteral("−720")), 0u);
    EXPECT_EQ(labels.count(QStringLiteral("0")), 0u);
    EXPECT_EQ(labels.count(QStringLiteral("0.00")), 0u);
    // 10 marks along x, 10 upwards (40 … 400) and 17 downwards (−40 … −680) give 37 printed
    // labels, none at 0 or −720.
    EXPECT_EQ(opsOf(e, DrawOp::Print).size(), 10u + 10u + 17u);
}
