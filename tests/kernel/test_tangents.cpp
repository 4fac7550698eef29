// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the tangent constructions: the points of contact (true ones also for a point above
// or below the source), the line–circle intersections (also through a point on the circle), and
// Al Haytham's construction with its rules, its message and its continuity at exact incidence.
//
// Names in this file (transliterated Greek):
//   simeiaepafis         σημεία επαφής        points of contact of the tangents from a point
//   efaptomenes          εφαπτόμενες          line–circle intersections
//   kataskevi            κατασκευή            Al Haytham's construction at a screen point
//   epafes, tomes        επαφές, τομές        their records; yparxei "the line meets the circle"
//   stoixeiakataskevis   στοιχεία κατασκευής  the construction's record; logos "ratio" φ/θ
//   yempodio1/2          y εμποδίου           heights of the tangent lines on the obstacle's line
#include "kernel/tangents.h"

#include "recording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kernel;
using testing_support::RecordingScope;

namespace {

constexpr double kNotPinned = -1e300; // a height the row leaves to a weaker check

// Angle at P between the directions to A and to B, in [0, π].
double angleAt(double px, double py, double ax, double ay, double bx, double by)
{
    const double ux = ax - px, uy = ay - py, vx = bx - px, vy = by - py;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

// Checks that T = (tx, ty) is a point of contact of a tangent from P to the circle (C, r):
// on the circle, and with the radius to it perpendicular to the line from P.
void expectContact(double cx, double cy, double r, double px, double py, double tx, double ty)
{
    const double scale = r + std::hypot(px - cx, py - cy);
    EXPECT_NEAR(std::hypot(tx - cx, ty - cy), r, 1e-12 * scale);
    EXPECT_NEAR((tx - cx) * (px - tx) + (ty - cy) * (py - ty), 0, 1e-11 * scale * scale);
}

} // namespace

TEST(Tangents, PointsOfContactSpotValues)
{
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py;
        double x1, y1, x2, y2;
        double tolerance;
    };
    const Row rows[] = {
        // The points are C + (r/d²)·(r·u ± w·u⊥), u = P − C, u⊥ = (uy, −ux), w = √(d² − r²).
        // Here d = 200, w = √37500 = 193.649: (50·50·200, ∓50·193.649·200) / 40000.
        {"screen point level with the centre", 0, 0, 50, 200, 0, 12.5, -48.412, 12.5, 48.412, 5e-4},
        // The upper end of the start scene's obstacle (the shadow lines of the scene drawing):
        // d² = 10900, w = √8400 = 91.652, r/d² = 0.0045872, so x = 0.0045872·(5000 ± 2749.6)
        // and y = 0.0045872·(1500 ∓ 9165.2).
        {"upper end of the obstacle", 0, 0, 50, 100, 30, 35.55, -35.16, 10.32, 48.92, 5e-3},
    };
    for (const Row &row : rows) {
        const epafes e = simeiaepafis(row.cx, row.cy, row.r, row.px, row.py);
        EXPECT_NEAR(e.x1, row.x1, row.tolerance) << row.name;
        EXPECT_NEAR(e.y1, row.y1, row.tolerance) << row.name;
        EXPECT_NEAR(e.x2, row.x2, row.tolerance) << row.name;
        EXPECT_NEAR(e.y2, row.y2, row.tolerance) << row.name;
    }
}

TEST(Tangents, PointsOfContactAreTrueBesideTheSource)
{
    // A source of radius 100 centred at x = 30 reaches past the obstacle's line x = 100; the
    // obstacle's ends then lie above or below the source (|px − cx| = 70 < r), where the old
    // construction mirrored one point of contact about x = cx. Both must be true contacts, the
    // lower first.
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py;
    };
    const Row rows[] = {
        {"upper end above the source", 30, 0, 100, 100, 100},
        {"lower end below the source", 30, 0, 100, 100, -100},
        {"point left of the centre, above", 30, 0, 100, -20, 140},
        {"point straight above the centre", 30, 0, 100, 30, 150},
    };
    for (const Row &row : rows) {
        RecordingScope recording;
        const epafes e = simeiaepafis(row.cx, row.cy, row.r, row.px, row.py);
        SCOPED_TRACE(row.name);
        expectContact(row.cx, row.cy, row.r, row.px, row.py, e.x1, e.y1);
        expectContact(row.cx, row.cy, row.r, row.px, row.py, e.x2, e.y2);
        EXPECT_LE(e.y1, e.y2);
        EXPECT_GT(std::hypot(e.x1 - e.x2, e.y1 - e.y2), 1.0);
        EXPECT_TRUE(recording.messages().empty());
    }
}

TEST(Tangents, PointsOfContactForRandomOutsidePoints)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> coordinate(-300, 300);
    std::uniform_real_distribution<double> radius(1, 150);
    int checked = 0;
    while (checked < 3000) {
        const double cx = coordinate(random), cy = coordinate(random), r = radius(random);
        const double px = coordinate(random), py = coordinate(random);
        if (std::hypot(px - cx, py - cy) < r * (1 + 1e-6))
            continue;
        ++checked;
        const epafes e = simeiaepafis(cx, cy, r, px, py);
        SCOPED_TRACE(::testing::Message() << cx << ' ' << cy << ' ' << r << ' ' << px << ' ' << py);
        expectContact(cx, cy, r, px, py, e.x1, e.y1);
        expectContact(cx, cy, r, px, py, e.x2, e.y2);
        EXPECT_LE(e.y1, e.y2);
        // The two tangents are symmetric about the line CP: equal angles at P.
        const double half = std::asin(r / std::hypot(px - cx, py - cy));
        EXPECT_NEAR(angleAt(px, py, e.x1, e.y1, e.x2, e.y2), 2 * half, 1e-9);
        if (std::fabs(px - cx) > r) {
            // Beside the source the lower point lies below the centre, the upper one above.
            EXPECT_LT(e.y1, cy);
            EXPECT_GT(e.y2, cy);
        }
    }
}

TEST(Tangents, PointsOfContactWithoutTangentAreTheCentre)
{
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py;
    };
    const Row rows[] = {
        {"inside", 5, -7, 50, 20, 10},          {"on the circle", 0, 0, 50, 30, 40},
        {"at the centre", 1, 2, 3, 1, 2},       {"no radius", 0, 0, 0, 200, 0},
        {"negative radius", 0, 0, -50, 200, 0},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const epafes e = simeiaepafis(row.cx, row.cy, row.r, row.px, row.py);
        EXPECT_EQ(e.x1, row.cx) << row.name;
        EXPECT_EQ(e.y1, row.cy) << row.name;
        EXPECT_EQ(e.x2, row.cx) << row.name;
        EXPECT_EQ(e.y2, row.cy) << row.name;
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Tangents, IntersectionsSpotValues)
{
    struct Row
    {
        const char *name;
        double px, py, qx, qy;
        bool meets;
        double x1, y1, x2, y2;
    };
    // Circle of radius 10 about the origin.
    const Row rows[] = {
        {"through the centre: lambda 3 and 1/3", -20, 0, 20, 0, true, 10, 0, -10, 0},
        {"missing the circle", -20, 20, 20, 20, false, 0, 0, 0, 0},
        {"tangent at (0, 10)", -20, 10, 20, 10, true, 0, 10, 0, 10},
    };
    for (const Row &row : rows) {
        const tomes t = efaptomenes(0, 0, 10, row.px, row.py, row.qx, row.qy);
        EXPECT_EQ(t.yparxei, row.meets) << row.name;
        EXPECT_NEAR(t.x1, row.x1, 1e-12) << row.name;
        EXPECT_NEAR(t.y1, row.y1, 1e-12) << row.name;
        EXPECT_NEAR(t.x2, row.x2, 1e-12) << row.name;
        EXPECT_NEAR(t.y2, row.y2, 1e-12) << row.name;
    }
}

TEST(Tangents, IntersectionsThroughAPointOnTheCircle)
{
    // Q on the circle used to divide by c = 0: the normalising value of a source whose circle
    // passes through (100, 0), and an obstacle end on the circle. The answer is Q itself and
    // the line's other intersection.
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py, qx, qy;
        double x1, y1, x2, y2;
    };
    const Row rows[] = {
        {"circle through (100, 0), seen from the screen", 0, 0, 100, 200, 0, 100, 0, -100, 0, 100,
         0},
        {"obstacle end (100, 30) on the circle", 60, 0, 50, 200, 30, 100, 30, 20, 30, 100, 30},
        {"beyond Q, the other point is nearer P", 0, 0, 100, -300, 0, 100, 0, 100, 0, -100, 0},
        {"tangent at Q: Q twice", 0, 0, 100, 100, 50, 100, 0, 100, 0, 100, 0},
    };
    for (const Row &row : rows) {
        const tomes t = efaptomenes(row.cx, row.cy, row.r, row.px, row.py, row.qx, row.qy);
        EXPECT_TRUE(t.yparxei) << row.name;
        EXPECT_NEAR(t.x1, row.x1, 1e-12) << row.name;
        EXPECT_NEAR(t.y1, row.y1, 1e-12) << row.name;
        EXPECT_NEAR(t.x2, row.x2, 1e-12) << row.name;
        EXPECT_NEAR(t.y2, row.y2, 1e-12) << row.name;
    }
}

TEST(Tangents, IntersectionsOfADegenerateLine)
{
    // P = Q defines no line (in the classical form it is the root λ = −1).
    const tomes t = efaptomenes(0, 0, 10, 20, 5, 20, 5);
    EXPECT_FALSE(t.yparxei);
    EXPECT_EQ(t.x1, 0);
    EXPECT_EQ(t.y2, 0);
    const tomes onCircle = efaptomenes(0, 0, 10, 10, 0, 10, 0);
    EXPECT_FALSE(onCircle.yparxei);
}

TEST(Tangents, IntersectionsForRandomLinesAgreeWithTheClassicalForm)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-200, 200);
    std::uniform_real_distribution<double> radius(1, 120);
    int meeting = 0;
    for (int i = 0; i < 5000; ++i) {
        const double cx = coordinate(random), cy = coordinate(random), r = radius(random);
        const double px = coordinate(random), py = coordinate(random);
        const double qx = coordinate(random), qy = coordinate(random);
        const tomes t = efaptomenes(cx, cy, r, px, py, qx, qy);
        // Independent test of whether the line meets the circle: distance from C to the line.
        const double length = std::hypot(qx - px, qy - py);
        const double distance = std::fabs((qx - px) * (py - cy) - (qy - py) * (px - cx)) / length;
        if (std::fabs(distance - r) < 1e-9 * r)
            continue;
        ASSERT_EQ(t.yparxei, distance < r) << i;
        if (!t.yparxei)
            continue;
        ++meeting;
        const double scale = 1e-11 * (r + std::hypot(px - cx, py - cy) + length);
        for (const auto &[x, y] : {std::pair {t.x1, t.y1}, std::pair {t.x2, t.y2}}) {
            EXPECT_NEAR(std::hypot(x - cx, y - cy), r, scale) << i;
            EXPECT_NEAR((qx - px) * (y - py) - (qy - py) * (x - px), 0, scale * length) << i;
        }
        // Order of the classical form X = (P + λQ)/(1 + λ), λ1,2 = (−b ± √(b² − ac)) / c.
        const double a = (px - cx) * (px - cx) + (py - cy) * (py - cy) - r * r;
        const double b = (px - cx) * (qx - cx) + (py - cy) * (qy - cy) - r * r;
        const double c = (qx - cx) * (qx - cx) + (qy - cy) * (qy - cy) - r * r;
        if (std::fabs(c) < 1e-6 * r * r)
            continue;
        const double lambda1 = (-b + std::sqrt(b * b - a * c)) / c;
        EXPECT_NEAR(t.x1, (px + lambda1 * qx) / (1 + lambda1), 1e3 * scale) << i;
        EXPECT_NEAR(t.y1, (py + lambda1 * qy) / (1 + lambda1), 1e3 * scale) << i;
    }
    EXPECT_GT(meeting, 1000);
}

TEST(Tangents, ConstructionSpotValues)
{
    // Source C = (0, 0), r = 50; obstacle on x = 100; screen point P = (200, py). The values by
    // hand: the tangent lines from P are inclined at atan(py/200) ± arcsin(50/d), d = |P|, so
    // θ = 2·arcsin(50/d), and cross x = 100 at py − 100·tan(α); the rays from the ends are
    // inclined at β = atan((py ∓ h)/100).
    //   py = 0: α = ±0.25268, θ = 0.50536, heights ∓25.820; h = 10 hides 2·atan(0.1) = 0.19934,
    //     so (0.50536 − 0.19934)/0.50536 = 0.60555.
    //   py = 40: d = 203.96, α = 0.19740 ± 0.24767, θ = 0.49534, heights −7.698 and 45.032;
    //     the part below βt = atan(0.1) = 0.09967 passes: (0.09967 + 0.05027)/0.49534 = 0.30271.
    //   py = 150: d = 250, α = 0.64350 ± 0.20136, heights 37.34 and 102.66, both above 30.
    struct Row
    {
        const char *name;
        double py, h;
        double y1, y2, heightTolerance;
        double logos, logosTolerance;
    };
    const Row rows[] = {
        {"rule 8: both lines cross the obstacle", 0, 30, -25.820, 25.820, 5e-4, 0, 0},
        {"rule 6: both ends inside the opening", 0, 10, -25.820, 25.820, 5e-4, 0.60555, 5e-6},
        {"rule 3: above the upper end", 40, 30, -7.698, 45.032, 5e-4, 0.30271, 5e-6},
        {"rule 5: below the lower end", -40, 30, -45.032, 7.698, 5e-4, 0.30271, 5e-6},
        {"rule 1: both lines above", 150, 30, 37.34, 102.66, 5e-3, 1, 0},
        {"rule 9: both lines below", -200, 30, kNotPinned, kNotPinned, 0, 1, 0},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const stoixeiakataskevis k = kataskevi(0, 0, 50, 200, row.py, 100, row.h);
        if (row.y1 == kNotPinned) {
            EXPECT_LT(k.yempodio2, -row.h) << row.name;
        } else {
            EXPECT_NEAR(k.yempodio1, row.y1, row.heightTolerance) << row.name;
            EXPECT_NEAR(k.yempodio2, row.y2, row.heightTolerance) << row.name;
        }
        EXPECT_NEAR(k.logos, row.logos, row.logosTolerance) << row.name;
        expectContact(0, 0, 50, 200, row.py, k.x1, k.y1);
        expectContact(0, 0, 50, 200, row.py, k.x2, k.y2);
    }
    EXPECT_TRUE(recording.messages().empty());
    // θ, the angle between the tangent lines at P, for P level with the centre.
    const stoixeiakataskevis k = kataskevi(0, 0, 50, 200, 0, 100, 30);
    EXPECT_NEAR(angleAt(200, 0, k.x1, k.y1, k.x2, k.y2), 0.50536, 5e-6);
    // The mirror images about y = 0 give the same ratio.
    EXPECT_NEAR(kataskevi(0, 0, 50, 200, 40, 100, 30).logos,
                kataskevi(0, 0, 50, 200, -40, 100, 30).logos, 1e-14);
}

TEST(Tangents, ConstructionMatchesTheSameAngleRatioAsTheContacts)
{
    // The points of contact of the record are those of simeiaepafis, and tangent line i passes
    // through contact i and P, so yempodio_i lies on that line.
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> height(-300, 300);
    std::uniform_real_distribution<double> centre(-30, 30);
    std::uniform_real_distribution<double> radius(5, 100);
    for (int i = 0; i < 2000; ++i) {
        const double cx = centre(random), cy = height(random) / 3, r = radius(random);
        const double py = height(random);
        const stoixeiakataskevis k = kataskevi(cx, cy, r, 200, py, 100, 30);
        const epafes e = simeiaepafis(cx, cy, r, 200, py);
        EXPECT_EQ(k.x1, e.x1);
        EXPECT_EQ(k.y1, e.y1);
        EXPECT_EQ(k.x2, e.x2);
        EXPECT_EQ(k.y2, e.y2);
        const double on1 = e.y1 + (100 - e.x1) * (py - e.y1) / (200 - e.x1);
        const double on2 = e.y2 + (100 - e.x2) * (py - e.y2) / (200 - e.x2);
        EXPECT_NEAR(k.yempodio1, on1, 1e-9 * (1 + std::fabs(on1)));
        EXPECT_NEAR(k.yempodio2, on2, 1e-9 * (1 + std::fabs(on2)));
    }
}

TEST(Tangents, ConstructionIsContinuousAtExactIncidence)
{
    // A tangent line through an end of the obstacle: choose h from the line's own height on the
    // obstacle's line, so the incidence is exact in floating point, and look at both sides.
    // The old strict rules gave 1 (full light) on the boundary between two values near 0.
    struct Row
    {
        const char *name;
        double py;
        bool lowerLine;
        double expectedOn;
    };
    const Row rows[] = {
        {"line 1 through the lower end, line 2 crossing the obstacle", -5, true, 0},
        {"line 2 through the upper end, line 1 below the lower end", -40, false, -1},
        {"line 1 through the lower end, line 2 above the upper end", 20, true, -1},
        {"line 2 through the upper end, line 1 crossing the obstacle", 5, false, 0},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const stoixeiakataskevis free = kataskevi(0, 0, 50, 200, row.py, 100, 0);
        const double h = std::fabs(row.lowerLine ? free.yempodio1 : free.yempodio2);
        const stoixeiakataskevis on = kataskevi(0, 0, 50, 200, row.py, 100, h);
        ASSERT_EQ(row.lowerLine ? on.yempodio1 : on.yempodio2, row.lowerLine ? -h : h) << row.name;
        const double below = kataskevi(0, 0, 50, 200, row.py, 100, h * (1 - 1e-9)).logos;
        const double above = kataskevi(0, 0, 50, 200, row.py, 100, h * (1 + 1e-9)).logos;
        EXPECT_NEAR(on.logos, below, 1e-7) << row.name;
        EXPECT_NEAR(on.logos, above, 1e-7) << row.name;
        if (row.expectedOn >= 0) {
            EXPECT_EQ(on.logos, row.expectedOn) << row.name;
        } else {
            EXPECT_LT(on.logos, 0.9) << row.name;
        }
    }
    EXPECT_TRUE(recording.messages().empty());
}

TEST(Tangents, ConstructionRatioIsContinuousInTheObstacleSize)
{
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> height(-300, 300);
    std::uniform_real_distribution<double> size(0, 100);
    std::uniform_real_distribution<double> radius(5, 100);
    std::uniform_real_distribution<double> centre(-30, 30);
    for (int i = 0; i < 3000; ++i) {
        const double cx = centre(random), r = radius(random);
        if (cx + r >= 100)
            continue;
        const double cy = height(random) / 3, py = height(random), h = size(random);
        const double a = kataskevi(cx, cy, r, 200, py, 100, h).logos;
        const double b = kataskevi(cx, cy, r, 200, py, 100, h + 1e-7).logos;
        // dφ/dh is at most 1/(px − xo) = 0.01 per unit, divided by θ ≥ 0.02.
        EXPECT_NEAR(a, b, 1e-6) << cx << ' ' << cy << ' ' << r << ' ' << py << ' ' << h;
        EXPECT_GE(a, b - 1e-12); // a larger obstacle never lets more light through
    }
}

TEST(Tangents, ConstructionWithoutTangentReportsOnce)
{
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py;
        double logos;
    };
    const Row rows[] = {
        {"P inside the source, centre on the obstacle's span", 0, 0, 50, 10, 10, 0},
        {"P on the circle", 0, 0, 50, 30, 40, 0},
        {"P straight above the centre", 0, 0, 50, 0, 200, 0},
        {"no radius", 0, 0, 0, 200, 0, 0},
        {"centre above the upper end", 0, 40, 50, 10, 40, 1},
        {"centre exactly at the upper end", 0, 30, 50, 10, 30, 1},
        {"centre exactly at the lower end", 0, -30, 50, 10, -30, 0},
        {"centre below the lower end", 0, -40, 50, 10, -40, 1},
    };
    for (const Row &row : rows) {
        RecordingScope recording;
        const stoixeiakataskevis k = kataskevi(row.cx, row.cy, row.r, row.px, row.py, 100, 30);
        ASSERT_EQ(recording.messages().size(), 1u) << row.name;
        EXPECT_EQ(recording.messages().front(), "NO solution at all");
        EXPECT_EQ(k.x1, row.cx) << row.name;
        EXPECT_EQ(k.y1, row.cy) << row.name;
        EXPECT_EQ(k.x2, row.cx) << row.name;
        EXPECT_EQ(k.y2, row.cy) << row.name;
        EXPECT_EQ(k.yempodio1, row.cy) << row.name;
        EXPECT_EQ(k.yempodio2, row.cy) << row.name;
        EXPECT_EQ(k.logos, row.logos) << row.name;
    }
}

TEST(Tangents, ConstructionDegenerateConfigurationsAreFinite)
{
    struct Row
    {
        const char *name;
        double cx, cy, r, px, py, xo, h;
        double logos;
    };
    const Row rows[] = {
        {"P on the obstacle", 0, 0, 50, 100, 0, 100, 30, 0},
        {"P on the obstacle's line above it", 0, 0, 50, 100, 50, 100, 30, 1},
        {"P on the obstacle's line below it", 0, 0, 50, 100, -50, 100, 30, 1},
        {"vertical tangent, P above right", 0, 0, 50, 50, 80, 100, 30, -1},
        {"vertical tangent, P below left", 0, 0, 50, -50, -80, 100, 30, -1},
        {"vertical tangent on the obstacle's line", 0, 0, 50, 50, 80, 50, 30, -1},
        {"P left of the obstacle", 0, 0, 50, 70, 60, 100, 30, -1},
        {"negative half-height", 0, 0, 50, 200, 0, 100, -30, -1},
    };
    RecordingScope recording;
    for (const Row &row : rows) {
        const stoixeiakataskevis k
            = kataskevi(row.cx, row.cy, row.r, row.px, row.py, row.xo, row.h);
        for (double v : {k.logos, k.x1, k.y1, k.x2, k.y2, k.yempodio1, k.yempodio2})
            EXPECT_TRUE(std::isfinite(v)) << row.name;
        EXPECT_GE(k.logos, 0) << row.name;
        EXPECT_LE(k.logos, 1) << row.name;
        if (row.logos >= 0) {
            EXPECT_EQ(k.logos, row.logos) << row.name;
        }
    }
    EXPECT_TRUE(recording.messages().empty());
}
