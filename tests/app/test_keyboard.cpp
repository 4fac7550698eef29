// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard: Tab visits every control that takes focus in the design's order,
// a focused scroll bar moves with the arrows, Page Up/Down, Home and End the way its thumb moves,
// buttons, check boxes and options answer Space, buttons Return and Enter too, Escape leaves
// the zoom view, and a focused scroll bar shows it. The clicks that build a view leave the keyboard
// in the cylindrical-sources window, on the control clicked.
#include "../cylindrical/fixture.h"
#include "handlers/eisagogiki.h"
#include "support/recorded.h"
#include "support/contrast.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <QTimer>

namespace {

using app::shown;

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
    EXPECT_EQ(tabbing(shown(f.megethos)),
              (std::vector<QWidget *> {shown(f.megethos), shown(f.Command1), shown(f.Command2),
                                       shown(f.Command3), shown(f.aktina), shown(f.xkentro),
                                       shown(f.ykentro), shown(f.piges2), shown(f.xromata),
                                       shown(f.synolikofos), shown(f.epimerous), shown(f.xaitham),
                                       shown(f.Command4)}));
    auto &l = forms::linearsource();
    EXPECT_EQ(tabbing(shown(l.diastasipigis)),
              (std::vector<QWidget *> {shown(l.diastasipigis), shown(l.diastasiemp),
                                       shown(l.thesiempodio), shown(l.thesiothoni)}));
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
    platform::ScrollBar *xkentro = shown(f.xkentro), *aktina = shown(f.aktina),
                        *megethos = shown(f.megethos);
    const Row rows[] = {
        {xkentro, Qt::Key_Left, 1, "X=1"},       {xkentro, Qt::Key_Right, 0, "X=0"},
        {xkentro, Qt::Key_PageDown, -5, "X=−5"}, {xkentro, Qt::Key_Home, 30, "X=30"},
        {xkentro, Qt::Key_End, -30, "X=−30"},    {aktina, Qt::Key_Right, 51, "R=51"},
        {aktina, Qt::Key_PageUp, 41, "R=41"},    {megethos, Qt::Key_Down, 31, nullptr},
        {megethos, Qt::Key_Up, 30, nullptr},     {megethos, Qt::Key_End, 100, nullptr},
    };
    for (const Row &r : rows) {
        r.bar->setFocus();
        QTest::keyClick(r.bar, r.key);
        EXPECT_EQ(r.bar->value(), r.expected) << QKeySequence(r.key).toString().toStdString();
        if (r.label) {
            EXPECT_EQ(r.bar == xkentro ? f.Label2->caption() : f.Label3->caption(), r.label);
        }
    }
    auto &l = forms::linearsource();
    shown(l.thesiempodio)->setFocus();
    QTest::keyClick(shown(l.thesiempodio), Qt::Key_Left); // towards −100: the obstacle moves left
    EXPECT_EQ(l.Label1->caption(), "Obstacle's Position = −16");
}

TEST_F(KeyboardTest, ButtonsCheckBoxesAndOptionsAnswerSpace)
{
    auto &f = a();
    clearAllOps();
    shown(f.Command4)->setFocus();
    QTest::keyClick(shown(f.Command4), Qt::Key_Space);
    EXPECT_FALSE(testsupport::opsOf(f, model::DrawOp::Box).empty()); // CALCULATIONS built the band
    shown(f.piges2)->setFocus();
    QTest::keyClick(shown(f.piges2), Qt::Key_Space);
    EXPECT_EQ(f.piges2->value(), 1);
    EXPECT_TRUE(f.ykentro2->isVisible());
    shown(f.epimerous)->setFocus();
    QTest::keyClick(shown(f.epimerous), Qt::Key_Space);
    EXPECT_TRUE(f.epimerous->value());
    EXPECT_FALSE(f.synolikofos->value());
    shown(f.Command2)->setFocus();
    QTest::keyClick(shown(f.Command2), Qt::Key_Space);
    EXPECT_EQ(forms::zoomflag, -1);
}

TEST_F(KeyboardTest, ReturnAndEnterPressAFocusedButtonAndEscapeLeavesTheZoomView)
{
    auto &f = a();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        shown(f.Command2)->setFocus();
        QTest::keyClick(shown(f.Command2), key); // ZOOM
        EXPECT_EQ(forms::zoomflag, -1);
        shown(f).activateWindow();
        QApplication::setActiveWindow(&shown(f));
        // BACK, from whichever control has the focus
        QTest::keyClick(shown(f.aktina), Qt::Key_Escape);
        EXPECT_EQ(forms::zoomflag, 0);
        EXPECT_TRUE(f.synolikofos->isVisible());
    }
    // In the standard view Escape does nothing.
    clearAllOps();
    QTest::keyClick(shown(f.aktina), Qt::Key_Escape);
    EXPECT_TRUE(f.ops().empty());
}

TEST_F(KeyboardTest, AFocusedScrollBarShowsAFocusMarkThatStandsOutFromWindowAndBar)
{
    auto &f = a();
    auto &l = forms::linearsource();
    for (platform::ScrollBar *bar : {shown(f.aktina), shown(f.megethos), shown(l.thesiothoni)}) {
        auto *window = static_cast<platform::Form *>(bar->window());
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->activateWindow();
        QApplication::setActiveWindow(window);
        // The bar and a margin of the window around it, as the screen shows them.
        const int margin = 4;
        const QRect around = bar->geometry().adjusted(-margin, -margin, margin, margin);
        bar->clearFocus();
        const QImage without = window->grab(around).toImage();
        bar->setFocus();
        ASSERT_TRUE(bar->hasFocus());
        const QImage with = window->grab(around).toImage();
        const QColor background = platform::toQColor(window->backColor());

        // From a point of the window's background just outside a side, inwards: the mark is the
        // run of pixels that the focus changed, the bar is what follows it. Sides that touch
        // another control are left out.
        const QRect inner(QPoint(margin, margin), bar->size());
        struct Side
        {
            QPoint outside, inwards, along;
        };
        const Side sides[] = {
            {{inner.left(), inner.top() - 1}, {0, 1}, {inner.width(), 0}},
            {{inner.left(), inner.bottom() + 1}, {0, -1}, {inner.width(), 0}},
            {{inner.left() - 1, inner.top()}, {1, 0}, {0, inner.height()}},
            {{inner.right() + 1, inner.top()}, {-1, 0}, {0, inner.height()}},
        };
        int checked = 0;
        for (const Side &side : sides)
            for (double t : {0.25, 0.5, 0.75}) {
                const QPoint out
                    = side.outside + QPoint(int(side.along.x() * t), int(side.along.y() * t));
                if (without.pixelColor(out) != background)
                    continue;
                SCOPED_TRACE(testing::Message() << "at " << out.x() << ", " << out.y());
                ++checked;
                int width = 0;
                QPoint p = out + side.inwards;
                while (with.pixel(p) != without.pixel(p) && width < 10) {
                    ++width;
                    p += side.inwards;
                }
                EXPECT_GE(width, 2);
                const QColor mark = with.pixelColor(out + side.inwards);
                EXPECT_GE(testsupport::contrast(mark, background), 3.0)
                    << mark.name().toStdString() << " on " << background.name().toStdString();
                EXPECT_GE(testsupport::contrast(mark, with.pixelColor(p)), 3.0)
                    << mark.name().toStdString() << " beside "
                    << with.pixelColor(p).name().toStdString();
            }
        EXPECT_GE(checked, 6);
    }
}

TEST_F(KeyboardTest, TheRightClickMenuShowsTheShortcutsThatTheWindowKeeps)
{
    platform::Form &f = shown(a());
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    int copies = 0;
    bool ambiguous = false;
    for (QShortcut *shortcut : f.findChildren<QShortcut *>()) {
        QObject::connect(shortcut, &QShortcut::activatedAmbiguously, [&] { ambiguous = true; });
        QObject::connect(shortcut, &QShortcut::activated,
                         [&, shortcut] { copies += shortcut->key() == QKeySequence::Copy; });
    }

    // What the open menu shows beside each action.
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            shown << action->text() + QLatin1Char('\t')
                    + action->shortcut().toString(QKeySequence::PortableText);
        menu->close();
    });
    const QPoint at = f.toPixels(0, 0).toPoint();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, f.mapToGlobal(at));
    QApplication::sendEvent(&f, &rightClick); // returns when the menu has closed
    EXPECT_EQ(shown,
              (QStringList {QStringLiteral("Copy picture\tCtrl+C"),
                            QStringLiteral("Save picture…\tCtrl+S"), QStringLiteral("\t"),
                            QStringLiteral("Undo\tCtrl+Z"), QStringLiteral("Redo\tCtrl+Shift+Z"),
                            QStringLiteral("\t"), QStringLiteral("Open scene…\tCtrl+O"),
                            QStringLiteral("Save scene…\tCtrl+Shift+S"),
                            QStringLiteral("Lessons…\t"), QStringLiteral("Reset\t")}));

    // The keys stay the window's: Ctrl+C copies once, and no shortcut is ambiguous.
    QApplication::clipboard()->clear();
    QApplication::setActiveWindow(&f);
    app::shown(a().Command4)->setFocus();
    QTest::keyClick(app::shown(a().Command4), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(ambiguous);
}

TEST_F(KeyboardTest, TheClicksThatBuildAViewKeepTheFocusWhereTheUserIs)
{
    // The offscreen platform, like some window managers, gives the focus to every window shown:
    // BACK shows the graph window again.
    platform::Form &f = shown(a());
    struct Row
    {
        const char *name;
        platform::Button *button;
    };
    const Row clicks[] = {{"CALCULATIONS", shown(a().Command4)},
                          {"ZOOM", shown(a().Command2)},
                          {"BACK", shown(a().Command3)}};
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
