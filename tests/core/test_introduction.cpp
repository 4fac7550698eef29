// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction read a column at a time, as on a phone's page: every text at its size as on
// the whole screen, in the same order, each row within the column; the diagram within it too;
// CONTINUE below everything, within the column; and the whole screen's introduction as it was
// once the column is gone.
//
// Names in this file (transliterated Greek):
//   eisagogiki  εισαγωγική  the introduction
#include "fixture.h"

#include "handlers/eisagogiki.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using coretest::CoreTest;

// A screen of four of a page's quarters, read a page's width at a time.
class ColumnDesktop : public coretest::RecordingDesktop
{
public:
    double screenWidthPx() const override { return width; }
    double screenHeightPx() const override { return height; }
    double columnWidthPx() const override { return column; }
    double width = 1920, height = 1080, column = 0;
};

struct Page
{
    const char *name;
    double width, height; // the page, in pixels
};

// The phones and tablets of the browser's tests, and a page as narrow as a window can be made.
const Page kPages[] = {{"phone", 390, 844 - 48},
                       {"small phone", 360, 640 - 48},
                       {"upright tablet", 768, 1024 - 48},
                       {"phone held sideways", 844, 390 - 48},
                       {"narrowest", 200, 500}};

class Introduction : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        model::setDesktop(&screen);
    }

    // The introduction laid out anew, as a new page size has it.
    static void layAgain()
    {
        auto &f = forms::eisagogiki();
        f.cls();
        f.clearOps();
        handlers::eisagogiki_Form_Load();
    }

    // The words of the texts at each size, in the order they are printed.
    static std::map<double, std::string> wordsBySize(const model::Surface &f)
    {
        std::map<double, std::string> words;
        for (const model::DrawOp &op : f.drawingAsItStands()) {
            if (op.kind != model::DrawOp::Print)
                continue;
            std::istringstream in(op.text);
            for (std::string w; in >> w;)
                words[op.fontSize] += w + " ";
        }
        return words;
    }

    ColumnDesktop screen;
};

TEST_F(Introduction, ReadInAColumnEveryTextKeepsItsSizeAndOrderAndEachRowFitsTheColumn)
{
    const auto wide = wordsBySize(forms::eisagogiki());
    ASSERT_GE(wide.size(), 4u);
    for (const Page &page : kPages) {
        SCOPED_TRACE(page.name);
        screen.width = 2 * page.width;
        screen.height = 2 * page.height;
        screen.column = page.width;
        layAgain();
        const auto &f = forms::eisagogiki();
        EXPECT_EQ(wordsBySize(f), wide);

        const model::Rect c = f.Command1->rect();
        EXPECT_GE(c.left, 0);
        EXPECT_LE(c.left + c.width, page.width);
        // Lower than the rows of text and the diagram, and within the window.
        double lowest = 0;
        for (const model::DrawOp &op : f.drawingAsItStands()) {
            const model::PointF at = f.toPixels(op.x1, op.y1);
            double left = at.x, right = at.x, bottom = at.y;
            if (op.kind == model::DrawOp::Print) {
                right += screen.textWidthPx(op.font, op.fontSize, op.bold, op.text);
                bottom += op.fontSize * 96 / 72;
            } else if (op.kind == model::DrawOp::Circle) {
                const double r = op.radius * f.pixelsPerUnitX();
                left -= r, right += r, bottom += r;
            } else if (op.kind == model::DrawOp::Line) {
                const model::PointF to = f.toPixels(op.x2, op.y2);
                left = std::min(left, to.x), right = std::max(right, to.x), bottom = std::max(bottom, to.y);
            } else {
                continue;
            }
            EXPECT_GE(left, 0) << op.text;
            EXPECT_LE(right, page.width) << op.text;
            lowest = std::max(lowest, bottom);
        }
        EXPECT_GT(c.top, lowest);
        EXPECT_LE(c.top + c.height, f.pixelHeight());
        // Longer than the page, as long as the screen at least: the windows CONTINUE shows are
        // made under it.
        EXPECT_GT(f.pixelHeight(), page.height);
        EXPECT_GE(f.pixelHeight(), screen.height);
        EXPECT_GE(f.pixelWidth(), screen.width);
    }
}

TEST_F(Introduction, TheWholeScreensIntroductionComesBackAsItWasWhenTheColumnIsGone)
{
    auto &f = forms::eisagogiki();
    const std::vector<model::DrawOp> wide = f.drawingAsItStands();
    const model::Rect designed = f.Command1->rect();
    // A column as wide as the screen, or none, is the whole screen.
    for (const double column : {390.0, 1920.0, 0.0}) {
        screen.column = column;
        layAgain();
        const std::vector<model::DrawOp> now = f.drawingAsItStands();
        const bool same = now.size() == wide.size()
                          && std::equal(now.begin(), now.end(), wide.begin(), model::drawsTheSame);
        EXPECT_EQ(same, column != 390.0) << column;
        EXPECT_EQ(f.Command1->rect() == designed, column != 390.0) << column;
    }
    EXPECT_EQ(f.pixelHeight(), 1080);
}

// The diagram's labels stand beside what they name, on the whole screen and in a column: the
// source's inside its disc, the obstacle's beside the obstacle's line, the point's and the
// screen's at the screen line, the screen's between the obstacle's top and the point, φ and θ
// between the source and the screen.
TEST_F(Introduction, TheDiagramsLabelsStandBesideWhatTheyName)
{
    for (const double column : {0.0, 390.0}) {
        screen.column = column;
        layAgain();
        const model::DrawOp *disc = nullptr;
        std::vector<const model::DrawOp *> upright;
        std::map<std::string, const model::DrawOp *> label;
        const std::vector<model::DrawOp> ops = forms::eisagogiki().drawingAsItStands();
        for (const model::DrawOp &op : ops) {
            if (op.kind == model::DrawOp::Circle && !op.arc && !disc)
                disc = &op;
            else if (op.kind == model::DrawOp::Line && op.x1 == op.x2)
                upright.push_back(&op);
            else if (op.kind == model::DrawOp::Print)
                label[op.text] = &op;
        }
        ASSERT_TRUE(disc) << column;
        ASSERT_EQ(upright.size(), 2u) << column;
        for (const char *name : {"Light Source", "Obstacle", "Screen", "point ", "φ", "θ"})
            ASSERT_TRUE(label.count(name)) << name << " " << column;
        const model::DrawOp &obstacle = *upright.front(), &screenLine = *upright.back();
        const auto within = [](double v, double a, double b) {
            return v >= std::min(a, b) && v <= std::max(a, b);
        };
        const model::DrawOp &source = *label["Light Source"];
        EXPECT_TRUE(within(source.x1, disc->x1 - disc->radius, disc->x1 + disc->radius)) << column;
        EXPECT_TRUE(within(source.y1, disc->y1 - disc->radius, disc->y1 + disc->radius)) << column;
        EXPECT_EQ(label["Obstacle"]->x1, obstacle.x1) << column;
        EXPECT_TRUE(within(label["Obstacle"]->y1, obstacle.y1, obstacle.y2)) << column;
        EXPECT_EQ(label["point "]->x1, screenLine.x1) << column;
        EXPECT_EQ(label["Screen"]->x1, screenLine.x1) << column;
        EXPECT_TRUE(within(label["Screen"]->y1, std::max(obstacle.y1, obstacle.y2), label["point "]->y1))
            << column;
        for (const char *angle : {"φ", "θ"})
            EXPECT_TRUE(within(label[angle]->x1, disc->x1, screenLine.x1)) << angle << " " << column;
    }
}

} // namespace
