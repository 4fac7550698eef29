// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded property test over many random configurations of source, screen point and obstacle,
// with the degenerate coincidences (P above the centre, P on the obstacle's line, a vertical
// tangent, an obstacle end exactly on the circle, P on an end of the obstacle) mixed in: every
// result of the kernel is finite, every fraction lies in [0, 1], the photometric light is never
// negative and never above its normalising value, and only the documented calls report.
//
// Names in this file (transliterated Greek):
//   simeiaepafis, efaptomenes, kataskevi   the tangent constructions (points of contact,
//                                          line–circle intersections, Al Haytham's construction)
//   logosgonion, fotometriko, fotismosF    ratio of angles, photometric light, one arc's light
//   grammiki                               light fraction of the linear source
//   toxoimitonou, gonia                    arcsine, signed angle
#include "kernel/angles.h"
#include "kernel/elliptic.h"
#include "kernel/linear.h"
#include "kernel/numeric.h"
#include "kernel/photometry.h"
#include "kernel/tangents.h"

#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

using namespace kernel;
using testing_support::RecordingScope;

namespace {

struct Scene
{
    double cx, cy, r, px, py, xo, h;

    std::string describe() const
    {
        std::ostringstream out;
        out.precision(17);
        out << "C=(" << cx << ", " << cy << ") r=" << r << " P=(" << px << ", " << py
            << ") xo=" << xo << " h=" << h;
        return out.str();
    }
};

// A random scene; one in two has one of the degenerate coincidences forced on it.
Scene randomScene(std::mt19937_64 &random)
{
    std::uniform_real_distribution<double> coordinate(-400, 400), unit(0, 1);
    std::uniform_int_distribution<int> pick(0, 15);
    Scene s {coordinate(random), coordinate(random) / 2, 1 + 199 * unit(random), coordinate(random),
             coordinate(random), coordinate(random) / 2, 150 * unit(random)};
    switch (pick(random)) {
    case 0:
        s.px = s.cx;
        break; // P straight above or below the centre
    case 1:
        s.px = s.cx + s.r;
        break; // vertical tangent
    case 2:
        s.px = s.cx - s.r;
        break;
    case 3:
        s.px = s.xo;
        break; // P on the obstacle's line
    case 4:
        s.px = s.xo;
        s.py = s.h;
        break; // P on the obstacle's upper end
    case 5: { // an obstacle end exactly on the circle
        const double k = std::floor(1 + 40 * unit(random));
        s.cx = std::round(s.cx);
        s.cy = 0;
        s.r = 5 * k;
        s.xo = s.cx + 3 * k;
        s.h = 4 * k;
        break;
    }
    case 6: { // the circle through (xo, 0)
        s.cy = 0;
        s.r = std::fabs(s.xo - s.cx);
        s.h = 0;
        break;
    }
    case 7:
        s.h = 0;
        break; // an obstacle of no size
    case 8:
        s.r = 0;
        break; // no source
    default:
        break;
    }
    return s;
}

bool isFinite(double v)
{
    return std::isfinite(v);
}

} // namespace

TEST(Properties, EveryResultIsFiniteAndEveryFractionWithinZeroAndOne)
{
    std::mt19937_64 random(20240612);
    RecordingScope recording;
    int inDomain = 0;
    for (int i = 0; i < 40000; ++i) {
        const Scene s = randomScene(random);
        SCOPED_TRACE(s.describe());

        const epafes e = simeiaepafis(s.cx, s.cy, s.r, s.px, s.py);
        ASSERT_TRUE(isFinite(e.x1) && isFinite(e.y1) && isFinite(e.x2) && isFinite(e.y2));
        ASSERT_LE(e.y1, e.y2);
        for (double end : {s.h, -s.h}) {
            const tomes t = efaptomenes(s.cx, s.cy, s.r, s.px, s.py, s.xo, end);
            ASSERT_TRUE(isFinite(t.x1) && isFinite(t.y1) && isFinite(t.x2) && isFinite(t.y2));
        }

        const double arc = logosgonion(s.px, s.py, s.cx, s.cy, s.r, s.xo, s.h);
        ASSERT_TRUE(isFinite(arc));
        ASSERT_GE(arc, 0);
        ASSERT_LE(arc, 1);

        const double light = fotometriko(s.px, s.py, s.cx, s.cy, s.r, s.xo, s.h);
        ASSERT_TRUE(isFinite(light));
        ASSERT_GE(light, 0);
        const double d = apostasi(s.px, s.py, s.cx, s.cy);
        const double whole = fotismosF(s.px, s.py, s.cx, s.cy, e.x2, e.y2, e.x1, e.y1, d, s.r);
        ASSERT_TRUE(isFinite(whole));
        ASSERT_GE(whole, 0);
        ASSERT_TRUE(recording.messages().empty()) << "only kataskevi and rf may report";

        // Screen point right of the source and of the obstacle's line: the profile's domain,
        // where the normalising value bounds the light.
        if (s.px > s.cx + s.r && s.px > s.xo && s.r > 0) {
            ++inDomain;
            const double reference = fotometriko(s.px, s.cy, s.cx, s.cy, s.r, s.xo, 0);
            ASSERT_GT(reference, 0);
            ASSERT_LE(light / reference, 1 + 1e-12);
        }

        const stoixeiakataskevis k = kataskevi(s.cx, s.cy, s.r, s.px, s.py, s.xo, s.h);
        for (double v : {k.logos, k.x1, k.y1, k.x2, k.y2, k.yempodio1, k.yempodio2})
            ASSERT_TRUE(isFinite(v));
        ASSERT_GE(k.logos, 0);
        ASSERT_LE(k.logos, 1);
        ASSERT_LE(recording.messages().size(), 1u) << "one message per failing call";
        recording.clear();

        const double fraction = grammiki(s.px, s.py, s.h, -s.h, s.xo, s.r / 10);
        ASSERT_TRUE(isFinite(fraction));
        ASSERT_GE(fraction, 0);
        ASSERT_LE(fraction, 1);

        const double g = gonia(s.px - s.cx, s.py - s.cy, s.xo - s.cx, s.h - s.cy);
        ASSERT_LE(std::fabs(g), std::numbers::pi / 2);
    }
    EXPECT_GT(inDomain, 5000);
}

TEST(Properties, ElementaryFunctionsAreFiniteForAnyArguments)
{
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> exponent(-300, 300), sign(-1, 1), any(-10, 10);
    RecordingScope recording;
    for (int i = 0; i < 20000; ++i) {
        const double x = std::copysign(std::pow(10.0, exponent(random)), sign(random));
        const double y = std::pow(10.0, exponent(random) / 2);
        const double z = std::pow(10.0, exponent(random) / 2);
        ASSERT_TRUE(isFinite(toxoimitonou(x))) << x;
        const double value = rf(std::fabs(x), y, z);
        ASSERT_TRUE(isFinite(value)) << x << ' ' << y << ' ' << z;
        ASSERT_GE(value, 0);
        ASSERT_TRUE(isFinite(elliptikoF(any(random), sign(random)))) << i;
    }
}
