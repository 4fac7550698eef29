// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar's range in screen terms, without a toolkit: every move goes the way it points on
// the bars of both windows, reversed ranges included, and stops at the ends.
//
// Names in this file (transliterated Greek), the bars of the table:
//   aktina, xkentro, ykentro, ykentro2, megethos, thesiy   radius, centre x, centre y, second
//       centre, obstacle size, examined point
//   thesiothoni, thesiempodio, diastasiemp, diastasipigis   screen position, obstacle position,
//       obstacle size, source size of the linear source
#include "model/scrollrange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using model::ScrollRange;

namespace {

struct Bar
{
    const char *name;
    int min, max, large;
};

// The ten bars as laid out: seven read downwards from their left (top) end.
const Bar kBars[] = {
    {"aktina", 5, 100, 10},      {"xkentro", 30, -30, 5},     {"ykentro", 100, -100, 10},
    {"ykentro2", 100, -100, 20}, {"megethos", 10, 100, 10},   {"thesiy", -300, 300, 20},
    {"thesiothoni", 100, 1, 10}, {"thesiempodio", 100, 1, 1}, {"diastasiemp", 30, 1, 1},
    {"diastasipigis", 30, 1, 1},
};

} // namespace

TEST(ScrollRange, EveryMoveGoesTheWayItPointsAndStopsAtTheEnds)
{
    for (const Bar &b : kBars) {
        SCOPED_TRACE(b.name);
        const ScrollRange r(b.min, b.max, 1, b.large);
        const int middle = (b.min + b.max) / 2;
        for (int way : {-1, 1}) {
            // From the middle, an arrow and a page move the thumb along the bar the way they point.
            EXPECT_EQ(r.along(r.arrow(middle, way)) > r.along(middle) ? 1 : -1, way);
            EXPECT_EQ(r.along(r.page(middle, way)) > r.along(middle) ? 1 : -1, way);
            EXPECT_EQ(std::abs(r.page(middle, way) - middle),
                      std::min(b.large, std::abs(middle - (way > 0 ? b.max : b.min))));
            // At the end they point to, they stay; from the other end they leave it.
            const int towards = way > 0 ? b.max : b.min, from = way > 0 ? b.min : b.max;
            EXPECT_EQ(r.arrow(towards, way), towards);
            EXPECT_EQ(r.page(towards, way), towards);
            EXPECT_NE(r.arrow(from, way), from);
            // Many steps end at the end, never past it.
            EXPECT_EQ(r.moved(middle, way * 1000000LL, b.large), towards);
        }
        EXPECT_EQ(r.along(b.min), 0.0);
        EXPECT_EQ(r.along(b.max), 1.0);
        EXPECT_EQ(r.valueAlong(0), b.min);
        EXPECT_EQ(r.valueAlong(1), b.max);
        EXPECT_EQ(r.valueAlong(r.along(middle)), middle);
    }
}

TEST(ScrollRange, OddRangesAndInputsStayWithinTheEnds)
{
    const ScrollRange one(7, 7);
    EXPECT_EQ(one.arrow(7, 1), 7);
    EXPECT_EQ(one.along(7), 0.0);
    EXPECT_EQ(one.valueAlong(0.5), 7);

    // Ends beyond a 16-bit bar's are kept to it; steps below 1 count as 1.
    const ScrollRange wide(-100000, 100000, 0, -5);
    EXPECT_EQ(wide.min(), std::numeric_limits<short>::min());
    EXPECT_EQ(wide.max(), std::numeric_limits<short>::max());
    EXPECT_EQ(wide.smallChange(), 1);
    EXPECT_EQ(wide.largeChange(), 1);

    const ScrollRange reversed(30, -30, 1, 5);
    EXPECT_EQ(reversed.clamp(std::numeric_limits<long long>::max()), 30);
    EXPECT_EQ(reversed.clamp(std::numeric_limits<long long>::min()), -30);
    EXPECT_EQ(reversed.valueAlong(std::nan("")), 30);
    EXPECT_EQ(reversed.valueAlong(-3), 30);
    EXPECT_EQ(reversed.valueAlong(7), -30);
    EXPECT_EQ(reversed.moved(0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
              -30);
    // Beyond the larger number is beyond the Min end, at the left.
    EXPECT_EQ(reversed.along(1000), 0.0);
    EXPECT_EQ(reversed.along(-1000), 1.0);
}
