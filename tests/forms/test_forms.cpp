// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows and every control as laid out at design time, and the windows' creation at
// first use.
#include "forms/forms.h"
#include "platform/views.h"

#include "support/captions.h"
#include "support/scrollbar_parts.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using forms::FormId;

namespace {

int px(double twips)
{
    return int(std::lround(twips * platform::screenDpi() / 1440));
}

struct ControlRow
{
    const char *name;
    QWidget *(*get)();
    const char *caption; // nullptr for scroll bars
    double left, top, width, height;
    int min, max, large, value;
    bool visible;
};

#define A SKIAFOTO_OF_APOTELESMA
#define L SKIAFOTO_OF_LINEARSOURCE

const ControlRow kControls[] = {
    {"Command1", A(Command1), "END", 0, 0, 1095, 495, 0, 0, 0, 0, true},
    {"Command2", A(Command2), "ZOOM", 0, 480, 855, 495, 0, 0, 0, 0, true},
    {"Command3", A(Command3), "BACK", 0, 3720, 735, 435, 0, 0, 0, 0, true},
    {"Command4", A(Command4), " CALCULATIONS", 3000, 0, 1575, 615, 0, 0, 0, 0, true},
    {"piges2", A(piges2), "TWO sources", 1320, 0, 1695, 255, 0, 0, 0, 0, true},
    {"xromata", A(xromata), "colored", 1320, 240, 1095, 375, 0, 0, 0, 0, true},
    {"xaitham", A(xaitham), "Al Haytham's method", 0, 3240, 1215, 375, 0, 0, 0, 0, true},
    {"synolikofos", A(synolikofos), "TOTAL LIGHT", 360, 1080, 1215, 495, 0, 0, 0, 0, true},
    {"epimerous", A(epimerous), "PARTIAL", 360, 1560, 1335, 615, 0, 0, 0, 0, true},
    {"aktina", A(aktina), nullptr, 1320, 600, 1695, 255, 5, 100, 10, 50, true},
    {"xkentro", A(xkentro), nullptr, 1320, 840, 1695, 255, 30, -30, 5, 0, true},
    {"ykentro", A(ykentro), nullptr, 1320, 3480, 1695, 255, 100, -100, 10, 0, true},
    {"ykentro2", A(ykentro2), nullptr, 1320, 3720, 1695, 255, 100, -100, 20, 0, false},
    {"megethos", A(megethos), nullptr, 120, 1080, 255, 1455, 10, 100, 10, 30, true},
    {"thesiy", A(thesiy), nullptr, 4680, 120, 255, 3135, -300, 300, 20, 100, false},
    {"Label1", A(Label1), "Label1", 3000, 3360, 855, 255, 0, 0, 0, 0, true},
    {"Label2", A(Label2), "Label2", 3000, 960, 855, 255, 0, 0, 0, 0, true},
    {"Label3", A(Label3), "Label3", 3000, 600, 975, 375, 0, 0, 0, 0, true},
    {"Label4", A(Label4), "Obstacle's size", 120, 2640, 735, 495, 0, 0, 0, 0, true},
    {"Label5", A(Label5), "Label5", 3000, 3720, 975, 375, 0, 0, 0, 0, true},
    {"ls.thesiothoni", L(thesiothoni), nullptr, 0, 2640, 1815, 255, 100, 1, 10, 30, true},
    {"ls.thesiempodio", L(thesiempodio), nullptr, 0, 2160, 1815, 255, 100, 1, 1, 15, true},
    {"ls.diastasiemp", L(diastasiemp), nullptr, 0, 2880, 1815, 255, 30, 1, 1, 10, true},
    {"ls.diastasipigis", L(diastasipigis), nullptr, 0, 2400, 1815, 255, 30, 1, 1, 15, true},
    {"ls.Label1", L(Label1), "Label1", 1800, 2160, 1935, 255, 0, 0, 0, 0, true},
    {"ls.Label2", L(Label2), "Label2", 1800, 2400, 1815, 255, 0, 0, 0, 0, true},
    {"ls.Label3", L(Label3), "Label3", 1800, 2640, 1935, 255, 0, 0, 0, 0, true},
    {"ls.Label4", L(Label4), "Label4", 1800, 2880, 1935, 255, 0, 0, 0, 0, true},
};

// The windows as the desktop shows them, each with its view, and no handler connected.
class FormsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        forms::addCreatedHandler([](FormId id) { platform::makeView(*forms::formOf(id)); });
        forms::addDestroyingHandler([](FormId id) {
            if (model::Form *form = forms::formOf(id))
                delete platform::viewOf(*form);
        });
    }
    void TearDown() override { forms::unloadAll(); }
};

// The widget of a bar of the table, which the user clicks; nullptr for another control.
platform::ScrollBar *barOf(const ControlRow &row)
{
    return qobject_cast<platform::ScrollBar *>(row.get());
}

using testsupport::captionOf;

} // namespace

TEST_F(FormsTest, EveryControlHasItsDesignPlaceRangeStartAndVisibility)
{
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget *w = row.get();
        EXPECT_EQ(w->pos(), QPoint(px(row.left), px(row.top)));
        EXPECT_EQ(w->height(), px(row.height));
        // A caption wider than its control widens it to the right; bars keep their width.
        if (row.caption)
            EXPECT_GE(w->width(), px(row.width));
        else
            EXPECT_EQ(w->width(), px(row.width));
        EXPECT_EQ(!w->isHidden(), row.visible);
        if (row.caption) {
            EXPECT_EQ(captionOf(w), QString::fromUtf8(row.caption));
        } else {
            auto *bar = qobject_cast<platform::ScrollBar *>(w);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->min(), row.min);
            EXPECT_EQ(bar->max(), row.max);
            EXPECT_EQ(bar->largeChange(), row.large);
            EXPECT_EQ(bar->value(), row.value);
        }
    }
}

// A caption that does not fit its control as laid out may widen it, but the part it grew by
// covers no other control, and the caption then fits.
TEST_F(FormsTest, CaptionsFitWithoutCoveringAnotherControl)
{
    for (const ControlRow &row : kControls) {
        if (!row.caption)
            continue;
        SCOPED_TRACE(row.name);
        QWidget *w = row.get();
        testsupport::expectCaptionFits(w, px(row.width));
    }
}

// Every bar of both windows, its thumb at either end, clicked on each arrow and on the trough:
// a click that points away from the end moves the value one step (or one large change) that
// way; a click that points past the end leaves it there.
TEST_F(FormsTest, ArrowsAndTroughsMoveEveryBarAwayFromEitherEnd)
{
    using testsupport::partOf;
    struct Click
    {
        const char *name;
        QStyle::SubControl part;
        bool towardsMax; // right or down: the Max end
        bool page;
    };
    const Click clicks[] = {
        {"left/upper arrow", QStyle::SC_ScrollBarSubLine, false, false},
        {"right/lower arrow", QStyle::SC_ScrollBarAddLine, true, false},
        {"trough before the thumb", QStyle::SC_ScrollBarSubPage, false, true},
        {"trough after the thumb", QStyle::SC_ScrollBarAddPage, true, true},
    };
    app::shown(forms::apotelesma()).show();
    app::shown(forms::linearsource()).show();
    int clicked = 0;
    for (const ControlRow &row : kControls) {
        platform::ScrollBar *view = barOf(row);
        if (!view)
            continue;
        model::ScrollBar &bar = view->model();
        bar.setVisible(true);
        for (const bool atMax : {false, true}) {
            for (const Click &c : clicks) {
                SCOPED_TRACE(testing::Message()
                             << row.name << (atMax ? " at Max" : " at Min") << ", " << c.name);
                const int end = atMax ? bar.max() : bar.min();
                bar.setValue(end);
                const QRect part = partOf(*view, c.part);
                if (part.isEmpty())
                    continue; // no trough on the side of the end the thumb stands at
                QTest::mouseClick(view, Qt::LeftButton, {}, part.center());
                ++clicked;
                const int step = c.page ? bar.largeChange() : 1;
                const int towardsMax = bar.max() > bar.min() ? 1 : -1;
                const int expected = c.towardsMax == atMax
                    ? end
                    : end + (c.towardsMax ? towardsMax : -towardsMax) * step;
                EXPECT_EQ(bar.value(), expected);
            }
        }
    }
    EXPECT_EQ(clicked, 10 * 6); // each bar: two arrows at each end, one trough at each end
}

// How far along the bar the thumb stands, from 0 at its left (top) end to 1 at the other: the
// left end reads Min, also where Min is the larger number (the pixels of the thumb show it in
// ReversedRangeReadsMinAtTheLeftEnd; a step of one moves a thumb by less than a pixel on the
// longer ranges).
double thumbAt(const model::ScrollBar &bar)
{
    return double(bar.value() - bar.min()) / (bar.max() - bar.min());
}

// The wheel turned up (or left) moves every thumb up (or left), turned down moves it down, also
// on the bars whose Min is the larger number; one notch is one change.
TEST_F(FormsTest, TheWheelMovesEveryThumbTheWayItTurns)
{
    app::shown(forms::apotelesma()).show();
    app::shown(forms::linearsource()).show();
    int bars = 0;
    for (const ControlRow &row : kControls) {
        platform::ScrollBar *view = barOf(row);
        if (!view)
            continue;
        model::ScrollBar &bar = view->model();
        ++bars;
        bar.setVisible(true);
        struct Turn
        {
            const char *name;
            QPoint angle;
            int way; // −1: towards the left or top end
        };
        const Turn turns[] = {{"up", {0, 120}, -1},
                              {"down", {0, -120}, 1},
                              {"left (tilted wheel)", {120, 0}, -1},
                              {"right (tilted wheel)", {-120, 0}, 1}};
        for (const Turn &t : turns) {
            SCOPED_TRACE(testing::Message() << row.name << ", wheel " << t.name);
            bar.setValue((bar.min() + bar.max()) / 2);
            const double before = thumbAt(bar);
            const int valueBefore = bar.value();
            int changes = 0;
            const auto counted
                = QObject::connect(view, &platform::ScrollBar::change, [&changes] { ++changes; });
            const QPointF at = QRectF(view->rect()).center();
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), t.angle, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            QObject::disconnect(counted);
            EXPECT_NE(bar.value(), valueBefore);
            EXPECT_EQ(changes, 1);
            EXPECT_EQ(thumbAt(bar) > before ? 1 : -1, t.way)
                << "thumb from " << before << " to " << thumbAt(bar);
        }
        // At the end the wheel points to, the bar stays.
        bar.setValue(bar.min());
        QWheelEvent up(QPointF(2, 2), view->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &up);
        EXPECT_EQ(bar.value(), bar.min()) << row.name;
    }
    EXPECT_EQ(bars, 10);
}

// Every item of a bar's right-click menu moves the thumb where its caption says, on the screen.
TEST_F(FormsTest, EveryItemOfABarsMenuDoesWhatItSays)
{
    app::shown(forms::apotelesma()).show();
    app::shown(forms::linearsource()).show();
    for (const ControlRow &row : kControls) {
        platform::ScrollBar *view = barOf(row);
        if (!view)
            continue;
        model::ScrollBar &bar = view->model();
        bar.setVisible(true);
        const bool horizontal = view->orientation() == Qt::Horizontal;
        const int length = horizontal ? view->width() : view->height();
        // A place three quarters along the groove, for "Scroll here".
        const QPoint here = horizontal ? QPoint(length * 3 / 4, view->height() / 2)
                                       : QPoint(view->width() / 2, length * 3 / 4);
        struct Item
        {
            const char *across, *down;
            int where; // −2: the left/top end, 2: the right/bottom end, ±1: a move that way,
                       // 0: the place clicked
        };
        const Item items[] = {{"Scroll here", "Scroll here", 0}, {"Left edge", "Top", -2},
                              {"Right edge", "Bottom", 2},       {"Page left", "Page up", -1},
                              {"Page right", "Page down", 1},    {"Scroll left", "Scroll up", -1},
                              {"Scroll right", "Scroll down", 1}};
        for (const Item &item : items) {
            const QString caption = QString::fromLatin1(horizontal ? item.across : item.down);
            SCOPED_TRACE(testing::Message() << row.name << ", " << caption.toStdString());
            bar.setValue((bar.min() + bar.max()) / 2);
            const double before = thumbAt(bar);
            std::unique_ptr<QMenu> menu(view->contextMenu(here));
            QAction *action = nullptr;
            for (QAction *a : menu->actions())
                if (a->text() == caption)
                    action = a;
            ASSERT_NE(action, nullptr);
            action->trigger();
            const double after = thumbAt(bar);
            switch (item.where) {
            case -2:
                EXPECT_EQ(bar.value(), bar.min());
                break;
            case 2:
                EXPECT_EQ(bar.value(), bar.max());
                break;
            case 0: {
                const QPoint thumb
                    = testsupport::partOf(*view, QStyle::SC_ScrollBarSlider).center();
                EXPECT_NEAR(horizontal ? thumb.x() : thumb.y(), horizontal ? here.x() : here.y(),
                            length / 20);
                break;
            }
            default:
                EXPECT_EQ(after > before ? 1 : -1, item.where) << before << " to " << after;
            }
        }
    }
}

TEST_F(FormsTest, WindowsHaveTheirCaptionsBackgroundsAndBorders)
{
    EXPECT_EQ(app::shown(forms::eisagogiki()).windowTitle(), QStringLiteral(u"ΕΙΣΑΓΩΓΗ"));
    EXPECT_EQ(app::shown(forms::apotelesma()).windowTitle(), QStringLiteral("CYLINDRICAL SOURCES"));
    EXPECT_EQ(app::shown(forms::grafiki()).windowTitle(),
              QStringLiteral("Intensity of light for linear source"));
    EXPECT_EQ(app::shown(forms::linearsource()).windowTitle(), QStringLiteral("Linear Source"));
    EXPECT_EQ(app::shown(forms::diagrlinear()).windowTitle(),
              QStringLiteral("INTENSITY OF LIGHT "));

    auto &intro = forms::eisagogiki();
    const QWidget &introWindow = app::shown(intro);
    EXPECT_EQ(intro.backColor(), platform::RGB(224, 224, 224));
    EXPECT_TRUE(introWindow.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(introWindow.windowFlags() & Qt::Tool); // no task-bar entry
    const platform::Button *proceed = app::shown(intro.Command1);
    EXPECT_EQ(proceed->text(), QStringLiteral(u"Συνέχισε"));
    EXPECT_EQ(proceed->pos(), QPoint(px(1680), px(5520)));
    EXPECT_EQ(proceed->size(), QSize(px(3855), px(615)));
    const QFontInfo font(proceed->font());
    EXPECT_DOUBLE_EQ(proceed->font().pointSizeF(), 15.75);
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.family(), QString::fromStdString(model::desktop().greekSerifFamily()));

    auto &graph = forms::grafiki();
    EXPECT_EQ(app::shown(graph.eikona)->geometry(), QRect(px(120), px(120), px(5655), px(3975)));
    EXPECT_EQ(graph.eikona->backColor(), platform::RGB(224, 224, 224));
    EXPECT_FALSE(app::shown(forms::apotelesma()).windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(FormsTest, OptionButtonsFormOneGroupStartingOnTotalLight)
{
    auto &a = forms::apotelesma();
    EXPECT_TRUE(a.synolikofos->value());
    EXPECT_FALSE(a.epimerous->value());
    app::shown(a.epimerous)->click();
    EXPECT_TRUE(a.epimerous->value());
    EXPECT_FALSE(a.synolikofos->value());
    EXPECT_EQ(a.piges2->value(), 0);
}

// The widgets that show the controls, in the order given.
std::vector<const QWidget *> widgetsOf(std::initializer_list<const model::Control *> controls)
{
    std::vector<const QWidget *> out;
    for (const model::Control *c : controls)
        out.push_back(platform::widgetOf(*c));
    return out;
}

std::vector<const QWidget *> focusable(std::vector<const QWidget *> controls)
{
    std::erase_if(controls, [](const QWidget *w) { return w->focusPolicy() == Qt::NoFocus; });
    return controls;
}

// The controls that take focus, in the order the focus chain visits them from the first.
std::vector<const QWidget *> chainOf(const std::vector<const QWidget *> &all)
{
    const std::vector<const QWidget *> controls = focusable(all);
    std::vector<const QWidget *> seen;
    const QWidget *w = controls.front();
    for (size_t steps = 0; steps < 1000 && seen.size() < controls.size(); ++steps) {
        if (std::find(controls.begin(), controls.end(), w) != controls.end()
            && std::find(seen.begin(), seen.end(), w) == seen.end())
            seen.push_back(w);
        w = w->nextInFocusChain();
    }
    return seen;
}

// Labels take no focus; every other control is reached with Tab in the design's order.
TEST_F(FormsTest, TabOrderFollowsTheDesign)
{
    auto &a = forms::apotelesma();
    const std::vector<const QWidget *> order = widgetsOf(
        {a.thesiy,  a.megethos,    a.Command1,  a.Command2, a.Command3, a.aktina,  a.xkentro,
         a.ykentro, a.piges2,      a.ykentro2,  a.xromata,  a.Label1,   a.Label2,  a.Label3,
         a.Label4,  a.synolikofos, a.epimerous, a.xaitham,  a.Label5,   a.Command4});
    EXPECT_EQ(focusable(order).size(), 15u);
    EXPECT_EQ(chainOf(order), focusable(order));
    auto &l = forms::linearsource();
    const std::vector<const QWidget *> linearOrder
        = widgetsOf({l.diastasipigis, l.diastasiemp, l.thesiempodio, l.thesiothoni, l.Label1,
                     l.Label2, l.Label3, l.Label4});
    EXPECT_EQ(chainOf(linearOrder), focusable(linearOrder));
}

TEST_F(FormsTest, AWindowIsCreatedAndLoadedOnceAtItsFirstUse)
{
    int loads = 0;
    std::string labelSeenInLoad;
    forms::setLoadHandler(FormId::apotelesma, [&] {
        ++loads;
        // A use from inside the load handler finds the window as it is, without loading again.
        forms::apotelesma().Label1->setCaption("loaded");
        labelSeenInLoad = forms::apotelesma().Label1->caption();
    });
    EXPECT_FALSE(forms::isLoaded(FormId::apotelesma));
    EXPECT_EQ(forms::apotelesma().Label1->caption(), "loaded");
    forms::apotelesma();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(labelSeenInLoad, "loaded");
    EXPECT_TRUE(forms::isLoaded(FormId::apotelesma));
    EXPECT_FALSE(forms::isLoaded(FormId::grafiki));
    forms::setLoadHandler(FormId::apotelesma, nullptr);
}
