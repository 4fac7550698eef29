// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the light values shown at a screen point: the relative photometric light and the
// ratio of angles times and over the distance ratio, against the brute-force model of the seen
// arc; named cases where the geometry gives the value outright; every value a fraction in
// [0, 1], also far outside the program's ranges; and radii so small beside the distance that
// the source's points round onto its centre, where the light tends to a point source's; and the
// record of every measure at a point of a scene, field by field the kernel's own functions.
//
// Names in this file (transliterated Greek):
//   fotometriko   φωτομετρικό    "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών   "ratio of angles": the visible fraction of the facing arc
//   kataskevi     κατασκευή      "construction": Al Haytham's ratio φ/θ at a screen point
//   grammiki      γραμμική       "linear": the light fraction of the linear source
#include "kernel/lightvalues.h"

#include "kernel/angles.h"
#include "kernel/linear.h"
#include "kernel/photometry.h"
#include "kernel/pointlight.h"
#include "kernel/tangents.h"
#include "kernel/zones.h"

#include "brute_force.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>

using namespace kernel;
using testing_support::RecordingScope;
using testing_support::seenByBruteForce;

TEST(LightValues, AgreeWithTheBruteForceModel)
{
    // The program's ranges, the source left of the obstacle. The model's seen half-integral over
    // its value at the foot point without obstacle is the relative light; its seen angle over
    // the facing angle is the visible fraction, which the ratio times the distance ratio is;
    // the ratio over the distance ratio is that fraction times (d0/d)².
    std::mt19937_64 random(2029);
    std::uniform_real_distribution<double> centreX(-30, 30), centreY(-100, 100);
    std::uniform_real_distribution<double> radius(5, 100), size(0, 100), height(-300, 300);
    int compared = 0;
    while (compared < 80) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        if (cx + r >= 100)
            continue;
        const double h = size(random), py = height(random);
        ++compared;
        const auto seen = seenByBruteForce(200, py, cx, cy, r, 100, h, 100000);
        const auto foot = seenByBruteForce(200, cy, cx, cy, r, 100, 0, 100000);
        const double fraction = seen.angle / seen.facing;
        const double d0 = 200 - cx;
        const double d = std::hypot(d0, py - cy);
        EXPECT_NEAR(relativePhotometric(200, py, cx, cy, r, 100, h),
                    seen.halfIntegral / foot.halfIntegral, 1e-4)
            << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
        EXPECT_NEAR(ratioTimesDistanceRatio(200, py, cx, cy, r, 100, h), fraction, 1e-4)
            << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
        EXPECT_NEAR(ratioOverDistanceRatio(200, py, cx, cy, r, 100, h),
                    fraction * (d0 / d) * (d0 / d), 1e-4)
            << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
    }
}

TEST(LightValues, NamedCases)
{
    // Source C = (0, 0), r = 50, obstacle on x = 100, P = (200, py): d0 = 200.
    struct Row
    {
        const char *name;
        double py, h;
        double relative, times, over; // < 0: not stated here
    };
    const Row rows[] = {
        // The foot point without obstacle sees the whole arc: every value is 1.
        {"foot point, no obstacle", 0, 0, 1, 1, 1},
        // Full shadow at the foot point: nothing.
        {"foot point, full shadow", 0, 30, 0, 0, 0},
        // Obstacle below the opening: the whole arc is seen, so the fraction is 1; d = 250
        // gives (d0/d)² = 0.64.
        {"whole arc seen at d = 250", 150, 30, -1, 1, 0.64},
        // No obstacle at d = √(200² + 100²): the whole arc again, (d0/d)² = 0.8.
        {"whole arc seen, no obstacle, d² = 50000", 100, 0, -1, 1, 0.8},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        if (row.relative >= 0) {
            EXPECT_NEAR(relativePhotometric(200, row.py, 0, 0, 50, 100, row.h), row.relative, 1e-14)
                << row.name;
        }
        EXPECT_NEAR(ratioTimesDistanceRatio(200, row.py, 0, 0, 50, 100, row.h), row.times, 1e-14)
            << row.name;
        EXPECT_NEAR(ratioOverDistanceRatio(200, row.py, 0, 0, 50, 100, row.h), row.over, 1e-14)
            << row.name;
    }
    // At any foot point d = d0: both rescalings give the ratio of angles itself.
    for (double h : {0.0, 10.0, 30.0}) {
        const double A = logosgonion(200, 20, -10, 20, 40, 100, h);
        EXPECT_DOUBLE_EQ(ratioTimesDistanceRatio(200, 20, -10, 20, 40, 100, h), A) << h;
        EXPECT_DOUBLE_EQ(ratioOverDistanceRatio(200, 20, -10, 20, 40, 100, h), A) << h;
    }
    // No light is defined straight above the centre.
    EXPECT_EQ(relativePhotometric(0, 200, 0, 0, 50, 100, 30), 0);
    EXPECT_EQ(ratioTimesDistanceRatio(0, 200, 0, 0, 50, 100, 30), 0);
    EXPECT_EQ(ratioOverDistanceRatio(0, 200, 0, 0, 50, 100, 30), 0);
    EXPECT_TRUE(recording.messages().empty());
}

TEST(LightValues, PartsGivenGiveTheSameValues)
{
    // A caller that takes many heights of one screen line computes the foot point's light and
    // the ratio of angles once; the values are those of the whole functions, bit for bit, also
    // where they are 0 (above the centre, no radius).
    std::mt19937_64 random(3571);
    std::uniform_real_distribution<double> centreX(-60, 60), centreY(-150, 150);
    std::uniform_real_distribution<double> radius(0, 100), size(0, 100), height(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double cx = centreX(random), cy = centreY(random), r = radius(random);
        const double h = size(random), py = height(random);
        for (const double px : {200.0, 150.0, cx}) {
            const double foot = photometricFoot(px, cx, cy, r, 100);
            EXPECT_EQ(relativePhotometric(px, py, cx, cy, r, 100, h, foot),
                      relativePhotometric(px, py, cx, cy, r, 100, h))
                << px << ' ' << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
            EXPECT_EQ(timesDistanceRatio(logosgonion(px, py, cx, cy, r, 100, h), px, py, cx, cy),
                      ratioTimesDistanceRatio(px, py, cx, cy, r, 100, h))
                << px << ' ' << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
        }
    }
}

TEST(LightValues, EveryValueIsAFractionOfLight)
{
    // Radii from far below rounding of the coordinates to far beyond the program's, sources up
    // to 1e9 away, obstacles of any size; P on the screen line left of which the source lies.
    std::mt19937_64 random(4099);
    std::uniform_real_distribution<double> exponent(-320, 8), unit(-1, 1), size(0, 200);
    std::uniform_real_distribution<double> height(-300, 300);
    RecordingScope recording;
    for (int i = 0; i < 20000; ++i) {
        const double r = std::pow(10.0, exponent(random));
        const double far = std::pow(10.0, std::fabs(unit(random)) * 9);
        const double cx = 200 - r - far * std::fabs(unit(random)) - 1e-6 * far;
        const double cy = far * unit(random);
        const double h = size(random), py = height(random);
        for (const double value : {relativePhotometric(200, py, cx, cy, r, 100, h),
                                   ratioTimesDistanceRatio(200, py, cx, cy, r, 100, h),
                                   ratioOverDistanceRatio(200, py, cx, cy, r, 100, h),
                                   logosgonion(200, py, cx, cy, r, 100, h)}) {
            ASSERT_GE(value, 0) << r << ' ' << cx << ' ' << cy << ' ' << py << ' ' << h;
            ASSERT_LE(value, 1) << r << ' ' << cx << ' ' << cy << ' ' << py << ' ' << h;
        }
        ASSERT_GE(fotometriko(200, py, cx, cy, r, 100, h), 0)
            << r << ' ' << cx << ' ' << cy << ' ' << py << ' ' << h;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(LightValues, TinyRadiiGiveThePointSourceLimit)
{
    // A radius far below the rounding of the coordinates: the brute-force model, which walks
    // the facing arc by its angle, still sees a half-circle of it, all seen or all hidden as the
    // line from P to the centre passes the obstacle. At the foot point without obstacle the
    // ratio of angles and Al Haytham's ratio are both 1; elsewhere the relative light is
    // d0/d and the photometric light π/(2d) when lit. (Below about 1e−307 the model's own
    // points of the arc underflow onto the centre's height, so it stops there.)
    const double radii[] = {1e-7, 1e-9, 1e-12, 1e-300};
    struct Row
    {
        const char *name;
        double cx, cy, py, h;
    };
    const Row rows[] = {
        {"foot point, no obstacle", 0, 0, 0, 0},   {"off the foot point, no obstacle", 0, 0, 1, 0},
        {"centre off the origin", 3.3, 7.1, 6, 0}, {"in the obstacle's shadow", 0, 0, 40, 30},
        {"past the obstacle", 0, 0, 100, 30},      {"a source 1e9 away", -1e9, 0, 100, 30},
    };
    RecordingScope recording;
    for (const double r : radii) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", r = " + std::to_string(r));
            const auto seen = seenByBruteForce(200, row.py, row.cx, row.cy, r, 100, row.h, 20000);
            const double d = std::hypot(200 - row.cx, row.py - row.cy);
            const double photometric = fotometriko(200, row.py, row.cx, row.cy, r, 100, row.h);
            EXPECT_NEAR(photometric, seen.halfIntegral, 1e-9 * std::acos(-1.0) / d);
            EXPECT_NEAR(logosgonion(200, row.py, row.cx, row.cy, r, 100, row.h),
                        seen.angle / seen.facing * (200 - row.cx) / d, 1e-9);
            if (seen.angle > 0) {
                EXPECT_NEAR(relativePhotometric(200, row.py, row.cx, row.cy, r, 100, row.h),
                            (200 - row.cx) / d, 1e-9);
            }
        }
    }
    const double pi = std::acos(-1.0);
    for (const double r : {1e-7, 1e-9, 1e-12, 1e-300, std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(logosgonion(200, 0, 0, 0, r, 100, 0), 1) << r;
        EXPECT_EQ(kataskevi(0, 0, r, 200, 0, 100, 0).logos, 1) << r;
        // Within the truncation of R_F's series (relative 1e-11 at the stopping tolerance 0.08).
        EXPECT_NEAR(fotometriko(200, 0, 0, 0, r, 100, 0), pi / 400, 1e-10 * pi / 400) << r;
        EXPECT_NEAR(relativePhotometric(200, 100, 0, 0, r, 100, 0), 200 / std::hypot(200, 100),
                    1e-12)
            << r;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(PointLight, EachFieldIsItsOwnMeasureBitForBit)
{
    // Scenes of one and two sources, an obstacle of no size and a tall one, heights through
    // full light, half-shadow and full shadow: each field is exactly what its kernel function
    // gives for the point, so that the readout, the rows and the zoom view print the same.
    struct Row
    {
        const char *name;
        CylindricalScene scene;
    };
    const Row rows[] = {
        {"the program's first scene", CylindricalScene {}},
        {"a small source, a tall obstacle", {10, {{-20, 15}}, 80}},
        {"no obstacle", {40, {{30, -60}}, 0}},
        {"two sources apart", {25, {{0, 70}, {0, -90}}, 45}},
        {"two sources, the second's above", {100, {{-30, -100}, {-30, 100}}, 30}},
    };
    RecordingScope recording;
    std::set<Zone> zonesMet;
    for (const Row &row : rows) {
        const CylindricalScene &scene = row.scene;
        for (std::size_t k = 0; k < scene.sources.size(); ++k) {
            const double cx = scene.sources[k].cx, cy = scene.sources[k].cy, r = scene.r;
            const double m = scene.m;
            const Zones zones = cylindricalZones(cx, cy, r, 100, m, 200);
            for (double y = -300; y <= 300; y += 12.5) {
                SCOPED_TRACE(std::string(row.name) + ", source " + std::to_string(k)
                             + ", y = " + std::to_string(y));
                const PointLight light = lightAt(scene, k, y);
                EXPECT_EQ(light.photometric, fotometriko(200, y, cx, cy, r, 100, m));
                EXPECT_EQ(light.relative, relativePhotometric(200, y, cx, cy, r, 100, m));
                EXPECT_EQ(light.arc, logosgonion(200, y, cx, cy, r, 100, m));
                EXPECT_EQ(light.ratio, kataskevi(cx, cy, r, 200, y, 100, m).logos);
                EXPECT_EQ(light.arcTimesDistance,
                          ratioTimesDistanceRatio(200, y, cx, cy, r, 100, m));
                EXPECT_EQ(light.arcOverDistance,
                          ratioOverDistanceRatio(200, y, cx, cy, r, 100, m));
                EXPECT_EQ(light.zone, zoneAt(zones, y));
                const PointLight given = lightAt(scene, k, y, zones);
                EXPECT_EQ(given.photometric, light.photometric);
                EXPECT_EQ(given.relative, light.relative);
                EXPECT_EQ(given.arc, light.arc);
                EXPECT_EQ(given.ratio, light.ratio);
                EXPECT_EQ(given.arcTimesDistance, light.arcTimesDistance);
                EXPECT_EQ(given.arcOverDistance, light.arcOverDistance);
                EXPECT_EQ(given.zone, light.zone);
                zonesMet.insert(light.zone);
            }
        }
    }
    // The table reaches every zone, so a zone taken from the wrong place cannot pass unseen.
    EXPECT_EQ(zonesMet.size(), 3u);
    EXPECT_TRUE(recording.messages().empty());
}

TEST(PointLight, ASourceOutOfRangeIsDarkAndLit)
{
    // No source numbered 1 in a scene of one: the record as declared, every measure 0.
    RecordingScope recording;
    for (const PointLight &light :
         {lightAt(CylindricalScene {}, 1, 0), lightAt(CylindricalScene {}, 7, 10, Zones {})}) {
        EXPECT_EQ(light.photometric, 0);
        EXPECT_EQ(light.relative, 0);
        EXPECT_EQ(light.arc, 0);
        EXPECT_EQ(light.ratio, 0);
        EXPECT_EQ(light.arcTimesDistance, 0);
        EXPECT_EQ(light.arcOverDistance, 0);
        EXPECT_EQ(light.zone, Zone::FullLight);
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(PointLight, TheLinearScenesFractionAndZone)
{
    struct Row
    {
        const char *name;
        LinearScene scene;
    };
    const Row rows[] = {
        {"the program's scene", LinearScene {}},
        {"a near obstacle, a long source", {-60, -10, 5, 40}},
        {"a far screen, a tall obstacle", {-100, -50, 30, 10}},
    };
    std::set<Zone> zonesMet;
    for (const Row &row : rows) {
        const LinearScene &s = row.scene;
        const Zones zones = linearZones(s.s, s.h, -s.h, s.p, s.L);
        for (double y = -60; y <= 60; y += 2.5) {
            SCOPED_TRACE(std::string(row.name) + ", y = " + std::to_string(y));
            const LinearPointLight light = lightAt(s, y);
            EXPECT_EQ(light.fraction, grammiki(s.s, y, s.h, -s.h, s.p, s.L));
            EXPECT_EQ(light.zone, zoneAt(zones, y));
            zonesMet.insert(light.zone);
        }
    }
    EXPECT_EQ(zonesMet.size(), 3u);
}
