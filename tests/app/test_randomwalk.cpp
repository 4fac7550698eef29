// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk through the real controls: arrows, troughs, drags and keys on every scroll
// bar, clicks on every button (END excepted), check box and option, in any order, as a restless
// student would. After each event everything that must always hold is checked, the drawing
// included, and an arrow or trough click must have moved its bar the way it points unless the
// bar stood at that end; a failure prints the seed and the events that led to it.
// SKIAFOTO_SEED chooses another walk and SKIAFOTO_WALK_EVENTS its length.
#include "../cylindrical/fixture.h"
#include "handlers/eisagogiki.h"
#include "support/drawing_checks.h"
#include "invariants.h"

#include "support/scrollbar_parts.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

using app::shown;
using testsupport::partOf;

class RandomWalkTest : public testsupport::ProgramTest
{
};

} // namespace

TEST_F(RandomWalkTest, ThousandsOfUserEventsKeepEverythingThatMustHold)
{
    unsigned seed = 20261212;
    if (const char *s = std::getenv("SKIAFOTO_SEED"))
        seed = unsigned(std::strtoul(s, nullptr, 10));
    int events = 2500;
    if (const char *s = std::getenv("SKIAFOTO_WALK_EVENTS"))
        events = std::max(1, int(std::strtol(s, nullptr, 10)));
    std::mt19937 random(seed);
    const auto pick = [&](int n) {
        return int(random() % unsigned(n));
    };

    forms::eisagogiki().showForm();
    QTest::mouseClick(shown(forms::eisagogiki().Command1), Qt::LeftButton);
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    platform::ScrollBar *bars[]
        = {shown(a.aktina),      shown(a.xkentro),      shown(a.ykentro),     shown(a.ykentro2),
           shown(a.megethos),    shown(a.thesiy),       shown(l.thesiothoni), shown(l.thesiempodio),
           shown(l.diastasiemp), shown(l.diastasipigis)};
    const char *barNames[]
        = {"aktina", "xkentro",     "ykentro",      "ykentro2",    "megethos",
           "thesiy", "thesiothoni", "thesiempodio", "diastasiemp", "diastasipigis"};
    QAbstractButton *buttons[]
        = {shown(a.Command2), shown(a.Command3), shown(a.Command4),    shown(a.piges2),
           shown(a.xromata),  shown(a.xaitham),  shown(a.synolikofos), shown(a.epimerous)};
    const char *buttonNames[]
        = {"ZOOM",        "BACK",   "CALCULATIONS", "TWO sources", "colored", "Al Haytham's method",
           "TOTAL LIGHT", "PARTIAL"};
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

    testsupport::LabelModel model;
    const quint64 nonFiniteBefore = platform::Surface::nonFiniteCount();
    std::vector<std::string> log;
    clearAllOps();
    for (int n = 0; n < events; ++n) {
        const int radiusBefore = a.aktina->value();
        const bool zoomBefore = forms::zoomflag == -1;
        std::string event;
        std::string moved; // what an arrow or trough click did to its bar, when it did wrong
        testsupport::Drawn drawn = testsupport::Drawn::Redraw;
        if (pick(3) == 0) {
            const int i = pick(int(std::size(buttons)));
            if (buttons[i]->isHidden()) {
                --n;
                continue;
            }
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            event = std::string("click ") + buttonNames[i];
            if (buttons[i] == shown(a.Command2) || buttons[i] == shown(a.Command3)
                || buttons[i] == shown(a.Command4) || buttons[i] == shown(a.epimerous))
                drawn = testsupport::Drawn::Build;
        } else {
            const int i = pick(int(std::size(bars)));
            platform::ScrollBar &bar = *bars[i];
            if (bar.isHidden()) {
                --n;
                continue;
            }
            if (&bar == shown(a.thesiy))
                drawn = testsupport::Drawn::ExaminedPoint;
            // The value the click gave. A handler may write the bar again, nested; those changes
            // reach this connection first, and the click's own change, which carries the value
            // the click gave, reaches it last.
            const int before = bar.value();
            std::optional<int> first;
            const auto watch = QObject::connect(&bar, &QAbstractSlider::valueChanged,
                                                [&](int value) { first = value; });
            // Whether a click on the part moved the bar the way the part points, by at most step.
            const auto pointsRight = [&](bool towardsMax, int step) {
                const int end = towardsMax ? bar.max() : bar.min();
                const int way
                    = (towardsMax ? bar.max() - bar.min() : bar.min() - bar.max()) > 0 ? 1 : -1;
                if (before == end)
                    return !first || *first == end;
                return first && (*first - before) * way > 0 && std::abs(*first - before) <= step;
            };
            static const QStyle::SubControl parts[]
                = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                   QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
            switch (pick(4)) {
            case 0: {
                const int p = pick(2);
                QTest::mouseClick(&bar, Qt::LeftButton, {}, partOf(bar, parts[p]).center());
                event = std::string(p ? "next arrow on " : "previous arrow on ");
                if (!pointsRight(p == 1, 1))
                    moved = "the arrow moved it from " + std::to_string(before) + " to "
                        + (first ? std::to_string(*first) : "nowhere") + "; ";
                break;
            }
            case 1: {
                const int p = 2 + pick(2);
                const QRect trough = partOf(bar, parts[p]);
                if (trough.isEmpty()) {
                    QObject::disconnect(watch);
                    --n;
                    continue;
                }
                QTest::mouseClick(&bar, Qt::LeftButton, {}, trough.center());
                event = std::string(p == 2 ? "trough before thumb on " : "trough after thumb on ");
                if (!pointsRight(p == 3, bar.largeChange()))
                    moved = "the trough click moved it from " + std::to_string(before) + " to "
                        + (first ? std::to_string(*first) : "nowhere") + "; ";
                break;
            }
            case 2: {
                const QPoint grab = partOf(bar, QStyle::SC_ScrollBarSlider).center();
                const int by = pick(121) - 60;
                const QPoint to = bar.orientation() == Qt::Horizontal ? grab + QPoint(by, 0)
                                                                      : grab + QPoint(0, by);
                QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
                QTest::mouseMove(&bar, (grab + to) / 2);
                QTest::mouseMove(&bar, to);
                QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
                event = "drag by " + std::to_string(by) + " on ";
                break;
            }
            default: {
                const Qt::Key key = keys[pick(int(std::size(keys)))];
                bar.setFocus();
                QTest::keyClick(&bar, key);
                event = "key " + QKeySequence(key).toString().toStdString() + " on ";
                break;
            }
            }
            event += barNames[i];
            QObject::disconnect(watch);
        }
        if (a.aktina->value() != radiusBefore && !zoomBefore)
            model.radiusShown = a.aktina->value();
        log.push_back(event);

        const std::string broken
            = moved + testsupport::violations(model) + testsupport::drawingViolations(drawn);
        const bool nonFinite = platform::Surface::nonFiniteCount() != nonFiniteBefore;
        if (!broken.empty() || nonFinite || !messages.messages().empty()) {
            std::string trail;
            for (size_t k = log.size() > 40 ? log.size() - 40 : 0; k < log.size(); ++k)
                trail += "  " + std::to_string(k) + ": " + log[k] + "\n";
            FAIL() << "seed " << seed << ", after event " << n << " (" << event
                   << "): " << (nonFinite ? "a coordinate that is not a number; " : "") << broken
                   << (messages.messages().empty() ? "" : "message " + messages.messages().front())
                   << "\nlast events:\n"
                   << trail;
        }
    }
    EXPECT_FALSE(platform::programEnded());
    std::printf("random walk, seed %u: %d events\n", seed, events);
}
