// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs and messages on the screen as the user meets them: Lessons…, Save scene…, Open
// scene…, Save picture… and a failed save's message each lie within the screen's
// available area, frame included, whichever window the user opened them from; once each closes,
// the window the user was in is the active one again and the control that had the keyboard has
// it again; Down four times and Return in Lessons… open the fifth lesson. Run on a 1920 × 1080
// screen without frames and on a 1366 × 768 screen with them.
//
// Names in this file (transliterated Greek):
//   apotelesma     αποτέλεσμα   "result": the cylindrical-sources window
//   aktina         ακτίνα       source radius
//   linearsource                the linear source's window; thesiempodio  θέση εμποδίου  the
//                               obstacle's position
#include "../cylindrical/fixture.h"

#include "app/export.h"
#include "app/scenes.h"
#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/scenefile.h"
#include "handlers/scenes.h"
#include "handlers/scenestate.h"
#include "platform/dialogplace.h"
#include "platform/form.h"
#include "platform/onscreen.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

using app::shown;

struct Seen
{
    QString title;
    QRect frame; ///< the outer frame: the window and the frame the window system gives it
    QRect area;  ///< the available area of its screen
};

class DialogsTest : public testsupport::StandardViewTest
{
protected:
    void SetUp() override
    {
        StandardViewTest::SetUp();
        handlers::history().restart();
    }
    void TearDown() override
    {
        app::setFileNameAsker(nullptr);
        app::setOpenFileNameAsker(nullptr);
        ProgramTest::TearDown();
    }

    /// Puts the user in `window`, the keyboard on `control`.
    void workIn(QWidget &window, QWidget &control)
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        control.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &control; }));
        userWindow = &window;
        userControl = &control;
    }

    /// Runs `open`, which shows dialogs one after another, and answers each as it is up with
    /// `answer` (the dialog, its number from 0), after noting where it lies.
    void answering(const std::function<void()> &open,
                   const std::function<void(QWidget &, int)> &answer)
    {
        QTimer timer;
        timer.setInterval(10);
        QPointer<QWidget> last;
        int count = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == last || !m->isVisible() || !m->windowHandle())
                return;
            last = m;
            seen.push_back({m->windowTitle(),
                            m->geometry().marginsAdded(m->windowHandle()->frameMargins()),
                            m->screen()->availableGeometry()});
            answer(*m, count++);
        });
        timer.start();
        open();
        timer.stop();
        opened += count;
    }

    /// After the window manager has settled (the program gives the keyboard back at once and once
    /// more a moment later), the user's window is active and the control has the keyboard.
    void expectUserPlace(const char *after)
    {
        QTest::qWait(800);
        EXPECT_EQ(QApplication::activeWindow(), userWindow)
            << "after " << after << " the active window is "
            << (QApplication::activeWindow()
                    ? QApplication::activeWindow()->windowTitle().toStdString()
                    : std::string("none"));
        EXPECT_EQ(QApplication::focusWidget(), userControl)
            << "after " << after << " the keyboard is on "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->metaObject()->className()
                    : "nothing");
    }

    void expectWithinTheScreen()
    {
        for (const Seen &s : seen)
            EXPECT_TRUE(s.area.contains(s.frame))
                << "'" << s.title.toStdString() << "' at " << s.frame.x() << ", " << s.frame.y()
                << ", " << s.frame.width() << " x " << s.frame.height() << " beyond "
                << s.area.width() << " x " << s.area.height();
    }

    static void key(QWidget &dialog, Qt::Key k)
    {
        QTest::keyClick(dialog.windowHandle(), k);
    }

    QPointer<QWidget> userWindow, userControl;
    std::vector<Seen> seen;
    int opened = 0;
    QTemporaryDir dir;
};

TEST_F(DialogsTest, FrameWithinMovesAndCutsAFrameIntoTheArea)
{
    const QRect area(0, 0, 1366, 742);
    struct Row
    {
        QSize frame;
        QRect over;
        QRect expected;
    };
    const Row rows[] = {
        // Centred on a window that holds it.
        {{200, 100}, {0, 0, 684, 371}, {242, 136, 200, 100}},
        // Taller than the top-left quarter it belongs to: down to the area's top, not above.
        {{639, 470}, {0, 0, 684, 371}, {22, 0, 639, 470}},
        // Wider than the window: to the area's left edge.
        {{1029, 398}, {0, 0, 684, 371}, {0, 0, 1029, 398}},
        // From the bottom-right quarter: up and left to the area's corner.
        {{639, 470}, {683, 371, 683, 371}, {705, 272, 639, 470}},
        // Larger than the area: cut to it, its title bar on the area.
        {{2000, 900}, {683, 0, 683, 371}, {0, 0, 1366, 742}},
        // No window: the area's middle.
        {{200, 100}, {}, {583, 321, 200, 100}},
    };
    for (const Row &r : rows) {
        const QRect got = platform::frameWithin(r.frame, r.over, area);
        EXPECT_EQ(got, r.expected) << r.frame.width() << " x " << r.frame.height() << " over "
                                   << r.over.x() << ", " << r.over.y();
        EXPECT_TRUE(area.contains(got));
    }
    const QRect shifted(100, 30, 800, 600);
    EXPECT_EQ(platform::frameWithin({300, 200}, {850, 500, 200, 200}, shifted),
              QRect(600, 430, 300, 200));
}

TEST_F(DialogsTest, EveryDialogLiesWithinTheScreenFromEveryWindow)
{
    const QString bad = dir.filePath(QStringLiteral("gone/scene.skiafoto"));
    for (QWidget *window :
         {static_cast<QWidget *>(&shown(a())), static_cast<QWidget *>(&shown(forms::grafiki())),
          static_cast<QWidget *>(&shown(forms::linearsource())),
          static_cast<QWidget *>(&shown(forms::diagrlinear()))}) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        const auto cancel = [](QWidget &d, int) { key(d, Qt::Key_Escape); };
        answering(app::showLessons, cancel);
        answering(app::saveScene, cancel);
        answering(app::openScene, cancel);
        answering([] { app::savePicture(shown(forms::grafiki())); }, cancel);
        // A failed save: the dialog answered by the test, the message shown.
        app::setFileNameAsker([bad](const QString &, const QString &, QString *) { return bad; });
        answering(app::saveScene, [](QWidget &d, int) { key(d, Qt::Key_Return); });
        app::setFileNameAsker(nullptr);
        QTest::qWait(700);
    }
    EXPECT_EQ(opened, 4 * 5);
    expectWithinTheScreen();
}

TEST_F(DialogsTest, TheKeyboardGoesBackToWhereTheUserWasAfterEachDialog)
{
    const QString bad = dir.filePath(QStringLiteral("gone/scene.skiafoto"));
    struct Place
    {
        QWidget *window;
        QWidget *control;
    };
    for (const Place &p :
         {Place {&shown(a()), shown(a().aktina)},
          Place {&shown(forms::linearsource()), shown(forms::linearsource().thesiempodio)}}) {
        const auto cancel = [](QWidget &d, int) { key(d, Qt::Key_Escape); };
        workIn(*p.window, *p.control);
        answering(app::showLessons, cancel);
        expectUserPlace("Lessons…");
        workIn(*p.window, *p.control);
        answering(app::saveScene, cancel);
        expectUserPlace("Save scene…");
        workIn(*p.window, *p.control);
        answering(app::openScene, cancel);
        expectUserPlace("Open scene…");
        // A failed save's message, right after the file was chosen.
        workIn(*p.window, *p.control);
        app::setFileNameAsker([bad](const QString &, const QString &, QString *) { return bad; });
        answering(app::saveScene, [](QWidget &d, int) { key(d, Qt::Key_Return); });
        app::setFileNameAsker(nullptr);
        expectUserPlace("a failed save's message");
        // A lesson chosen.
        workIn(*p.window, *p.control);
        answering(app::showLessons, [](QWidget &d, int) { key(d, Qt::Key_Return); });
        expectUserPlace("a lesson chosen");
    }
    EXPECT_EQ(opened, 2 * 5);
    expectWithinTheScreen();
}

TEST_F(DialogsTest, AWindowManagerThatGivesTheKeyboardElsewhereIsOverruled)
{
    // As xfwm4, openbox or a window manager whose focus follows the pointer may do once a dialog
    // has closed or a step has shown the windows again: another window of the program activated.
    QWidget &graph = shown(forms::grafiki());
    const auto elsewhere = [&graph] {
        graph.activateWindow();
        QApplication::setActiveWindow(&graph);
    };
    workIn(shown(a()), *shown(a().aktina));
    answering(app::saveScene, [](QWidget &d, int) { key(d, Qt::Key_Escape); });
    elsewhere();
    expectUserPlace("Save scene… and the window manager's choice");
    a().aktina->arrow(1);
    workIn(shown(a()), *shown(a().aktina));
    QTest::keyClick(&shown(a()), Qt::Key_Z, Qt::ControlModifier);
    elsewhere();
    expectUserPlace("Ctrl+Z and the window manager's choice");
    // A click of the user's in another window stands.
    workIn(shown(a()), *shown(a().aktina));
    answering(app::openScene, [](QWidget &d, int) { key(d, Qt::Key_Escape); });
    elsewhere();
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::qWait(800);
    EXPECT_EQ(QApplication::activeWindow(), &graph);
}

TEST_F(DialogsTest, DownFourTimesAndReturnOpenTheFifthLesson)
{
    const handlers::Lesson fifth = handlers::lessons().at(4);
    workIn(shown(a()), *shown(a().aktina));
    const std::size_t steps = handlers::history().steps().size();
    answering(app::showLessons, [](QWidget &d, int) {
        for (int i = 0; i < 4; ++i)
            key(d, Qt::Key_Down);
        key(d, Qt::Key_Return);
    });
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(handlers::currentScene(), fifth.file.scene);
    EXPECT_EQ(handlers::history().steps().size(), steps + 1) << "one step";
    // The arrows move the highlight with the keyboard on a button too, and Return opens it.
    handlers::resetScene();
    answering(app::showLessons, [](QWidget &d, int) {
        key(d, Qt::Key_Tab);
        for (int i = 0; i < 4; ++i)
            key(d, Qt::Key_Down);
        key(d, Qt::Key_Return);
    });
    EXPECT_EQ(handlers::currentScene(), fifth.file.scene);
    expectUserPlace("the fifth lesson");
}

TEST_F(DialogsTest, AWindowPutElsewhereAsItIsShownGoesBackToItsPlaceAndTheUsersMoveStays)
{
    // A window manager that places a window itself as it maps it (a compositor's X server, a
    // tiling window manager's floating windows): the graph window shown again by BACK, then put
    // partly off the screen.
    platform::Form &graph = shown(forms::grafiki());
    const QRect area = graph.screen()->availableGeometry();
    graph.hide();
    graph.show();
    const QRect asked = platform::askedFrame(graph, area);
    const QRect client = graph.geometry();
    graph.move(area.right() - 100, area.bottom() - 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return graph.geometry() == client; }, 2000))
        << "the graph window stays at " << graph.x() << ", " << graph.y();
    EXPECT_EQ(graph.geometry().marginsAdded(graph.windowHandle()->frameMargins()), asked);
    // The user's own move, once the window has settled, stays.
    QTest::qWait(1700);
    graph.move(client.topLeft() + QPoint(-40, 30));
    QTest::qWait(600);
    EXPECT_EQ(graph.pos(), client.topLeft() + QPoint(-40, 30));
}

} // namespace
