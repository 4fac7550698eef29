// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard: Tab visits every control that takes focus in the design's order,
// a focused scroll bar moves with the arrows, Page Up/Down, Home and End the way its thumb moves,
// buttons, check boxes and options answer Space, buttons Return and Enter too, Escape leaves
// the zoom view, and a focused scroll bar shows it. The clicks that build a view leave the keyboard
// in the cylindrical-sources window, on the control clicked.
#include "../cylindrical/fixture.h"
#include "app/eisagogiki.h"

#include <QApplication>
#include <QTest>

namespace {

class KeyboardTest : public testsupport::StandardViewTest
{
protected:
    // The widgets that Tab visits from `first`, until it comes back round.
    static std::vector<QWidget *> tabbing(QWidget *first)
    {
        QWidget *window = first->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        first->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> visited {first};
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now == first || !now)
                break;
            visited.push_back(now);
        }
        return visited;
    }
};

} // namespace

TEST_F(KeyboardTest, TabVisitsTheControlsInTheirOrder)
{
    auto &f = a();
    // In the standard view the examined point's bar and the second source's bar are hidden.
    EXPECT_EQ(tabbing(f.megethos),
              (std::vector<QWidget *> {f.megethos, f.Command1, f.Command2, f.Command3, f.aktina,
                                       f.xkentro, f.ykentro, f.piges2, f.xromata, f.synolikofos,
                                       f.epimerous, f.xaitham, f.Command4}));
    auto &l = forms::linearsource();
    EXPECT_EQ(
        tabbing(l.diastasipigis),
        (std::vector<QWidget *> {l.diastasipigis, l.diastasiemp, l.thesiempodio, l.thesiothoni}));
}

TEST_F(KeyboardTest, ArrowsPagesHomeAndEndMoveTheThumbTheWayTheyPoint)
{
    auto &f = a();
    struct Row
    {
        platform::ScrollBar *bar;
        Qt::Key key;
        int expected;
        const char *label;
    };
    // xkentro runs from 30 at its left end to −30 at its right end.
    const Row rows[] = {
        {f.xkentro, Qt::Key_Left, 1, "X=1"},       {f.xkentro, Qt::Key_Right, 0, "X=0"},
        {f.xkentro, Qt::Key_PageDown, -5, "X=-5"}, {f.xkentro, Qt::Key_Home, 30, "X=30"},
        {f.xkentro, Qt::Key_End, -30, "X=-30"},    {f.aktina, Qt::Key_Right, 51, "R=51"},
        {f.aktina, Qt::Key_PageUp, 41, "R=41"},    {f.megethos, Qt::Key_Down, 31, nullptr},
        {f.megethos, Qt::Key_Up, 30, nullptr},     {f.megethos, Qt::Key_End, 100, nullptr},
    };
    for (const Row &r : rows) {
        r.bar->setFocus();
        QTest::keyClick(r.bar, r.key);
        EXPECT_EQ(r.bar->value(), r.expected) << QKeySequence(r.key).toString().toStdString();
        if (r.label) {
            EXPECT_EQ(r.bar == f.xkentro ? f.Label2->caption() : f.Label3->caption(),
                      QString::fromLatin1(r.label));
        }
    }
    auto &l = forms::linearsource();
    l.thesiempodio->setFocus();
    QTest::keyClick(l.thesiempodio, Qt::Key_Left); // towards −100: the obstacle moves left
    EXPECT_EQ(l.Label1->caption(), QStringLiteral("Obstacle's Position = -16"));
}

TEST_F(KeyboardTest, ButtonsCheckBoxesAndOptionsAnswerSpace)
{
    auto &f = a();
    clearAllOps();
    f.Command4->setFocus();
    QTest::keyClick(f.Command4, Qt::Key_Space);
    EXPECT_FALSE(
        testsupport::opsOf(f, platform::DrawOp::Box).empty()); // CALCULATIONS built the band
    f.piges2->setFocus();
    QTest::keyClick(f.piges2, Qt::Key_Space);
    EXPECT_EQ(f.piges2->value(), 1);
    EXPECT_FALSE(f.ykentro2->isHidden());
    f.epimerous->setFocus();
    QTest::keyClick(f.epimerous, Qt::Key_Space);
    EXPECT_TRUE(f.epimerous->value());
    EXPECT_FALSE(f.synolikofos->value());
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    EXPECT_EQ(forms::zoomflag, -1);
}

TEST_F(KeyboardTest, ReturnAndEnterPressAFocusedButtonAndEscapeLeavesTheZoomView)
{
    auto &f = a();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, key); // ZOOM
        EXPECT_EQ(forms::zoomflag, -1);
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QTest::keyClick(f.aktina, Qt::Key_Escape); // BACK, from whichever control has the focus
        EXPECT_EQ(forms::zoomflag, 0);
        EXPECT_FALSE(f.synolikofos->isHidden());
    }
    // In the standard view Escape does nothing.
    clearAllOps();
    QTest::keyClick(f.aktina, Qt::Key_Escape);
    EXPECT_TRUE(f.ops().empty());
}

TEST_F(KeyboardTest, AFocusedScrollBarShowsAFocusMark)
{
    auto &f = a();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.Command1->setFocus();
    const QImage without = f.aktina->grab().toImage();
    f.aktina->setFocus();
    ASSERT_TRUE(f.aktina->hasFocus());
    EXPECT_NE(f.aktina->grab().toImage(), without);
}

TEST_F(KeyboardTest, TheClicksThatBuildAViewKeepTheFocusWhereTheUserIs)
{
    // The offscreen platform, like some window managers, gives the focus to every window shown:
    // BACK shows the graph window again.
    auto &f = a();
    struct Row
    {
        const char *name;
        platform::Button *button;
    };
    const Row clicks[] = {{"CALCULATIONS", f.Command4}, {"ZOOM", f.Command2}, {"BACK", f.Command3}};
    for (const Row &r : clicks) {
        SCOPED_TRACE(r.name);
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        r.button->setFocus();
        QTest::keyClick(r.button, Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_EQ(QApplication::focusWidget(), r.button);
    }
}
