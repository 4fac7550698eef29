// SPDX-License-Identifier: GPL-3.0-or-later
// The controls and windows of the model, as any front end drives them: a scroll bar's change once
// per step, once at the release of a dragged thumb and nested under a write from code; the option
// buttons of a window as one group; check boxes; controls placed in the window's frame; a
// surface's record and the view it paints through.
#include "model/controls.h"
#include "model/form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A window with one bar whose changes and drags are counted with the value seen.
struct BarWindow : ::testing::Test
{
    BarWindow()
    {
        bar->setMinMax(30, -30); // Min at the left end, the larger number
        bar->setLargeChange(5);
        bar->change.connect([this] { changes.push_back(bar->value()); });
        bar->dragged.connect([this] { drags.push_back(bar->value()); });
    }
    model::Form window {"test"};
    model::ScrollBar *bar = window.add<model::ScrollBar>(model::ScrollBar::Horizontal);
    std::vector<int> changes, drags;
};

TEST_F(BarWindow, StepsRaiseChangeOncePerStepTheWayTheyPoint)
{
    bar->arrow(1); // towards Max (−30)
    bar->page(1);
    bar->arrow(-1);
    bar->page(-1);
    bar->setValue(28);
    bar->page(-1); // beyond Min: held at 30
    bar->arrow(-1); // at Min already: no step, no change
    EXPECT_EQ(changes, (std::vector<int> {-1, -6, -5, 0, 28, 30}));
    bar->setValue(-100);
    EXPECT_EQ(bar->value(), -30);
}

TEST_F(BarWindow, ADraggedThumbRaisesDraggedAtEachValueAndChangeOnceAtTheRelease)
{
    bar->drag(3);
    bar->drag(3);
    bar->drag(7);
    EXPECT_EQ(drags, (std::vector<int> {3, 7}));
    EXPECT_TRUE(changes.empty());
    bar->release();
    EXPECT_EQ(changes, (std::vector<int> {7}));
    EXPECT_FALSE(bar->isDragged());
    // A thumb dragged back to where it was grabbed changes nothing.
    bar->drag(9);
    bar->drag(7);
    bar->release();
    EXPECT_EQ(changes, (std::vector<int> {7}));
}

TEST_F(BarWindow, AWriteFromCodeRaisesChangeNestedOnlyForANewValueAndNotWhileBlocked)
{
    int seenInside = 0;
    bar->change.connect([&] { seenInside = bar->value(); });
    bar->setValue(12);
    EXPECT_EQ(seenInside, 12); // before setValue returned
    bar->setValue(12);
    EXPECT_EQ(changes, (std::vector<int> {12}));
    bar->change.setBlocked(true);
    bar->setValue(13);
    bar->change.setBlocked(false);
    EXPECT_EQ(changes, (std::vector<int> {12}));
    EXPECT_EQ(bar->value(), 13);
}

TEST(Options, OneWindowsOptionsAreOneGroupAndOnlyTheUsersChoiceRaisesClick)
{
    model::Form window("test"), other("other");
    auto *a = window.add<model::OptionButton>("a");
    auto *b = window.add<model::OptionButton>("b");
    auto *elsewhere = other.add<model::OptionButton>("c");
    int clicks = 0;
    b->click.connect([&] { ++clicks; });
    a->setValue(true);
    elsewhere->setValue(true);
    b->choose();
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_TRUE(elsewhere->value());
    b->choose(); // chosen again: stays chosen, and the user's click still counts
    EXPECT_TRUE(b->value());
    a->setValue(true); // from code: no click
    EXPECT_FALSE(b->value());
    EXPECT_EQ(clicks, 2);
}

TEST(CheckBoxes, ClickIsRaisedWhenTheValueTurnsOver)
{
    model::Form window("test");
    auto *box = window.add<model::CheckBox>("box");
    std::vector<int> seen;
    box->click.connect([&] { seen.push_back(box->value()); });
    box->toggle();
    box->setValue(5); // any non-zero is checked: no change
    box->setValue(0);
    EXPECT_EQ(seen, (std::vector<int> {1, 0}));
}

TEST(Placement, ControlsSitInTheWindowsFrameWhichMovesNoControl)
{
    model::Form window("test");
    window.setDesignArea(0, 0, 15 * 400, 15 * 300);
    auto *label = window.add<model::Label>("x");
    model::place(*label, 1440, 720, 1440, 360); // twips: 96, 48, 96 × 24 pixels at 96 dpi
    EXPECT_EQ(label->rect(), (model::Rect {96, 48, 96, 24}));
    window.scale(-100, 100, 100, -100);
    EXPECT_EQ(label->rect(), (model::Rect {96, 48, 96, 24}));
    model::setControlTop(*label, -12);
    EXPECT_NEAR(model::controlTop(*label), -12, 0.5);
    EXPECT_NEAR(model::controlLeft(*label), -100 + 96 * 200.0 / window.pixelWidth(), 0.5);
}

// A view that keeps what it was asked to paint.
class KeptView : public model::SurfaceView
{
public:
    model::Size pixelSize() const override { return {200, 100}; }
    void erase(model::Colour) override { ++erasures; }
    void draw(const model::DrawOp &op, const model::UserFrame &frame) override
    {
        painted.push_back(op.kind);
        lastPixel = frame.toPixels(op.x1, op.y1);
    }
    double lineHeight(const std::string &, double, bool) override { return 10; }
    int erasures = 0;
    std::vector<model::DrawOp::Kind> painted;
    model::PointF lastPixel;
};

TEST(Surfaces, TheViewPaintsEachFiniteOperationInTheFrameAndTheRecordKeepsTheDrawingAsItStands)
{
    model::Surface s;
    KeptView view;
    s.setView(&view);
    s.recordCurrentDrawing();
    s.scale(0, 10, 20, 0); // 10 pixels per unit, y up
    s.line(0, 0, 10, 5);
    EXPECT_EQ(view.lastPixel, (model::PointF {0, 100}));
    s.line(0, 0, std::nan(""), 1); // not painted, counted
    s.cls();
    s.line(1, 1, 2, 2);
    s.line(1, 1, 2, 2); // drawn again where it stands
    model::printAt(s, 2, 8, "text");
    EXPECT_NEAR(s.currentY(), 8 - 1.0, 1e-12); // one line of 10 pixels lower
    EXPECT_EQ(view.painted,
              (std::vector<model::DrawOp::Kind> {model::DrawOp::Line, model::DrawOp::Line,
                                                 model::DrawOp::Line, model::DrawOp::Print}));
    EXPECT_EQ(view.erasures, 1);
    const std::vector<model::DrawOp> standing = s.drawingAsItStands();
    ASSERT_EQ(standing.size(), 3u); // the erasure, the line once, the text
    EXPECT_EQ(standing[2].text, "text");
    s.eraseBeforeNextDrawing();
    s.pset(1, 1);
    EXPECT_EQ(view.erasures, 2);
    EXPECT_EQ(s.drawingAsItStands().size(), 1u);
}

TEST(Windows, WithoutAFrontEndTheClientAreaIsTheOuterSizeLessTheDesktopsFrame)
{
    model::Form window("test");
    window.setDesignArea(0, 0, 15 * 400, 15 * 300);
    EXPECT_EQ(window.pixelSize(), (model::Size {400 - 8, 300 - 27}));
    window.setBorderless(true);
    window.setWidthTw(15 * 500);
    EXPECT_EQ(window.pixelSize(), (model::Size {500, 300}));
    EXPECT_FALSE(window.isVisible());
    window.showForm();
    EXPECT_TRUE(window.isVisible());
}

} // namespace
