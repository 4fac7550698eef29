// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars with the program's semantics (reversed ranges, steps in the direction clicked,
// change on release and nested on writes from code), controls placed in the window's frame,
// windows in twips, and the end of the program.
#include "platform/controls.h"
#include "platform/form.h"

#include "support/scrollbar_parts.h"
#include <QApplication>

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using platform::ScrollBar;

namespace {

using testsupport::partOf;

// A window holding one horizontal bar 300 pixels wide, recording every change with the value
// it saw.
class ScrollBarTest : public ::testing::Test
{
protected:
    // Builds a bar of the given range, large step and starting value in the 400 × 400 window. The
    // recorder is connected after setValue, so the starting write leaves seen empty. The bar is a
    // child of window, which owns it.
    void make(int min, int max, int large, int value, Qt::Orientation o = Qt::Horizontal)
    {
        window.resize(400, 400);
        bar = new ScrollBar(o, &window);
        if (o == Qt::Horizontal)
            bar->setGeometry(10, 10, 300, 20);
        else
            bar->setGeometry(10, 10, 20, 300);
        // The range is set before the value because setValue holds its argument to the current
        // ends (see the 500 case below). Set the other way round, a starting value could be
        // clipped to the wrong range.
        bar->setMinMax(min, max);
        bar->setLargeChange(large);
        bar->setValue(value);
        QObject::connect(bar, &ScrollBar::change, [this] { seen.push_back(bar->value()); });
        // The bar is shown so that the style lays out its arrows, trough and thumb, and the mouse
        // and key events sent below reach it.
        window.show();
    }
    // Presses and releases the left button at the centre of one part of the bar, as partOf finds
    // it in the style's layout.
    void click(QStyle::SubControl part)
    {
        QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(*bar, part).center());
    }
    // Gives the thumb's position along the bar's length in bar pixels, so tests can compare where
    // the thumb sits without going through values.
    int thumbCentre() const
    {
        const QRect r = partOf(*bar, QStyle::SC_ScrollBarSlider);
        return bar->orientation() == Qt::Horizontal ? r.center().x() : r.center().y();
    }

    QWidget window;
    ScrollBar *bar = nullptr;
    std::vector<int> seen;
};

} // namespace

// The bar is 300 pixels long. At value 30 (its Min) the thumb sits near the left end, and at −30
// (its Max) near the right end, though Min is the larger number.
TEST_F(ScrollBarTest, ReversedRangeReadsMinAtTheLeftEnd)
{
    make(30, -30, 5, 30);
    const int atMin = thumbCentre();
    bar->setValue(-30);
    const int atMax = thumbCentre();
    EXPECT_LT(atMin, 60);
    EXPECT_GT(atMax, 250);
    EXPECT_EQ(bar->min(), 30);
    EXPECT_EQ(bar->max(), -30);
}

// Each row gives the change in value that one click on a part must make. Reversed bars must step
// towards the end the clicked part shows.
TEST_F(ScrollBarTest, ArrowsAndTroughStepTheWayTheyPoint)
{
    struct Row
    {
        int min, max, large;
        QStyle::SubControl part;
        int expected;
    };
    const Row rows[] = {
        {30, -30, 5, QStyle::SC_ScrollBarSubLine, 1}, // left arrow: towards Min (30)
        {30, -30, 5, QStyle::SC_ScrollBarAddLine, -1}, // right arrow: towards Max (−30)
        {30, -30, 5, QStyle::SC_ScrollBarSubPage, 5}, // trough left of the thumb
        {30, -30, 5, QStyle::SC_ScrollBarAddPage, -5}, // trough right of the thumb
        {5, 100, 10, QStyle::SC_ScrollBarSubLine, -1}, // an ordinary bar
        {5, 100, 10, QStyle::SC_ScrollBarAddPage, 10},
    };
    for (const Row &r : rows) {
        seen.clear();
        // The previous row's bar is deleted before a new one is made, so the window holds one bar
        // at a time.
        delete bar;
        // The ordinary bar 5 … 100 starts at 50 and the reversed one at 0, so every arrow and page
        // step has room on both sides.
        make(r.min, r.max, r.large, 0 + (r.min < r.max ? 50 : 0));
        const int start = bar->value();
        const int thumbBefore = thumbCentre();
        click(r.part);
        EXPECT_EQ(bar->value(), start + r.expected) << r.min << ".." << r.max << " part " << r.part;
        // Each click raises change exactly once.
        ASSERT_EQ(seen.size(), 1u);
        const bool thumbMovedLeft = thumbCentre() < thumbBefore;
        const bool clickedLeft
            = r.part == QStyle::SC_ScrollBarSubLine || r.part == QStyle::SC_ScrollBarSubPage;
        // On either kind of range, the thumb moves to the side that was clicked.
        EXPECT_EQ(thumbMovedLeft, clickedLeft);
    }
}

// The thumb starts in the middle of 100 … −100 and is dragged 60 pixels right in six moves. No
// change is raised while it moves, and one is raised at the release.
TEST_F(ScrollBarTest, DragRaisesChangeOnceOnRelease)
{
    make(100, -100, 10, 0);
    const QPoint grab = partOf(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int dx = 10; dx <= 60; dx += 10)
        QTest::mouseMove(bar, grab + QPoint(dx, 0));
    EXPECT_TRUE(seen.empty());
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(60, 0));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(seen[0], 0); // dragged right, towards Max (−100)
}

// During the drag, value() tracks sliderPosition() and dragged is raised for each new value.
// Change waits for the release.
TEST_F(ScrollBarTest, TheValueFollowsADraggedThumbAndChangeComesOnceOnRelease)
{
    make(100, -100, 10, 0);
    std::vector<int> followed;
    QObject::connect(bar, &ScrollBar::dragged, [&] { followed.push_back(bar->value()); });
    const QPoint grab = partOf(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int dx = 10; dx <= 60; dx += 10) {
        QTest::mouseMove(bar, grab + QPoint(dx, 0));
        EXPECT_EQ(bar->value(), bar->sliderPosition());
    }
    EXPECT_TRUE(seen.empty());
    // At least three of the six moves must land on new values, and each of those values is lower
    // than the last (towards −100).
    ASSERT_GE(followed.size(), 3u);
    for (size_t i = 1; i < followed.size(); ++i)
        EXPECT_LT(followed[i], followed[i - 1]); // towards Max (−100), one new value each
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(60, 0));
    EXPECT_EQ(seen, std::vector<int> {followed.back()});

    // A drag that ends where it began raises no change.
    followed.clear();
    seen.clear();
    // The thumb was left elsewhere by the first drag, so it is grabbed again at its new centre.
    const QPoint again = partOf(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, again);
    QTest::mouseMove(bar, again + QPoint(30, 0));
    QTest::mouseMove(bar, again);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, again);
    // Two dragged signals are raised: one out to +30 pixels and one back. Change stays silent
    // because the thumb ends where it started.
    EXPECT_EQ(followed.size(), 2u);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ScrollBarTest, WritingFromCodeRaisesChangeNestedAndOnlyForANewValue)
{
    make(100, -100, 10, 0);
    bool inside = false;
    QObject::connect(bar, &ScrollBar::change, [&] { inside = true; });
    bar->setValue(40);
    // inside is already true when setValue returns, so change runs within the write rather than
    // later.
    EXPECT_TRUE(inside);
    EXPECT_EQ(seen, std::vector<int> {40});
    bar->setValue(40);
    EXPECT_EQ(seen.size(), 1u);
    // Here Min is 100, so 500 is held at 100, and −32768 is held at the Max end, −100.
    bar->setValue(500); // beyond the range: held at its end
    EXPECT_EQ(bar->value(), 100);
    bar->setValue(-32768);
    EXPECT_EQ(bar->value(), -100);
}

// Worked on 30 … −30 from 0: Left steps towards Min, giving 1. Right twice gives −1. PageDown
// moves 5 towards Max, giving −6. Home goes to Min (30) and End to Max (−30). Six keys raise six
// changes.
TEST_F(ScrollBarTest, KeysMoveTheThumbTheWayTheyPoint)
{
    make(30, -30, 5, 0);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), -1);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), -6);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 30);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(bar->value(), -30);
    EXPECT_EQ(seen.size(), 6u);
}

// The vertical bar of 10 … 100 starts at Min, at the top. The lower arrow steps to 11 and moves
// the thumb down.
TEST_F(ScrollBarTest, VerticalBarHasMinAtTheTop)
{
    make(10, 100, 10, 10, Qt::Vertical);
    const int top = thumbCentre();
    click(QStyle::SC_ScrollBarAddLine); // the lower arrow
    EXPECT_EQ(bar->value(), 11);
    EXPECT_GT(thumbCentre(), top);
}

TEST(Placement, ControlsFollowTheWindowsFrameWhichMovesNoControl)
{
    platform::Form form(QStringLiteral("test"));
    // At 15 twips per pixel, 4800 × 3600 twips is a client area of 320 × 240 pixels.
    form.setDesignArea(0, 0, 4800, 3600); // 320 × 240 pixels at 96 dpi
    platform::Label label(QStringLiteral("x"), &form);
    model::place(label.control(), 1440, 720, 1440, 360);
    EXPECT_EQ(label.geometry(), QRect(96, 48, 96, 24));
    // The new frame runs from y = 40 at the top to −40 at the bottom: 80 units over 240 pixels, 3
    // pixels per unit. Changing the frame leaves the label where it is.
    form.scale(-100, 40, 10, -40);
    EXPECT_EQ(label.geometry(), QRect(96, 48, 96, 24));
    model::setControlTop(label.control(), -12);
    model::setControlHeight(label.control(), 5);
    EXPECT_EQ(label.y(), 156); // (40 − (−12)) × 240/80
    // A height of 5 units × 3 pixels per unit gives 15 pixels.
    EXPECT_EQ(label.height(), 15);
    EXPECT_NEAR(model::controlTop(label.control()), -12, 0.5);
}

TEST(Windows, GeometryIsTheOuterFrameInTwips)
{
    // The test screen is 1920 × 1080 pixels, at 15 twips per pixel.
    EXPECT_NEAR(platform::screenWidth(), 1920 * 15, 1e-6);
    EXPECT_NEAR(platform::screenHeight(), 1080 * 15, 1e-6);
    platform::Form form(QStringLiteral("test"));
    form.setWidthTw(platform::screenWidth() / 2);
    form.setHeightTw(platform::screenHeight() / 2);
    form.setLeftTw(platform::screenWidth() / 2);
    form.setTopTw(0);
    form.showForm();
    // Half the screen in twips is 960 × 540 pixels at x = 960. The twip setters place the outer
    // frame, and widthTw reads the same 14400 back.
    EXPECT_EQ(form.frameGeometry(), QRect(960, 0, 960, 540));
    EXPECT_DOUBLE_EQ(form.widthTw(), 14400);
}

TEST(Windows, EndClosesEveryWindow)
{
    platform::Form a(QStringLiteral("a")), b(QStringLiteral("b"));
    a.showForm();
    b.showForm();
    // Ending the program hides every shown window and sets the ended flag.
    platform::endProgram();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(platform::programEnded());
    // The flag is cleared so that tests run after this one in the same process do not start with
    // the program ended.
    platform::resetProgramEnded();
}
