// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the shadow zones on the screen: named scenes of the cylindrical view (the start scene
// worked by hand, the radius at its ends, a source touching the obstacle's line, an obstacle of
// size 0, an obstacle that hides the whole source, a source reaching across the obstacle's line)
// and of the linear source, each checked against the light the kernel gives at the zones' ends
// and inside them, and against the brute-force model of the seen arc; and the mirrored scene's
// zones the mirror of the zones, a source touching the obstacle's line at either end among them.
//
// Names in this file (transliterated Greek):
//   kataskevi   κατασκευή   "construction": Al Haytham's ratio φ/θ at a screen point
//   logos       λόγος       "ratio": the field of the construction that holds φ/θ
//   grammiki    γραμμική    "linear": the light fraction of the linear source
#include "kernel/zones.h"

#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/tangents.h"

#include "brute_force.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kernel;
using testing_support::RecordingScope;
using testing_support::seenByBruteForce;

namespace {

constexpr double kObstacleX = 100;
constexpr double kScreenX = 200;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct CylScene
{
    const char *name;
    double cx, cy, r, h;
    int fullShadows; // intervals expected of each zone
    int halfShadows;
};

// Heights where the screen runs out in the tests' samples, beyond every finite end.
constexpr double kFar = 5000;

// The zone a light fraction in [0, 1] stands for; `rounding` is how far a fraction that the
// geometry makes 0 or 1 may be carried off it.
Zone zoneOfFraction(double f, double rounding)
{
    if (f <= rounding)
        return Zone::FullShadow;
    if (f >= 1 - rounding)
        return Zone::FullLight;
    return Zone::HalfShadow;
}

// Checks the zones against a light function: just inside each end and just outside it, and at
// evenly spread points inside every interval and every gap between them.
void checkAgainstLight(const Zones &zones, const std::function<double(double)> &light,
                       double rounding, const std::string &name)
{
    std::vector<double> ends {-kFar, kFar};
    for (const ZoneInterval &z : zones) {
        for (double end : {z.from, z.to}) {
            if (!std::isfinite(end))
                continue;
            ends.push_back(end);
            const double delta = 1e-6 * std::max(1.0, std::fabs(end));
            for (double y : {end - delta, end + delta})
                EXPECT_EQ(zoneOfFraction(light(y), rounding), zoneAt(zones, y))
                    << name << " at " << y << " near the end " << end;
        }
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        for (int k = 0; k < 25; ++k) {
            const double y = ends[i] + (ends[i + 1] - ends[i]) * (k + 0.5) / 25;
            EXPECT_EQ(zoneOfFraction(light(y), rounding), zoneAt(zones, y)) << name << " at " << y;
        }
    }
}

int count(const Zones &zones, Zone zone)
{
    return int(std::count_if(zones.begin(), zones.end(),
                             [zone](const ZoneInterval &z) { return z.zone == zone; }));
}

const CylScene kScenes[] = {
    {"start scene", 0, 0, 50, 30, 1, 2},
    {"smallest radius", 0, 0, 5, 30, 1, 2},
    {"smallest radius, far corner", -30, -100, 5, 10, 1, 2},
    {"largest radius, far left", -30, 40, 100, 50, 0, 1},
    {"largest radius touching the obstacle's line", 0, 0, 100, 30, 0, 1},
    {"touching above the obstacle", 0, 60, 100, 30, 0, 1},
    {"touching below the obstacle", 0, -60, 100, 30, 0, 1},
    {"touching through the obstacle's end", 0, 30, 100, 30, 0, 1},
    {"large source, small obstacle", -30, 0, 90, 10, 0, 1},
    {"obstacle hiding the whole source", 0, 0, 20, 1000, 1, 2},
    {"obstacle of size 0", 0, 0, 50, 0, 0, 0},
    {"source reaching across the obstacle's line", 30, 0, 100, 30, 0, 1},
};

} // namespace

TEST(Zones, StartSceneMeetsTheShadowLinesWorkedByHand)
{
    // From E = (100, 30) the tangents to the circle of radius 50 about the origin leave at
    // atan2(−30, −100) ± arcsin(50/√10900); right of E their slopes are tan of those angles
    // turned by π, and at x = 200 they reach 30 + 100·slope: 8.899 and 131.101 (by symmetry
    // the lower end gives the negatives).
    const Zones zones = cylindricalZones(0, 0, 50, kObstacleX, 30, kScreenX);
    const double toward = std::atan2(-30.0, -100.0);
    const double opening = std::asin(50 / std::sqrt(10900.0));
    const double inner = 30 + 100 * std::tan(toward - opening);
    const double outer = 30 + 100 * std::tan(toward + opening);
    ASSERT_NEAR(inner, 8.899, 5e-4);
    ASSERT_NEAR(outer, 131.101, 5e-4);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[0].zone, Zone::FullShadow);
    EXPECT_NEAR(zones[0].from, -inner, 1e-9);
    EXPECT_NEAR(zones[0].to, inner, 1e-9);
    EXPECT_EQ(zones[1].zone, Zone::HalfShadow);
    EXPECT_NEAR(zones[1].from, -outer, 1e-9);
    EXPECT_NEAR(zones[1].to, -inner, 1e-9);
    EXPECT_EQ(zones[2].zone, Zone::HalfShadow);
    EXPECT_NEAR(zones[2].from, inner, 1e-9);
    EXPECT_NEAR(zones[2].to, outer, 1e-9);
}

TEST(Zones, SceneTableHasTheExpectedIntervals)
{
    RecordingScope recording;
    for (const CylScene &s : kScenes) {
        const Zones zones = cylindricalZones(s.cx, s.cy, s.r, kObstacleX, s.h, kScreenX);
        EXPECT_EQ(count(zones, Zone::FullShadow), s.fullShadows) << s.name;
        EXPECT_EQ(count(zones, Zone::HalfShadow), s.halfShadows) << s.name;
        for (const ZoneInterval &z : zones)
            EXPECT_LT(z.from, z.to) << s.name;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Zones, TouchingTheObstacleLineTheHalfShadowReachesAlongTheScreen)
{
    // The point of contact (100, cy) is hidden from every screen point when it lies on the
    // obstacle, so no point sees the whole source. Above the obstacle it is seen from everywhere,
    // so no point is in full shadow; yet from far below, source points ever nearer to it are
    // seen across the obstacle, so the half-shadow reaches down without end.
    const Zones level = cylindricalZones(0, 0, 100, kObstacleX, 30, kScreenX);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].from, -kInf);
    EXPECT_EQ(level[0].to, kInf);
    const Zones above = cylindricalZones(0, 60, 100, kObstacleX, 30, kScreenX);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_EQ(above[0].from, -kInf);
    EXPECT_TRUE(std::isfinite(above[0].to));
}

TEST(Zones, CylindricalAgreeWithTheRatioOfAngles)
{
    RecordingScope recording;
    for (const CylScene &s : kScenes) {
        const Zones zones = cylindricalZones(s.cx, s.cy, s.r, kObstacleX, s.h, kScreenX);
        checkAgainstLight(
            zones,
            [&](double y) {
                return ratioTimesDistanceRatio(kScreenX, y, s.cx, s.cy, s.r, kObstacleX, s.h);
            },
            1e-12, std::string(s.name) + ", visible fraction");
        if (s.cx + s.r > kObstacleX)
            continue; // Al Haytham's construction has no meaning across the obstacle's line
        checkAgainstLight(
            zones,
            [&](double y) {
                return kataskevi(s.cx, s.cy, s.r, kScreenX, y, kObstacleX, s.h).logos;
            },
            0, std::string(s.name) + ", ratio phi/theta");
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Zones, CylindricalAgreeWithTheBruteForceModel)
{
    // Points at least one unit away from every end; the model's steps are far finer than what
    // the seen arc is there.
    for (const CylScene &s : kScenes) {
        if (s.cx + s.r >= kObstacleX)
            continue; // the model walks source points beyond the obstacle's line as seen past it
        const Zones zones = cylindricalZones(s.cx, s.cy, s.r, kObstacleX, s.h, kScreenX);
        for (double y = -295; y <= 300; y += 15) {
            bool nearEnd = false;
            for (const ZoneInterval &z : zones)
                nearEnd = nearEnd || std::fabs(y - z.from) < 1 || std::fabs(y - z.to) < 1;
            if (nearEnd)
                continue;
            const auto seen
                = seenByBruteForce(kScreenX, y, s.cx, s.cy, s.r, kObstacleX, s.h, 40000);
            switch (zoneAt(zones, y)) {
            case Zone::FullShadow:
                EXPECT_EQ(seen.angle, 0) << s.name << " at " << y;
                break;
            case Zone::FullLight:
                EXPECT_NEAR(seen.angle, seen.facing, 1e-9) << s.name << " at " << y;
                break;
            case Zone::HalfShadow:
                EXPECT_GT(seen.angle, 0) << s.name << " at " << y;
                EXPECT_LT(seen.angle, seen.facing - 1e-6) << s.name << " at " << y;
                break;
            }
        }
    }
}

TEST(Zones, NoneWhereNothingCanBeHidden)
{
    EXPECT_TRUE(cylindricalZones(0, 0, 0, kObstacleX, 30, kScreenX).empty());
    EXPECT_TRUE(cylindricalZones(0, 0, 50, kObstacleX, 30, kObstacleX).empty());
    EXPECT_TRUE(linearZones(-15, 10, -10, -30, 15).empty()); // screen right of the obstacle
    EXPECT_TRUE(linearZones(-30, 10, -10, -15, 0).empty());
    EXPECT_TRUE(linearZones(-30, 10, 10, -15, 15).empty()); // an obstacle of size 0
}

namespace {

struct LinScene
{
    const char *name;
    double xs, xo, h, L;
    int fullShadows;
};

const LinScene kLinearScenes[] = {
    {"start scene", -30, -15, 10, 15, 1},
    {"source longer than the obstacle's shadow", -30, -15, 5, 15, 0},
    {"screen next to the obstacle", -16, -15, 10, 15, 1},
    {"obstacle at its end, screen at its end", -100, -99, 30, 1, 1},
    {"obstacle near the source", -100, -1, 1, 30, 0},
    {"smallest obstacle and source", -2, -1, 1, 1, 1},
};

} // namespace

TEST(Zones, LinearStartSceneWorkedByHand)
{
    // a = −15/(−30 + 15) = 1, k = −30/(−15) = 2: full shadow from (−20 + 15) to (20 − 15),
    // half-shadow out to ±(20 + 15).
    const Zones zones = linearZones(-30, 10, -10, -15, 15);
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[0].zone, Zone::FullShadow);
    EXPECT_DOUBLE_EQ(zones[0].from, -5);
    EXPECT_DOUBLE_EQ(zones[0].to, 5);
    EXPECT_DOUBLE_EQ(zones[1].from, -35);
    EXPECT_DOUBLE_EQ(zones[1].to, -5);
    EXPECT_DOUBLE_EQ(zones[2].from, 5);
    EXPECT_DOUBLE_EQ(zones[2].to, 35);
}

TEST(Zones, LinearAgreeWithTheFractionSeen)
{
    for (const LinScene &s : kLinearScenes) {
        const Zones zones = linearZones(s.xs, s.h, -s.h, s.xo, s.L);
        EXPECT_EQ(count(zones, Zone::FullShadow), s.fullShadows) << s.name;
        EXPECT_EQ(count(zones, Zone::HalfShadow), s.fullShadows ? 2 : 1) << s.name;
        checkAgainstLight(
            zones, [&](double y) { return grammiki(s.xs, y, s.h, -s.h, s.xo, s.L); }, 0, s.name);
    }
}

// At and around every end: a point that sees the whole source is in full light, one that sees
// none in full shadow, the ends included; only points strictly between the two are in
// half-shadow. The ends are those of the start scenes of both windows and of a cylindrical scene
// without full shadow.
TEST(Zones, ZoneNamesAtAndAroundEveryEnd)
{
    constexpr Zone L = Zone::FullLight, H = Zone::HalfShadow, S = Zone::FullShadow;
    struct End
    {
        const char *name;
        double y;
        Zone before, at, after; // just below the end, at it, just above it
    };
    struct Row
    {
        const char *scene;
        Zones zones;
        std::function<double(double)> light;
        std::vector<End> ends;
    };
    const Zones cyl = cylindricalZones(0, 0, 50, kObstacleX, 30, kScreenX);
    const Zones lin = linearZones(-30, 10, -10, -15, 15);
    const Zones wide = cylindricalZones(-30, 0, 90, kObstacleX, 10, kScreenX);
    ASSERT_EQ(cyl.size(), 3u);
    ASSERT_EQ(wide.size(), 1u);
    const Row rows[] = {
        {"cylindrical start scene",
         cyl,
         [](double y) { return kataskevi(0, 0, 50, kScreenX, y, kObstacleX, 30).logos; },
         {{"lower end of the half-shadow", cyl[1].from, L, L, H},
          {"lower end of the full shadow", cyl[0].from, H, S, S},
          {"upper end of the full shadow", cyl[0].to, S, S, H},
          {"upper end of the half-shadow", cyl[2].to, H, L, L}}},
        {"linear start scene",
         lin,
         [](double y) { return grammiki(-30, y, 10, -10, -15, 15); },
         {{"lower end of the half-shadow", -35, L, L, H},
          {"lower end of the full shadow", -5, H, S, S},
          {"upper end of the full shadow", 5, S, S, H},
          {"upper end of the half-shadow", 35, H, L, L}}},
        {"large source, small obstacle",
         wide,
         [](double y) { return kataskevi(-30, 0, 90, kScreenX, y, kObstacleX, 10).logos; },
         {{"lower end of the half-shadow", wide[0].from, L, L, H},
          {"upper end of the half-shadow", wide[0].to, H, L, L}}},
    };
    for (const Row &row : rows) {
        for (const End &end : row.ends) {
            SCOPED_TRACE(std::string(row.scene) + ", " + end.name);
            const double delta = 1e-6 * std::max(1.0, std::fabs(end.y));
            EXPECT_EQ(zoneAt(row.zones, end.y - delta), end.before);
            EXPECT_EQ(zoneAt(row.zones, end.y), end.at);
            EXPECT_EQ(zoneAt(row.zones, end.y + delta), end.after);
            // The light there agrees: 1 where the end is full light, 0 where it is full shadow.
            EXPECT_NEAR(row.light(end.y), end.at == L ? 1.0 : 0.0, 1e-6);
        }
    }
    EXPECT_EQ(lin[2].to, 35);
    EXPECT_STREQ(zoneName(Zone::HalfShadow), "half-shadow");
}

namespace {

// The zones of the scene turned upside down: each interval mirrored, in the order the zones
// are listed (the full shadow first, then the half-shadows from below).
Zones mirrored(const Zones &zones)
{
    Zones out;
    for (const Zone zone : {Zone::FullShadow, Zone::HalfShadow})
        for (auto z = zones.rbegin(); z != zones.rend(); ++z)
            if (z->zone == zone)
                out.push_back({zone, -z->to, -z->from});
    return out;
}

void expectSameZones(const Zones &got, const Zones &expected, const std::string &name)
{
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].zone, expected[i].zone) << name << ", interval " << i;
        for (const auto &[a, b] : {std::pair {got[i].from, expected[i].from},
                                   std::pair {got[i].to, expected[i].to}}) {
            if (std::isinf(a) || std::isinf(b))
                EXPECT_EQ(a, b) << name << ", interval " << i;
            else
                EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(b))) << name << ", interval " << i;
        }
    }
}

} // namespace

TEST(Zones, TheMirroredSceneHasTheMirroredZones)
{
    // A source that touches the obstacle's line at the obstacle's lower end is the mirror of
    // one that touches it at its upper end. With radii and places that are not whole numbers the
    // end lies on the circle only up to rounding, on either side of it.
    struct Touching
    {
        const char *name;
        double r, h;
    };
    const Touching touching[] = {
        {"radius 100, obstacle 30", 100, 30}, {"radius 0.2, obstacle 0.1", 0.2, 0.1},
        {"radius 0.2, obstacle 0.8", 0.2, 0.8}, {"radius 33.3, obstacle 12.7", 33.3, 12.7},
        {"radius 7.1, obstacle 45.9", 7.1, 45.9}, {"radius 99.9, obstacle 0.3", 99.9, 0.3},
    };
    std::vector<CylScene> scenes(std::begin(kScenes), std::end(kScenes));
    for (const Touching &t : touching)
        for (const double side : {-1.0, 1.0})
            scenes.push_back({t.name, kObstacleX - t.r, side * t.h, t.r, t.h, 0, 1});
    RecordingScope recording;
    for (const CylScene &s : scenes) {
        const std::string name = std::string(s.name) + (s.cy < 0 ? ", below" : ", above");
        const Zones zones = cylindricalZones(s.cx, s.cy, s.r, kObstacleX, s.h, kScreenX);
        expectSameZones(zones, mirrored(cylindricalZones(s.cx, -s.cy, s.r, kObstacleX, s.h,
                                                         kScreenX)),
                        name);
        // And the light agrees with them.
        checkAgainstLight(
            zones,
            [&](double y) {
                return ratioTimesDistanceRatio(kScreenX, y, s.cx, s.cy, s.r, kObstacleX, s.h);
            },
            1e-12, name + ", visible fraction");
    }
    EXPECT_TRUE(recording.messages().empty());
}
