// SPDX-License-Identifier: GPL-3.0-or-later
// One script of the user's events run through the core alone, with no window on any screen, and
// then through the desktop program, whose widgets take the same events: both leave the same
// drawing operations on every window and the same values on every control.
//
// Names in this file (transliterated Greek, the controls the script moves):
//   aktina, ykentro2, piges2, xromata, xaitham, epimerous, thesiy   the cylindrical sources'
//   thesiempodio, thesiothoni                                       the linear source's bars
#include "app/shown.h"
#include "app/wiring.h"
#include "forms/forms.h"
#include "handlers/connect.h"
#include "handlers/eisagogiki.h"
#include "handlers/scenestate.h"
#include "model/desktop.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The desktop as the offscreen screen is, for the core alone: the same screen, resolution and
// window frame, so that the windows have the same sizes in pixels.
class OffscreenLikeDesktop : public model::Desktop
{
public:
    OffscreenLikeDesktop(const model::Desktop &qt, std::array<int, 4> frame)
        : m_qt(qt)
        , m_frame(frame)
    {
    }
    double screenWidthPx() const override { return m_qt.screenWidthPx(); }
    double screenHeightPx() const override { return m_qt.screenHeightPx(); }
    double dpi() const override { return m_qt.dpi(); }
    std::array<int, 4> frameMargins() const override { return m_frame; }
    std::string greekSerifFamily() const override { return m_qt.greekSerifFamily(); }

private:
    const model::Desktop &m_qt;
    std::array<int, 4> m_frame;
};

// One step of the script, as the core takes it and as the user gives it to a widget.
struct Step
{
    const char *what;
    std::function<void()> core;
    std::function<void()> user;
};

void click(model::Button *b)
{
    QTest::mouseClick(app::shown(b), Qt::LeftButton);
}
void click(model::CheckBox *b)
{
    QTest::mouseClick(app::shown(b), Qt::LeftButton);
}
void click(model::OptionButton *b)
{
    QTest::mouseClick(app::shown(b), Qt::LeftButton);
}
// The keys Home, End, an arrow or a page key on a bar that has the focus.
void keys(model::ScrollBar *bar, Qt::Key key, int times = 1)
{
    auto *w = app::shown(bar);
    w->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(w, key);
}

std::vector<Step> script()
{
    auto a = [] { return &forms::apotelesma(); };
    auto l = [] { return &forms::linearsource(); };
    return {
        {"CONTINUE", [] { handlers::eisagogiki_Command1_Click(); },
         [] { click(forms::eisagogiki().Command1); }},
        {"radius to 80 by pages", [a] { for (int i = 0; i < 3; ++i) a()->aktina->page(1); },
         [a] { keys(a()->aktina, Qt::Key_PageDown, 3); }},
        {"TWO sources", [a] { a()->piges2->toggle(); }, [a] { click(a()->piges2); }},
        {"second source up into the first",
         [a] { for (int i = 0; i < 12; ++i) a()->ykentro2->arrow(-1); },
         [a] { keys(a()->ykentro2, Qt::Key_Left, 12); }},
        {"colored", [a] { a()->xromata->toggle(); }, [a] { click(a()->xromata); }},
        {"Al Haytham", [a] { a()->xaitham->toggle(); }, [a] { click(a()->xaitham); }},
        {"CALCULATIONS", [a] { a()->Command4->press(); }, [a] { click(a()->Command4); }},
        {"PARTIAL", [a] { a()->epimerous->choose(); }, [a] { click(a()->epimerous); }},
        {"ZOOM", [a] { a()->Command2->press(); }, [a] { click(a()->Command2); }},
        {"examined point to its Max end", [a] { a()->thesiy->setValue(a()->thesiy->max()); },
         [a] { keys(a()->thesiy, Qt::Key_End); }},
        {"BACK", [a] { a()->Command3->press(); }, [a] { click(a()->Command3); }},
        {"obstacle to the far left, pushing the screen",
         [l] { l()->thesiempodio->setValue(l()->thesiempodio->min()); },
         [l] { keys(l()->thesiempodio, Qt::Key_Home); }},
        {"screen a page towards the obstacle", [l] { l()->thesiothoni->page(1); },
         [l] { keys(l()->thesiothoni, Qt::Key_PageDown); }},
    };
}

// Every window's drawing as it stands, each operation in words with every argument, and the
// controls' values.
std::vector<std::string> drawings()
{
    std::vector<std::string> out;
    const std::vector<const model::Surface *> surfaces
        = {&forms::apotelesma(), &forms::grafiki(), forms::grafiki().eikona,
           &forms::linearsource(), &forms::diagrlinear()};
    for (const model::Surface *s : surfaces) {
        for (const model::DrawOp &op : s->drawingAsItStands()) {
            std::ostringstream o;
            o.precision(17);
            o << op.kind << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
              << op.radius << ' ' << op.arc << ' ' << op.start << ' ' << op.end << ' ' << op.colour
              << ' ' << op.filled << ' ' << op.fillColour << ' ' << op.width << ' ' << op.style
              << ' ' << op.text << ' ' << op.font << ' ' << op.fontSize << ' ' << op.bold;
            out.push_back(o.str());
        }
        out.push_back("--");
    }
    return out;
}

struct ScriptRun
{
    std::vector<std::vector<std::string>> drawings; // after each step
    std::vector<handlers::SceneState> scenes;
};

ScriptRun runThrough(bool widgets)
{
    ScriptRun run;
    auto &intro = forms::eisagogiki();
    if (widgets)
        intro.showForm();
    for (const Step &step : script()) {
        (widgets ? step.user : step.core)();
        run.drawings.push_back(drawings());
        run.scenes.push_back(handlers::currentScene());
    }
    return run;
}

TEST(SameOperations, TheCoreAloneAndTheDesktopProgramDrawTheSame)
{
    // The window frame that the offscreen platform gives a window.
    std::array<int, 4> frame {};
    {
        QWidget probe;
        probe.show();
        (void)QTest::qWaitForWindowExposed(&probe);
        const QRect outer = probe.frameGeometry(), inner = probe.geometry();
        frame = {inner.left() - outer.left(), inner.top() - outer.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    model::Desktop &qt = model::desktop();
    OffscreenLikeDesktop alone(qt, frame);

    // The core alone: its handlers, no window made.
    model::setDesktop(&alone);
    model::Surface::setRecordingCurrentDrawingByDefault(true);
    handlers::connectHandlers();
    const ScriptRun core = runThrough(false);
    forms::unloadAll();
    model::resetProgramEnded();

    // The desktop program: the same handlers, each window shown by its widgets.
    model::setDesktop(&qt);
    app::wireForms();
    const ScriptRun desktop = runThrough(true);
    forms::unloadAll();
    model::Surface::setRecordingCurrentDrawingByDefault(false);

    // The script reaches the corrections: the first source pushed off the second, the screen
    // pushed left of the obstacle held at −99.
    EXPECT_EQ(desktop.scenes[3].ykentro, 12);
    EXPECT_EQ(desktop.scenes.back().thesiempodio, 99);
    EXPECT_EQ(desktop.scenes.back().thesiothoni, 100);

    const std::vector<Step> steps = script();
    ASSERT_EQ(core.drawings.size(), steps.size());
    ASSERT_EQ(desktop.drawings.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_EQ(core.scenes[i], desktop.scenes[i]);
        EXPECT_GT(core.drawings[i].size(), 100u);
        EXPECT_EQ(core.drawings[i], desktop.drawings[i]);
    }
}

} // namespace
