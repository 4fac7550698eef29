// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads, asked through Qt's accessibility interfaces: each control's name,
// value and description, kept current by the events; the drawings' descriptions; and the
// announcement of a scroll bar's new value, where a bridge to an accessibility bus is up.
#include "../cylindrical/fixture.h"
#include "handlers/eisagogiki.h"
#include "support/scrollbar_parts.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <vector>

namespace {

using app::shown;

// Fixture for the accessibility tests: each test starts past the introduction, and two helpers ask
// Qt's accessibility interface of a widget for its text or its current value.
class AccessibilityTest : public testsupport::ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The base setup builds the windows first; the click then leaves the introduction, so
        // every test starts in the windows that come after it.
        QTest::mouseClick(shown(forms::eisagogiki().Command1), Qt::LeftButton); // CONTINUE
    }
    static QString read(QWidget *w, QAccessible::Text what)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // A widget without an interface reads as an empty string, so a missing interface fails the
        // comparison instead of dereferencing null.
        return iface ? iface->text(what) : QString();
    }
    static QVariant value(QWidget *w)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // An empty QVariant comes back when there is no interface or no value interface; toInt()
        // on it gives 0.
        return iface && iface->valueInterface() ? iface->valueInterface()->currentValue()
                                                : QVariant();
    }
};

// g_events and g_sources are parallel: record appends to both, so entry i of each describes the
// same event.
std::vector<QAccessible::Event> g_events;
std::vector<QObject *> g_sources;

// Update handler installed only around the click in AScrollBarAnnouncesItsNewValue; it keeps each
// event's type and the object it came from.
void record(QAccessibleEvent *event)
{
    g_events.push_back(event->type());
    g_sources.push_back(event->object());
}

} // namespace

TEST_F(AccessibilityTest, ControlsSayWhatTheySetAndTheirValueAsTheLabelShowsIt)
{
    auto &f = a();
    auto &l = forms::linearsource();
    // The values are set before reading, so the expected descriptions show that the events rewrite
    // them, e.g. radius 60 gives "R=60".
    f.aktina->setValue(60);
    f.xkentro->setValue(-7);
    struct Row
    {
        QWidget *control;
        const char *name, *description;
        int value;
    };
    // The descriptions use the typographic minus sign, not a hyphen, so each string is converted
    // from UTF-8 before comparing.
    const Row rows[] = {
        {shown(f.aktina), "Radius of the sources", "R=60", 60},
        {shown(f.xkentro), "Horizontal position of the sources", "X=−7", -7},
        {shown(f.ykentro), "Height of the first source", "Y = 0", 0},
        {shown(f.megethos), "Size of the obstacle", "half-height 30", 30},
        {shown(f.thesiy), "Examined point on the screen", "y = 100", 100},
        {shown(l.thesiempodio), "Position of the obstacle", "Obstacle's Position = −15", -15},
        {shown(l.diastasipigis), "Size of the source", "Source's Dimension = 30", 30},
    };
    for (const Row &r : rows) {
        // SCOPED_TRACE puts the row's name on any failure inside the loop.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(read(r.control, QAccessible::Name), QString::fromUtf8(r.name));
        EXPECT_EQ(read(r.control, QAccessible::Description), QString::fromUtf8(r.description));
        EXPECT_EQ(value(r.control).toInt(), r.value);
    }
    // Buttons keep their captions as names and say what they do.
    EXPECT_EQ(read(shown(f.Command4), QAccessible::Name), QStringLiteral(" CALCULATIONS"));
    // Only that a description exists is checked, not its wording.
    EXPECT_FALSE(read(shown(f.Command4), QAccessible::Description).isEmpty());
    EXPECT_EQ(read(shown(f.piges2), QAccessible::Name), QStringLiteral("TWO sources"));
}

TEST_F(AccessibilityTest, ControlsAndWindowsHaveTheirRoles)
{
    auto &f = a();
    const struct
    {
        const char *name;
        QWidget *widget;
        QAccessible::Role role;
    } rows[] = {
        {"TOTAL LIGHT", shown(f.synolikofos), QAccessible::RadioButton},
        {"PARTIAL", shown(f.epimerous), QAccessible::RadioButton},
        {"TWO sources", shown(f.piges2), QAccessible::CheckBox},
        {"CALCULATIONS", shown(f.Command4), QAccessible::Button},
        {"radius bar", shown(f.aktina), QAccessible::ScrollBar},
        {"introduction", &shown(forms::eisagogiki()), QAccessible::Window},
        {"cylindrical sources", &shown(f), QAccessible::Window},
        {"graph", &shown(forms::grafiki()), QAccessible::Window},
        {"linear source", &shown(forms::linearsource()), QAccessible::Window},
        {"diagram", &shown(forms::diagrlinear()), QAccessible::Window},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(r.widget);
        // ASSERT stops at the first widget with no interface, because role() would otherwise be
        // called through null.
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), r.role);
    }
    // The options say which one is chosen, by their captions, and a press chooses one.
    QAccessibleInterface *partial = QAccessible::queryAccessibleInterface(shown(f.epimerous));
    QAccessibleInterface *total = QAccessible::queryAccessibleInterface(shown(f.synolikofos));
    EXPECT_EQ(partial->text(QAccessible::Name), QStringLiteral("PARTIAL"));
    EXPECT_TRUE(partial->state().checkable);
    EXPECT_TRUE(total->state().checked);
    EXPECT_FALSE(partial->state().checked);
    ASSERT_NE(partial->actionInterface(), nullptr);
    // Pressing PARTIAL through the action interface must move the check away from TOTAL LIGHT, so
    // the two options exclude each other.
    partial->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(partial->state().checked);
    EXPECT_FALSE(total->state().checked);
}

TEST_F(AccessibilityTest, BarsReadTheNumbersTheirLabelsShow)
{
    auto &f = a();
    auto &l = forms::linearsource();
    const struct
    {
        const char *name;
        platform::ScrollBar *bar;
        int current, minimum, maximum, step;
    } rows[] = {
        // Labels that show the value as it is, one of them with its Min above its Max.
        {"radius", shown(f.aktina), 50, 5, 100, 1},
        {"centre's x", shown(f.xkentro), 0, -30, 30, 1},
        // Positions left of the source, negated, and half-sizes, doubled; every one of the four
        // bars has its Min above its Max.
        {"obstacle's position", shown(l.thesiempodio), -15, -100, -1, 1},
        {"screen's position", shown(l.thesiothoni), -30, -100, -1, 1},
        {"obstacle's dimension", shown(l.diastasiemp), 20, 2, 60, 2},
        {"source's dimension", shown(l.diastasipigis), 30, 2, 60, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(r.bar);
        ASSERT_NE(iface, nullptr);
        QAccessibleValueInterface *v = iface->valueInterface();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->currentValue().toInt(), r.current);
        EXPECT_EQ(v->minimumValue().toInt(), r.minimum);
        EXPECT_EQ(v->maximumValue().toInt(), r.maximum);
        EXPECT_EQ(v->minimumStepSize().toInt(), r.step);
        // The spoken number is the one at the end of the label.
        const QString label = read(r.bar, QAccessible::Description);
        // The spoken value must be the label's trailing number, e.g. "Screen's Position = −30"
        // ends with "−30".
        EXPECT_TRUE(label.endsWith(iface->text(QAccessible::Value)))
            << label.toStdString() << " / " << iface->text(QAccessible::Value).toStdString();
    }

    // Right moves the screen towards the obstacle: the label's number and the spoken one rise
    // together.
    shown(l.thesiothoni)->setFocus();
    // Focus is set first so the key reaches the bar; one step right takes the screen from −30 to
    // −29, and the label and the spoken value both show it.
    QTest::keyClick(shown(l.thesiothoni), Qt::Key_Right);
    EXPECT_EQ(l.Label3->caption(), "Screen's Position = −29");
    EXPECT_EQ(value(shown(l.thesiothoni)).toInt(), -29);

    // A screen reader that sets a value sets the one the label shows.
    QAccessible::queryAccessibleInterface(shown(l.diastasiemp))
        ->valueInterface()
        ->setCurrentValue(16);
    // Setting 16 through the interface stores half of it, 8, in the bar, and the label doubles it
    // back to 16.
    EXPECT_EQ(l.diastasiemp->value(), 8);
    EXPECT_EQ(l.Label4->caption(), "Obstacle's Dimension=16");
}

TEST_F(AccessibilityTest, DrawingsDescribeWhatTheyShowAndFollowTheEvents)
{
    auto &f = a();
    // The default scene's description gives the radius and centre, and the shadow's limits in the
    // numbers checked below.
    const QString scene = read(&shown(f), QAccessible::Description);
    EXPECT_TRUE(scene.contains(QStringLiteral("radius 50 centred at (0, 0)")))
        << scene.toStdString();
    EXPECT_TRUE(scene.contains(QStringLiteral("full shadow from"))) << scene.toStdString();
    EXPECT_TRUE(scene.contains(QStringLiteral("8.90"))) << scene.toStdString();
    EXPECT_TRUE(scene.contains(QStringLiteral("131.10"))) << scene.toStdString();

    QWidget *graph = shown(forms::grafiki().eikona);
    EXPECT_TRUE(read(graph, QAccessible::Description).contains(QStringLiteral("blue")));
    EXPECT_TRUE(read(graph, QAccessible::Description).contains(QStringLiteral("white")));
    // After the obstacle changes, the graph is described as axes only and the old number leaves
    // the scene's description, so both descriptions are rebuilt by the event.
    f.megethos->setValue(60); // clears the curves
    EXPECT_TRUE(read(graph, QAccessible::Description).contains(QStringLiteral("axes only")));
    EXPECT_FALSE(read(&shown(f), QAccessible::Description).contains(QStringLiteral("8.90")));

    shown(f.piges2)->click();
    // With two sources on, CALCULATIONS must produce a description that names each source, and the
    // graph's description gains a third colour.
    shown(f.Command4)->click();
    const QString two = read(&shown(f), QAccessible::Description);
    EXPECT_TRUE(two.contains(QStringLiteral("First source"))) << two.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("Second source"))) << two.toStdString();
    EXPECT_TRUE(read(graph, QAccessible::Description).contains(QStringLiteral("purple")));

    const QString linear = read(&shown(forms::linearsource()), QAccessible::Description);
    EXPECT_TRUE(linear.contains(QStringLiteral("full shadow from"))) << linear.toStdString();
    forms::linearsource().diastasipigis->setValue(1);
    // A smaller source changes the linear source's description, so that description also follows
    // its window's events.
    EXPECT_NE(read(&shown(forms::linearsource()), QAccessible::Description), linear);
}

TEST_F(AccessibilityTest, ADraggedThumbUpdatesTheDescriptionsBeforeItIsReleased)
{
    auto &f = a();
    auto *bar = shown(f.aktina);
    const QString before = read(&shown(f), QAccessible::Description);
    const QPoint thumb = testsupport::partOf(*bar, QStyle::SC_ScrollBarSlider).center();
    // The thumb is pressed and moved 15 and then 30 pixels right; the value and the description
    // are read while the button is still down.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(15, 0));
    QTest::mouseMove(bar, thumb + QPoint(30, 0));
    EXPECT_GT(f.aktina->value(), 50);
    const QString during = read(&shown(f), QAccessible::Description);
    EXPECT_NE(during, before);
    EXPECT_TRUE(during.contains(QStringLiteral("radius %1").arg(f.aktina->value())))
        << during.toStdString();
    // The release closes the press, so the bar is not left held.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(30, 0));
}

TEST_F(AccessibilityTest, TheIntroductionTellsItsTextAndItsDiagram)
{
    const QString intro = read(&shown(forms::eisagogiki()), QAccessible::Description);
    // Each of these phrases must appear somewhere in the introduction's description; the order is
    // not checked.
    for (const char *part :
         {"A HISTORICAL APPROACH TO SKIAFOTO PHENOMENA", "the case of a LINEAR SOURCE",
          "the ratio of the angle φ", "Ibn al-Haytham's treatise on shadows",
          "The two tangent rays from the point to the source form the angle θ",
          "the extreme ray past it, in red, and the upper tangent ray form the angle φ"})
        EXPECT_TRUE(intro.contains(QString::fromUtf8(part))) << part << "\nin\n"
                                                             << intro.toStdString();
}

TEST_F(AccessibilityTest, TheZoomViewTellsTheLightPrintedAtTheExaminedPoint)
{
    auto &f = a();
    // The text printed at (200, y) last, as the zoom view shows it.
    const auto printedAt = [&](double y) {
        QString text;
        for (const platform::DrawOp &op : f.ops())
            if (op.kind == platform::DrawOp::Print && op.x1 == 200 && op.y1 == y)
                text = platform::textOf(op);
        return text;
    };
    // The standard view prints no value at the examined point, so its description must not mention
    // one.
    EXPECT_FALSE(
        read(&shown(f), QAccessible::Description).contains(QStringLiteral("examined point")));
    shown(f.Command2)->click(); // ZOOM
    ASSERT_FALSE(printedAt(100).isEmpty());
    EXPECT_TRUE(
        read(&shown(f), QAccessible::Description)
            .contains(QStringLiteral("Light at the examined point (200, 100): ") + printedAt(100)))
        << read(&shown(f), QAccessible::Description).toStdString();
    // Moving the examined point to −20 must print a new value, and the description must quote that
    // value with the new coordinate.
    f.thesiy->setValue(-20);
    ASSERT_FALSE(printedAt(-20).isEmpty());
    EXPECT_TRUE(
        read(&shown(f), QAccessible::Description)
            .contains(QStringLiteral("Light at the examined point (200, −20): ") + printedAt(-20)))
        << read(&shown(f), QAccessible::Description).toStdString();
    // BACK returns to the standard view, and the mention of the examined point goes with it.
    shown(f.Command3)->click(); // BACK
    EXPECT_FALSE(
        read(&shown(f), QAccessible::Description).contains(QStringLiteral("examined point")));
}

TEST_F(AccessibilityTest, AScrollBarAnnouncesItsNewValue)
{
    auto &f = a();
    QAccessible::setActive(true);
    // A bridge to the desktop's accessibility bus comes up asynchronously, when there is one.
    for (int i = 0; i < 20 && !QAccessible::isActive(); ++i)
        QTest::qWait(100);
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no accessibility bridge to announce to on this platform (offscreen); "
                        "app-accessibility-bus runs this under X11 with an AT-SPI bus";
    // The handler is installed only for the click and removed right after it, so events outside
    // the click are not recorded.
    QAccessible::installUpdateHandler(record);
    g_events.clear();
    g_sources.clear();
    platform::ScrollBar *aktina = shown(f.aktina);
    // A click on the add-line arrow moves the bar by one step, from 50 to 51.
    QTest::mouseClick(aktina, Qt::LeftButton, {},
                      testsupport::partOf(*aktina, QStyle::SC_ScrollBarAddLine).center());
    QAccessible::installUpdateHandler(nullptr);
    bool value = false, description = false;
    for (size_t i = 0; i < g_events.size(); ++i) {
        // Each flag needs its event to come from the radius bar itself; the same kind of event
        // from another object does not count.
        value |= g_events[i] == QAccessible::ValueChanged && g_sources[i] == aktina;
        description |= g_events[i] == QAccessible::DescriptionChanged && g_sources[i] == aktina;
    }
    EXPECT_EQ(f.aktina->value(), 51);
    EXPECT_TRUE(value);
    EXPECT_TRUE(description);
}
