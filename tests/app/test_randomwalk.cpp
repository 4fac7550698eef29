// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk through the real controls: arrows, troughs, drags and keys on every scroll
// bar, clicks on every button (END excepted), check box and option, in any order, as a restless
// student would. After each event everything that must always hold is checked; a failure prints
// the seed and the events that led to it. SKIAFOTO_SEED chooses another walk.
#include "../cylindrical/fixture.h"
#include "app/eisagogiki.h"
#include "invariants.h"

#include "support/scrollbar_parts.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using testsupport::partOf;

class RandomWalkTest : public testsupport::ProgramTest
{
};

} // namespace

TEST_F(RandomWalkTest, ThousandsOfUserEventsKeepEverythingThatMustHold)
{
    platform::Surface::setRecordingByDefault(false);
    unsigned seed = 20261212;
    if (const char *s = std::getenv("SKIAFOTO_SEED"))
        seed = unsigned(std::strtoul(s, nullptr, 10));
    std::mt19937 random(seed);
    const auto pick = [&](int n) {
        return int(random() % unsigned(n));
    };

    forms::eisagogiki().showForm();
    QTest::mouseClick(forms::eisagogiki().Command1, Qt::LeftButton);
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    platform::ScrollBar *bars[]
        = {a.aktina, a.xkentro,     a.ykentro,      a.ykentro2,    a.megethos,
           a.thesiy, l.thesiothoni, l.thesiempodio, l.diastasiemp, l.diastasipigis};
    const char *barNames[]
        = {"aktina", "xkentro",     "ykentro",      "ykentro2",    "megethos",
           "thesiy", "thesiothoni", "thesiempodio", "diastasiemp", "diastasipigis"};
    QAbstractButton *buttons[] = {a.Command2, a.Command3, a.Command4,    a.piges2,
                                  a.xromata,  a.xaitham,  a.synolikofos, a.epimerous};
    const char *buttonNames[]
        = {"ZOOM",        "BACK",   "CALCULATIONS", "TWO sources", "colored", "Al Haytham's method",
           "TOTAL LIGHT", "PARTIAL"};
    const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

    testsupport::LabelModel model;
    const quint64 nonFiniteBefore = platform::Surface::nonFiniteCount();
    std::vector<std::string> log;
    const int events = 2500;
    for (int n = 0; n < events; ++n) {
        const int radiusBefore = a.aktina->value();
        const bool zoomBefore = forms::zoomflag == -1;
        std::string event;
        if (pick(3) == 0) {
            const int i = pick(int(std::size(buttons)));
            if (buttons[i]->isHidden()) {
                --n;
                continue;
            }
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            event = std::string("click ") + buttonNames[i];
        } else {
            const int i = pick(int(std::size(bars)));
            platform::ScrollBar &bar = *bars[i];
            if (bar.isHidden()) {
                --n;
                continue;
            }
            static const QStyle::SubControl parts[]
                = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                   QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
            switch (pick(4)) {
            case 0: {
                const int p = pick(2);
                QTest::mouseClick(&bar, Qt::LeftButton, {}, partOf(bar, parts[p]).center());
                event = std::string(p ? "next arrow on " : "previous arrow on ");
                break;
            }
            case 1: {
                const int p = 2 + pick(2);
                const QRect trough = partOf(bar, parts[p]);
                if (trough.isEmpty()) {
                    --n;
                    continue;
                }
                QTest::mouseClick(&bar, Qt::LeftButton, {}, trough.center());
                event = std::string(p == 2 ? "trough before thumb on " : "trough after thumb on ");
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
        }
        if (a.aktina->value() != radiusBefore && !zoomBefore)
            model.radiusShown = a.aktina->value();
        log.push_back(event);

        const std::string broken = testsupport::violations(model);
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
