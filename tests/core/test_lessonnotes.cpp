// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons as the user meets them: every sentence of each lesson's title and note is true of
// its scene as the windows show it once the lesson is opened, each claim checked as it is worded
// (a table that quotes the phrase and checks the band, the graph, the readout, the lines or the
// zones; no word of a text but "and", "so" and "but" is left out of the table); the Greek texts
// keep the English sentences and numbers; the texts come in the program's language; a lesson
// saved at once is its own file byte for byte; and a saved scene keeps the title and note it was
// opened with only while it is still that scene.
//
// Names in this file (transliterated Greek):
//   apotelesma    αποτέλεσμα     "result": the cylindrical-sources window, with its band
//   eikona        εικόνα         "picture": the graph's picture box
//   linearsource, diagrlinear    the linear source's window and its diagram
//   aktina, xkentro, megethos    the bars of the radius R, the centre's X and the obstacle's size
//   xaitham, xromata, epimerous  the check boxes "Al Haytham's method" and "colored", the option
//                                PARTIAL; Command4 is CALCULATIONS
//   kataskevi     κατασκευή      "construction": Al Haytham's ratio φ/θ at a screen point
//   logosgonion   λόγος γωνιών   "ratio of angles": the light by the ratio of angles at the centre
//   grammiki      γραμμική       "linear": the fraction of the linear source seen
//   simeiaepafis  σημεία επαφής  the points of contact of the tangents from a point
#include "fixture.h"

#include "cylindrical/scene_parts.h"
#include "handlers/history.h"
#include "handlers/lessons.h"
#include "handlers/readout.h"
#include "handlers/scenefile.h"
#include "handlers/scenes.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/numeric.h"
#include "kernel/places.h"
#include "kernel/tangents.h"
#include "kernel/zones.h"
#include "model/colour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace handlers;
using coretest::CoreTest;
using kernel::Zone;
using model::DrawOp;

// The screen's and the obstacle's x positions; every check below reads the screen line at x = xs
// and the obstacle's ends at x = xo.
constexpr double xs = kernel::kScreenX;
constexpr double xo = kernel::kObstacleX;

// ---- What the windows show ----

// The operations a surface shows now: those since it was last cleared.
std::vector<DrawOp> shownOps(const model::Surface &s)
{
    const std::vector<DrawOp> &ops = s.ops();
    auto from = ops.end();
    // Walks back from the end and stops just after the last Cls, so only what was drawn since the
    // last clear is kept; a surface never cleared gives all of its operations.
    while (from != ops.begin() && std::prev(from)->kind != DrawOp::Cls)
        --from;
    return {from, ops.end()};
}

double ky()
{
    // The vertical stretch of the result window; screenEnd and the grey count in lesson 1 scale
    // the frame's half height by it to get scene units.
    return cylindrical::stretchOf(forms::apotelesma()).ky;
}

// The screen line as the window shows it: drawn from −300 to 300, within the window's frame.
double screenEnd()
{
    // For example, a frame half height times ky of 250 would stop the checks at ±250 instead of
    // ±300.
    return std::min(300.0, cylindrical::kFrameHalf * ky());
}

// One slab of the band: the height of its sample (the slab reaches up from it to the sample
// before) and its colour.
struct Slab
{
    // The sample's height; the slab's box spans from here up to the previous sample's height.
    double y;
    model::Colour colour;
};

// The band as it stands: the slabs of the second pass (from x = 275 or 277 to 350), which lie
// over the first pass's and beside the cleared strip.
std::vector<Slab> band()
{
    std::vector<Slab> slabs;
    // Keeps only filled boxes whose right edge is at xs + 150 and whose left edge is at xs + 75 or
    // beyond; boxes with y1 equal to y2 have no height and are skipped, which drops the first
    // sample.
    for (const DrawOp &op : shownOps(forms::apotelesma()))
        if (op.kind == DrawOp::Box && op.filled && op.x2 == xs + 150 && op.x1 >= xs + 75
            && op.y1 != op.y2)
            slabs.push_back({op.y1, op.fillColour});
    return slabs;
}

bool black(model::Colour c)
{
    // Only pure black counts, so a slab with one unit of light in any channel is not black.
    return c == model::RGB(0, 0, 0);
}

// A band colour from a light value, as the band makes it.
int component(double value)
{
    // Floors 255 times the value and clamps it to 0..255; for example, 0.72 gives floor(183.6) =
    // 183, and 1.2 gives 255.
    return std::clamp(int(std::floor(255 * value)), 0, 255);
}

struct Point
{
    double x, y;
};

// The graph's points in one colour, top first.
std::vector<Point> curve(model::Colour colour)
{
    std::vector<Point> points;
    // Only single points of exactly the asked colour count, in the order they were drawn.
    for (const DrawOp &op : shownOps(*forms::grafiki().eikona))
        if (op.kind == DrawOp::PSet && op.colour == colour)
            points.push_back({op.x1, op.y1});
    return points;
}

Point nearest(const std::vector<Point> &points, double y)
{
    // Starts from NaN: any comparison with NaN is false, so the negated test accepts the first
    // point; after that a point replaces the best only if it is strictly nearer, so on a tie the
    // earlier point stays. An empty list gives {NaN, NaN}.
    Point best {NAN, NAN};
    for (const Point &p : points)
        if (!(std::fabs(p.y - y) >= std::fabs(best.y - y)))
            best = p;
    return best;
}

// kSecondBlue is the second source's curve when PARTIAL is chosen.
const model::Colour kBlue = model::RGB(0, 0, 255), kWhite = model::RGB(255, 255, 255),
                    kYellow = model::RGB(255, 255, 0), kSecondBlue = model::RGB(25, 200, 180);

// The value the readout gives after `label` for the pointer resting on the screen line at y.
std::optional<double> readout(double y, const std::string &label)
{
    auto &a = forms::apotelesma();
    // Asks for the readout text as if the pointer rested on the pixel of (xs, y) in the result
    // window.
    const std::string text = readoutAt(forms::FormId::apotelesma, a, a.toPixels(xs, y));
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    // Parses the number right after the label; std::stod skips leading spaces and throws if no
    // number follows. A missing label gives nullopt, so callers fail rather than read a wrong
    // field.
    return std::stod(text.substr(at + label.size()));
}

bool rounds(std::optional<double> value, double to)
{
    // Rounds to two decimals and compares exactly: 0.514 gives round(51.4) = 51 and 51/100, the
    // same double as the literal 0.51. A missing value is false.
    return value && std::round(*value * 100) / 100 == to;
}

kernel::CylindricalScene scene()
{
    return shownCylindricalScene();
}

std::vector<kernel::Zones> zones()
{
    // One Zones per source, in the scene's source order, so zones()[0] belongs to the first
    // source.
    return kernel::cylindricalSceneZones(scene());
}

std::vector<kernel::ZoneInterval> of(const kernel::Zones &z, Zone zone)
{
    // Keeps the intervals of the one zone in the order z lists them.
    std::vector<kernel::ZoneInterval> found;
    for (const kernel::ZoneInterval &i : z)
        if (i.zone == zone)
            found.push_back(i);
    return found;
}

double width(const kernel::Zones &z, Zone zone)
{
    // Adds the lengths of every interval of the zone; for example, half-shadow strips [−12, −10]
    // and [10, 12] give 4.
    double w = 0;
    for (const kernel::ZoneInterval &i : of(z, zone))
        w += i.to - i.from;
    return w;
}

// How far from the middle the half-shadow reaches: its farthest end.
double reach(const kernel::Zones &z)
{
    // The largest absolute end of any half-shadow interval, or 0 if there is none; strips [−40,
    // −20] and [20, 35] give 40.
    double r = 0;
    for (const kernel::ZoneInterval &i : of(z, Zone::HalfShadow))
        r = std::max({r, std::fabs(i.from), std::fabs(i.to)});
    return r;
}

// The angle the source fills seen from a point.
double angleFrom(double x, double y, const kernel::SourceCentre &c, double r)
{
    // The sine of half the angle is the radius over the distance to the centre; with r = 10 and a
    // distance of 20, asin(0.5) = π/6, so the angle is π/3. The point must lie outside the circle,
    // with r no more than the distance.
    return 2 * std::asin(r / kernel::apostasi(x, y, c.cx, c.cy));
}

int barEnd(const char *field, bool highest)
{
    // Looks the bar up by name in barFields; an unknown name records a non-fatal failure and
    // returns 0.
    for (const BarField &f : barFields())
        if (std::string(f.name) == field)
            return highest ? f.highest : f.lowest;
    ADD_FAILURE() << "no bar " << field;
    return 0;
}

// Presses CALCULATIONS, as the notes ask after a bar has moved.
void calculations()
{
    // The checks that move a bar press this before they read the zones or the band again.
    forms::apotelesma().Command4->press();
}

// ---- Lesson 1: a nearly point-like source ----

void smallestSource()
{
    // The R bar must stand exactly at its lowest end.
    EXPECT_EQ(forms::apotelesma().aktina->value(), barEnd("aktina", false));
}

void nearlyAPoint()
{
    smallestSource();
    const kernel::CylindricalScene s = scene();
    // The diameter must be at most a tenth of the distance from the source's centre to the
    // obstacle.
    EXPECT_LE(2 * s.r, 0.1 * (xo - s.sources[0].cx)) << "small beside its distance";
}

void darkFullShadowBehindTheObstacle()
{
    // One full-shadow interval that covers the obstacle from −m to m; every slab whose sample lies
    // strictly inside it must be black, and more than 50 must do so.
    const kernel::Zones z = zones()[0];
    const auto full = of(z, Zone::FullShadow);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_LE(full[0].from, -scene().m);
    EXPECT_GE(full[0].to, scene().m);
    int dark = 0;
    for (const Slab &s : band())
        if (s.y > full[0].from && s.y < full[0].to) {
            EXPECT_TRUE(black(s.colour)) << s.y;
            ++dark;
        }
    EXPECT_GT(dark, 50);
}

void thinHalfShadowAround()
{
    // The two half-shadow strips must share their inner ends exactly with the full shadow's ends,
    // and each must be narrower than a fifth of the full shadow.
    const kernel::Zones z = zones()[0];
    const auto full = of(z, Zone::FullShadow);
    const auto half = of(z, Zone::HalfShadow);
    ASSERT_EQ(full.size(), 1u);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0].to, full[0].from) << "below it";
    EXPECT_EQ(half[1].from, full[0].to) << "above it";
    for (const kernel::ZoneInterval &h : half)
        EXPECT_LT(h.to - h.from, 0.2 * (full[0].to - full[0].from)) << "a thin strip";
    // In the band, the strip is where black turns into light: just beyond it the band is light.
    int light = 0;
    // Takes full-light slabs within 20 beyond the upper strip's outer end, on either side of the
    // middle through |y|; each needs red above 200, and there must be more than 20.
    for (const Slab &s : band())
        if (kernel::zoneAt(z, s.y) == Zone::FullLight && std::fabs(s.y) < half[1].to + 20) {
            EXPECT_GT(model::red(s.colour), 200) << s.y;
            ++light;
        }
    EXPECT_GT(light, 20);
}

void largerSourceWiderHalfShadow()
{
    // Records the half-shadow's width, moves R one step up and recalculates; the source must have
    // grown and the strip widened.
    const double before = width(zones()[0], Zone::HalfShadow);
    const int r = forms::apotelesma().aktina->value();
    forms::apotelesma().aktina->arrow(1);
    calculations();
    EXPECT_GT(forms::apotelesma().aktina->value(), r);
    const kernel::Zones z = zones()[0];
    EXPECT_GT(width(z, Zone::HalfShadow), before);
    // The band is drawn again, grey across the wider strip.
    int grey = 0;
    for (const Slab &s : band())
        if (kernel::zoneAt(z, s.y) == Zone::HalfShadow) {
            EXPECT_FALSE(black(s.colour)) << s.y;
            ++grey;
        }
    // The divisor is one five-hundredth of the frame's half height in scene units; with 250 it is
    // 0.5, so an old width of 4 asks for more than 8 grey slabs.
    EXPECT_GT(grey, before / (cylindrical::kFrameHalf * ky() / 500));
}

// ---- Lesson 2: a source larger than the obstacle ----

void largerThanTheObstacle()
{
    // The radius against the obstacle's half size m.
    EXPECT_GT(scene().r, scene().m);
}

void muchLargerThanASmallObstacle()
{
    // The obstacle bar must be at its lowest end and the radius at least five times m.
    EXPECT_EQ(forms::apotelesma().megethos->value(), barEnd("megethos", false));
    EXPECT_GE(scene().r, 5 * scene().m);
}

// The solid shadow lines the window shows through the obstacle's ends: from a point of contact
// through (100, ±m) to the screen.
void solidLinesMeetBeforeTheScreen()
{
    // Half size of the obstacle; its ends are at (xo, ±m).
    const double m = scene().m;
    std::vector<DrawOp> through[2];
    // Takes solid lines (style 0) that end on the screen and start left of the obstacle, and
    // places each at the obstacle end through which its interpolated height at x = xo passes,
    // within 1e-6.
    for (const DrawOp &op : shownOps(forms::apotelesma()))
        if (op.kind == DrawOp::Line && op.style == 0 && op.x2 == xs && op.x1 < xo)
            for (int k = 0; k < 2; ++k) {
                const double e = k == 0 ? m : -m;
                const double at = op.y1 + (op.y2 - op.y1) * (xo - op.x1) / (op.x2 - op.x1);
                if (std::fabs(at - e) < 1e-6)
                    through[k].push_back(op);
            }
    // Exactly one such line must pass through each end, or the meeting point below would be
    // ambiguous.
    ASSERT_EQ(through[0].size(), 1u);
    ASSERT_EQ(through[1].size(), 1u);
    const DrawOp &u = through[0][0], &w = through[1][0];
    const double su = (u.y2 - u.y1) / (u.x2 - u.x1), sw = (w.y2 - w.y1) / (w.x2 - w.x1);
    // For example, m = 10 with su = −0.1 and sw = 0.1 gives x = xo + 20/0.2 = xo + 100.
    const double x = xo + (2 * m) / (sw - su); // where m + su·(x − 100) = −m + sw·(x − 100)
    EXPECT_GT(x, xo);
    EXPECT_LT(x, xs) << "they meet before the screen";
}

void noPointHiddenFromTheWholeSource()
{
    // No full-shadow interval at all, and kataskevi's ratio above 0 at each whole-unit step along
    // the shown screen line, so every point sees some of the source.
    EXPECT_TRUE(of(zones()[0], Zone::FullShadow).empty());
    const kernel::CylindricalScene s = scene();
    for (double y = -screenEnd(); y <= screenEnd(); y += 1)
        EXPECT_GT(kernel::kataskevi(s.sources[0].cx, s.sources[0].cy, s.r, xs, y, xo, s.m).logos, 0)
            << y;
}

void bandHalfShadowAndLightNoFullShadow()
{
    // No slab may be black, and more than 50 slabs each must lie in half-shadow and in full light.
    const kernel::Zones z = zones()[0];
    int half = 0, light = 0;
    for (const Slab &s : band()) {
        EXPECT_FALSE(black(s.colour)) << s.y;
        half += kernel::zoneAt(z, s.y) == Zone::HalfShadow;
        light += kernel::zoneAt(z, s.y) == Zone::FullLight;
    }
    EXPECT_GT(half, 50);
    EXPECT_GT(light, 50);
}

// ---- Lesson 3: the source near the obstacle ----

kernel::Zones startZones()
{
    // A default SceneState serves as the start scene; its zones come straight from the kernel
    // rather than from the windows.
    const SceneState start;
    return kernel::cylindricalZones(start.xkentro, start.ykentro, start.aktina, xo, start.megethos,
                                    xs);
}

void movedTowardsTheObstacle()
{
    // The obstacle lies at larger x than the source, so a larger centre x is nearer to it.
    EXPECT_GT(scene().sources[0].cx, SceneState().xkentro);
}

void asNearAsTheXBarAllows()
{
    // The bar's value is the centre's x; it must be at the bar's highest end, and the source's
    // right edge x + r must still stop short of the obstacle.
    const int x = forms::apotelesma().xkentro->value();
    EXPECT_EQ(x, barEnd("xkentro", true)) << "the end nearer the obstacle";
    EXPECT_LT(x + scene().r, xo);
}

void halfShadowReachesMuchFurther()
{
    // The reach must be at least 1.5 times the start scene's; the band is then checked for
    // non-black half-shadow slabs out to the same reach.
    EXPECT_GE(reach(zones()[0]), 1.5 * reach(startZones()));
    // The band shows it: grey, neither black nor full light, out to that reach.
    const kernel::Zones z = zones()[0];
    double greyTo = 0;
    for (const Slab &s : band())
        if (kernel::zoneAt(z, s.y) == Zone::HalfShadow && !black(s.colour))
            greyTo = std::max(greyTo, std::fabs(s.y));
    EXPECT_GE(greyTo, 1.5 * reach(startZones()));
}

void widerAngleFromEachEnd()
{
    // Compares, from each end (xo, ±m), the angle of the present source with the angle of the
    // start scene's centre and radius.
    const kernel::CylindricalScene s = scene();
    const SceneState start;
    const kernel::SourceCentre startCentre {double(start.xkentro), double(start.ykentro)};
    for (const double e : {s.m, -s.m})
        EXPECT_GT(angleFrom(xo, e, s.sources[0], s.r), angleFrom(xo, e, startCentre, start.aktina))
            << e;
}

void backAgainItShrinks()
{
    // Records the reach, steps X once and recalculates; the value must fall, the reach shrink, and
    // the band still be drawn.
    const double before = reach(zones()[0]);
    auto &x = *forms::apotelesma().xkentro;
    const int was = x.value();
    x.arrow(1); // its bar runs from 30 down to −30
    calculations();
    EXPECT_LT(x.value(), was) << "moved back";
    EXPECT_LT(reach(zones()[0]), before);
    EXPECT_FALSE(band().empty());
}

// ---- Lesson 4: two touching sources ----

void twoEqualSourcesTouch()
{
    // The centres share x and lie exactly 2r apart in y, so the two circles touch; both are exact
    // double comparisons.
    const kernel::CylindricalScene s = scene();
    ASSERT_EQ(s.sources.size(), 2u);
    EXPECT_EQ(s.sources[0].cx, s.sources[1].cx) << "one above the other";
    EXPECT_EQ(std::fabs(s.sources[0].cy - s.sources[1].cy), 2 * s.r) << "they touch";
}

void eachItsOwnFullShadowAwayFromIt()
{
    const kernel::CylindricalScene s = scene();
    ASSERT_EQ(s.sources.size(), 2u);
    const std::vector<kernel::Zones> z = zones();
    // The upper source is the one whose centre has the larger y; the other index is the lower.
    const std::size_t upper = s.sources[0].cy > s.sources[1].cy ? 0 : 1, lower = 1 - upper;
    const auto upperFull = of(z[upper], Zone::FullShadow),
               lowerFull = of(z[lower], Zone::FullShadow);
    // Each source has one full shadow, lying wholly on the far side of y = 0; each must also lie
    // within the shown screen and be wider than 10.
    ASSERT_EQ(upperFull.size(), 1u);
    ASSERT_EQ(lowerFull.size(), 1u);
    EXPECT_LT(upperFull[0].to, 0) << "the upper source's below the middle";
    EXPECT_GT(lowerFull[0].from, 0) << "the lower source's above it";
    for (const kernel::ZoneInterval &f : {upperFull[0], lowerFull[0]}) {
        EXPECT_GT(f.from, -screenEnd()) << "on the screen";
        EXPECT_LT(f.to, screenEnd());
        EXPECT_GT(f.to - f.from, 10) << "wide enough to see";
    }
}

void halfShadowsOverlapInTheMiddle()
{
    const std::vector<kernel::Zones> z = zones();
    ASSERT_EQ(z.size(), 2u);
    // At y = −10, 0 and 10, both sources' zones must be half-shadow, and the readout at the middle
    // must name each.
    for (const double y : {-10.0, 0.0, 10.0}) {
        EXPECT_EQ(kernel::zoneAt(z[0], y), Zone::HalfShadow) << y;
        EXPECT_EQ(kernel::zoneAt(z[1], y), Zone::HalfShadow) << y;
    }
    // The readout in the middle says so for each source.
    auto &a = forms::apotelesma();
    const std::string text = readoutAt(forms::FormId::apotelesma, a, a.toPixels(xs, 0));
    EXPECT_NE(text.find("Source 1: half-shadow"), std::string::npos) << text;
    EXPECT_NE(text.find("Source 2: half-shadow"), std::string::npos) << text;
}

void bandInTheMiddleLitByPartsOfBoth()
{
    const kernel::CylindricalScene s = scene();
    for (const kernel::SourceCentre &c : s.sources) {
        // Each source must be seen by more than a tenth and less than nine tenths at the screen's
        // middle.
        const double seen = kernel::kataskevi(c.cx, c.cy, s.r, xs, 0, xo, s.m).logos;
        EXPECT_GT(seen, 0.1) << "a part of each";
        EXPECT_LT(seen, 0.9);
    }
    bool found = false;
    for (const Slab &slab : band())
        if (std::fabs(slab.y) < 1) {
            found = true;
            // Every slab within 1 of the middle must be the grey of the mean of the two sources'
            // angle ratios, through component, and be lighter than black; at least one such slab
            // must exist.
            const int c = component(
                (kernel::logosgonion(xs, slab.y, s.sources[0].cx, s.sources[0].cy, s.r, xo, s.m)
                 + kernel::logosgonion(xs, slab.y, s.sources[1].cx, s.sources[1].cy, s.r, xo, s.m))
                / 2);
            EXPECT_EQ(slab.colour, model::RGB(c, c, c));
            EXPECT_GT(c, 0);
        }
    EXPECT_TRUE(found);
}

void nowhereHiddenFromBothNowhereBlack()
{
    const std::vector<kernel::Zones> z = zones();
    ASSERT_EQ(z.size(), 2u);
    const std::vector<Slab> slabs = band();
    // More than 900 slabs; none may lie in both sources' full shadows at once, and none may be
    // black.
    EXPECT_GT(slabs.size(), 900u);
    for (const Slab &s : slabs) {
        EXPECT_FALSE(kernel::zoneAt(z[0], s.y) == Zone::FullShadow
                     && kernel::zoneAt(z[1], s.y) == Zone::FullShadow)
            << s.y;
        EXPECT_FALSE(black(s.colour)) << s.y;
    }
}

void partialShowsEachSourcesCurve()
{
    // Chooses PARTIAL first; the first source's curve is blue and the second's kSecondBlue, with
    // equal counts above 900.
    forms::apotelesma().epimerous->choose();
    const kernel::CylindricalScene s = scene();
    ASSERT_EQ(s.sources.size(), 2u);
    const std::vector<Point> first = curve(kBlue), second = curve(kSecondBlue);
    EXPECT_GT(first.size(), 900u);
    EXPECT_EQ(first.size(), second.size());
    // EXPECT_DOUBLE_EQ allows four units in the last place, so each point's x must equal the
    // source's relative photometric light at that height to within rounding.
    for (const Point &p : first)
        EXPECT_DOUBLE_EQ(
            p.x,
            kernel::relativePhotometric(xs, p.y, s.sources[0].cx, s.sources[0].cy, s.r, xo, s.m));
    for (const Point &p : second)
        EXPECT_DOUBLE_EQ(
            p.x,
            kernel::relativePhotometric(xs, p.y, s.sources[1].cx, s.sources[1].cy, s.r, xo, s.m));
}

// ---- Lesson 5: coloured shadows ----

// The band's colour where the zones of the two sources are the ones asked for; every such slab
// must pass `is`, and there must be some.
template<typename Is> void bandWhere(Zone first, Zone second, Is is)
{
    // Needs exactly two sources; a slab counts when its height lies in the first source's `first`
    // zone and the second's `second` zone, and more than 20 must count.
    const std::vector<kernel::Zones> z = zones();
    ASSERT_EQ(z.size(), 2u);
    int found = 0;
    for (const Slab &s : band())
        if (kernel::zoneAt(z[0], s.y) == first && kernel::zoneAt(z[1], s.y) == second) {
            ++found;
            EXPECT_TRUE(is(s.colour)) << s.y << ": " << model::red(s.colour) << ", "
                                      << model::green(s.colour) << ", " << model::blue(s.colour);
        }
    EXPECT_GT(found, 20);
}

void redAndGreenSources()
{
    // Both the two-sources and coloured boxes must be checked, and the window must show a filled
    // pure red circle at the first source's centre and a filled pure green one at the second's.
    const auto &a = forms::apotelesma();
    EXPECT_EQ(a.piges2->value(), 1);
    EXPECT_EQ(a.xromata->value(), 1);
    const kernel::CylindricalScene s = scene();
    ASSERT_EQ(s.sources.size(), 2u);
    bool red = false, green = false;
    for (const DrawOp &op : shownOps(forms::apotelesma()))
        if (op.kind == DrawOp::Circle && op.filled) {
            red = red
                || (op.fillColour == model::RGB(255, 0, 0) && op.x1 == s.sources[0].cx
                    && op.y1 == s.sources[0].cy);
            green = green
                || (op.fillColour == model::RGB(0, 255, 0) && op.x1 == s.sources[1].cx
                    && op.y1 == s.sources[1].cy);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

void redAboveGreenBelow()
{
    redAndGreenSources();
    const kernel::CylindricalScene s = scene();
    // The first, red source must stand higher than the second.
    EXPECT_GT(s.sources[0].cy, s.sources[1].cy) << "the red, the first, above";
}

void bandShowsEachSourceSeenInItsColour()
{
    // With Al Haytham's method checked, every slab's colour must be exactly red from the first
    // source's seen value and green from the second's, through component, with no blue.
    EXPECT_EQ(forms::apotelesma().xaitham->value(), 1);
    const kernel::CylindricalScene s = scene();
    const std::vector<Slab> slabs = band();
    EXPECT_GT(slabs.size(), 900u);
    for (const Slab &slab : slabs) {
        const auto seen = [&](const kernel::SourceCentre &c) {
            return component(kernel::ratioTimesDistanceRatio(xs, slab.y, c.cx, c.cy, s.r, xo, s.m));
        };
        EXPECT_EQ(slab.colour, model::RGB(seen(s.sources[0]), seen(s.sources[1]), 0)) << slab.y;
    }
}

// A full channel is 250 or more, and the other channels must be exactly 0; isGreen, isRed and
// isYellow apply the same rule.
bool isGreen(model::Colour c)
{
    return model::red(c) == 0 && model::green(c) >= 250 && model::blue(c) == 0;
}
bool isRed(model::Colour c)
{
    return model::red(c) >= 250 && model::green(c) == 0 && model::blue(c) == 0;
}
bool isYellow(model::Colour c)
{
    return model::red(c) >= 250 && model::green(c) >= 250 && model::blue(c) == 0;
}

void redHiddenBandGreen()
{
    bandWhere(Zone::FullShadow, Zone::FullLight, isGreen);
}
void greenHiddenBandRed()
{
    bandWhere(Zone::FullLight, Zone::FullShadow, isRed);
}
void neitherHiddenBandYellow()
{
    bandWhere(Zone::FullLight, Zone::FullLight, isYellow);
}

// True once any slab inside either source's full shadow has red different from green, so it is not
// a grey.
void aShadowWithAColour()
{
    const std::vector<kernel::Zones> z = zones();
    bool coloured = false;
    for (const Slab &s : band())
        for (const kernel::Zones &one : z)
            coloured = coloured
                || (kernel::zoneAt(one, s.y) == Zone::FullShadow
                    && model::red(s.colour) != model::green(s.colour));
    EXPECT_TRUE(coloured);
}

// ---- Lesson 6: Al Haytham's ratio and the photometric light ----

const std::string kRatio = "Al Haytham's ratio φ/θ ", kRelative = "relative photometric light ",
                  kAngles = "light by the ratio of angles at the centre ";

// Both values must be found at four heights: 0.1 inside each end of the shown screen line, the
// middle, and y = 100.
void bothInTheReadout()
{
    for (const double y : {-screenEnd() + 0.1, 0.0, 100.0, screenEnd() - 0.1}) {
        EXPECT_TRUE(readout(y, kRatio)) << y;
        EXPECT_TRUE(readout(y, kRelative)) << y;
    }
}

void largeSourceNearTheObstacle()
{
    // The radius must be at least 3m, and the gap from the source's right edge to the obstacle
    // must be positive and at most a tenth of the obstacle-to-screen distance.
    const kernel::CylindricalScene s = scene();
    EXPECT_GE(s.r, 3 * s.m) << "large";
    EXPECT_LE(xo - (s.sources[0].cx + s.r), 0.1 * (xs - xo)) << "near the obstacle";
    EXPECT_GT(xo, s.sources[0].cx + s.r);
}

void wholeScreenInHalfShadow()
{
    // The zones must be a single half-shadow interval that reaches past both ends of the shown
    // screen line.
    const kernel::Zones z = zones()[0];
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].zone, Zone::HalfShadow);
    EXPECT_LT(z[0].from, -screenEnd());
    EXPECT_GT(z[0].to, screenEnd());
}

void middleAbout051And067()
{
    EXPECT_TRUE(rounds(readout(0, kRatio), 0.51));
    EXPECT_TRUE(rounds(readout(0, kRelative), 0.67));
}

void endsAbout099And047()
{
    // Reads 0.1 inside each end so that the pointer stays on the shown line.
    for (const double y : {-screenEnd() + 0.1, screenEnd() - 0.1}) {
        EXPECT_TRUE(rounds(readout(y, kRatio), 0.99)) << y;
        EXPECT_TRUE(rounds(readout(y, kRelative), 0.47)) << y;
    }
}

void blueIsTheRelativePhotometricLight()
{
    const kernel::CylindricalScene s = scene();
    const kernel::SourceCentre c = s.sources[0];
    // Every blue point's x must equal the first source's relative photometric light at its height,
    // and there must be more than 900.
    const std::vector<Point> blue = curve(kBlue);
    EXPECT_GT(blue.size(), 900u);
    for (const Point &p : blue)
        EXPECT_DOUBLE_EQ(p.x, kernel::relativePhotometric(xs, p.y, c.cx, c.cy, s.r, xo, s.m));
}

void whiteIsTheRatioOfAnglesAbout072()
{
    const kernel::CylindricalScene s = scene();
    const kernel::SourceCentre c = s.sources[0];
    const std::vector<Point> white = curve(kWhite);
    EXPECT_GT(white.size(), 900u);
    // The white curve is the ratio of angles; the point nearest y = 0 must round to 0.72, and the
    // readout's own label must give the same value.
    for (const Point &p : white)
        EXPECT_DOUBLE_EQ(p.x, kernel::logosgonion(xs, p.y, c.cx, c.cy, s.r, xo, s.m));
    EXPECT_EQ(std::round(nearest(white, 0).x * 100) / 100, 0.72);
    EXPECT_TRUE(rounds(readout(0, kAngles), 0.72)) << "the readout's name for it";
}

void whiteAndBlueNearAlongTheWholeScreen()
{
    const std::vector<Point> white = curve(kWhite), blue = curve(kBlue);
    // The two curves must have the same count and be drawn at the same heights in the same order;
    // only points within the shown screen line must differ by 0.05 or less.
    ASSERT_EQ(white.size(), blue.size());
    ASSERT_GT(white.size(), 900u);
    for (std::size_t i = 0; i < white.size(); ++i) {
        ASSERT_EQ(white[i].y, blue[i].y);
        if (std::fabs(white[i].y) <= screenEnd()) {
            EXPECT_LE(std::fabs(white[i].x - blue[i].x), 0.05) << white[i].y;
        }
    }
}

void yellowIsTheWhiteRescaled()
{
    EXPECT_EQ(forms::apotelesma().xaitham->value(), 1);
    const kernel::SourceCentre c = scene().sources[0];
    const std::vector<Point> white = curve(kWhite), yellow = curve(kYellow);
    ASSERT_EQ(white.size(), yellow.size());
    ASSERT_GT(white.size(), 900u);
    for (std::size_t i = 0; i < white.size(); ++i) {
        ASSERT_EQ(white[i].y, yellow[i].y);
        // Each yellow point must be the white value at the same height passed through
        // timesDistanceRatio with the first source's centre.
        EXPECT_DOUBLE_EQ(yellow[i].x,
                         kernel::timesDistanceRatio(white[i].x, xs, white[i].y, c.cx, c.cy));
    }
}

void bandShowsTheYellowInGrey()
{
    const std::vector<Point> yellow = curve(kYellow);
    const std::vector<Slab> slabs = band();
    // One slab per yellow point except the first; each slab's height must match its nearest yellow
    // point exactly, and its grey must be component of that point's x.
    ASSERT_EQ(slabs.size(), yellow.size() - 1) << "every sample but the first, of no height";
    for (const Slab &s : slabs) {
        const Point p = nearest(yellow, s.y);
        ASSERT_EQ(p.y, s.y);
        const int c = component(p.x);
        EXPECT_EQ(s.colour, model::RGB(c, c, c)) << s.y;
    }
}

void yellowMeetsWhiteInTheMiddle()
{
    const std::vector<Point> white = curve(kWhite), yellow = curve(kYellow);
    // The two curves must agree within 1e-3 at the middle.
    EXPECT_NEAR(nearest(yellow, 0).x, nearest(white, 0).x, 1e-3);
    // And nowhere nearer than there.
    double closestAt = NAN, closest = INFINITY;
    // Finds the height where yellow and white come closest; it must lie within 1 of the source
    // centre's height.
    for (std::size_t i = 0; i < white.size() && i < yellow.size(); ++i)
        if (std::fabs(yellow[i].x - white[i].x) < closest) {
            closest = std::fabs(yellow[i].x - white[i].x);
            closestAt = white[i].y;
        }
    EXPECT_LT(std::fabs(closestAt - scene().sources[0].cy), 1);
}

void atTheEndsYellow093Blue047()
{
    const std::vector<Point> yellow = curve(kYellow), blue = curve(kBlue);
    for (const double y : {-screenEnd(), screenEnd()}) {
        // The points nearest each end must lie within 1 of it; yellow must round to 0.93 and blue
        // to 0.47, with yellow above its middle value and blue below its own.
        const Point ye = nearest(yellow, y), bl = nearest(blue, y);
        EXPECT_LT(std::fabs(ye.y - y), 1);
        EXPECT_EQ(std::round(ye.x * 100) / 100, 0.93) << y;
        EXPECT_EQ(std::round(bl.x * 100) / 100, 0.47) << y;
        EXPECT_GT(ye.x, nearest(yellow, 0).x) << "rises";
        EXPECT_LT(bl.x, nearest(blue, 0).x) << "falls";
    }
}

// ---- Lesson 7: the linear source ----

void linearSourceBelow()
{
    const auto &a = forms::apotelesma();
    const auto &l = forms::linearsource();
    // Positions are in twips; the linear source's top may overlap the result window's bottom by up
    // to 15.
    EXPECT_GE(l.topTw(), a.topTw() + a.heightTw() - 15);
}

void sourceObstacleAsLongScreenBehind()
{
    // The obstacle's half length equals the source's, and the screen's position s lies further
    // below 0 than the obstacle's p.
    const kernel::LinearScene s = shownLinearScene();
    EXPECT_EQ(s.h, s.L) << "as long as the source";
    EXPECT_LT(s.s, s.p) << "the screen behind the obstacle";
    EXPECT_LT(s.p, 0);
}

// The diagram's curve as drawn: each segment's upper end, a point of the curve.
std::vector<Point> diagram()
{
    std::vector<Point> points;
    // Keeps only segments exactly 0.5 high, taking each one's first end as a point of the curve.
    for (const DrawOp &op : shownOps(forms::diagrlinear()))
        if (op.kind == DrawOp::Line && op.y1 - op.y2 == 0.5)
            points.push_back({op.x1, op.y1});
    return points;
}

void diagramOnTheRightIsThePartSeen()
{
    const auto &l = forms::linearsource();
    const auto &d = forms::diagrlinear();
    // The diagram's left edge must be at or beyond the linear source window's right edge, give or
    // take 15 twips, and their tops must be within 15 of each other.
    EXPECT_GE(d.leftTw(), l.leftTw() + l.widthTw() - 15) << "on the right";
    EXPECT_LT(std::fabs(d.topTw() - l.topTw()), 15);
    const kernel::LinearScene s = shownLinearScene();
    const std::vector<Point> points = diagram();
    // Exactly 161 points, each exactly grammiki at its height, with the obstacle running from h to
    // −h.
    EXPECT_EQ(points.size(), 161u);
    for (const Point &p : points)
        EXPECT_EQ(p.x, kernel::grammiki(s.s, p.y, s.h, -s.h, s.p, s.L)) << p.y;
}

void noneInTheMiddle()
{
    // One full-shadow interval straddling 0; every diagram point within it, ends included, must be
    // exactly 0, and there must be more than 10.
    const kernel::Zones z = kernel::linearSceneZones(shownLinearScene());
    const auto full = of(z, Zone::FullShadow);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_LT(full[0].from, 0);
    EXPECT_GT(full[0].to, 0);
    int none = 0;
    for (const Point &p : diagram())
        if (p.y >= full[0].from && p.y <= full[0].to) {
            EXPECT_EQ(p.x, 0) << p.y;
            ++none;
        }
    EXPECT_GT(none, 10);
}

void allOfItTowardsTheEnds()
{
    // Each full-light point must be exactly 1 and lie more than 10 from the middle; there must be
    // more than 20, and the points nearest ±40 must be 1.
    const kernel::Zones z = kernel::linearSceneZones(shownLinearScene());
    int all = 0;
    for (const Point &p : diagram())
        if (kernel::zoneAt(z, p.y) == Zone::FullLight) {
            EXPECT_EQ(p.x, 1) << p.y;
            EXPECT_GT(std::fabs(p.y), 10) << "towards the ends";
            ++all;
        }
    EXPECT_GT(all, 20);
    EXPECT_EQ(nearest(diagram(), 40).x, 1);
    EXPECT_EQ(nearest(diagram(), -40).x, 1);
}

void aStraightRiseInTheHalfShadow()
{
    // Each half-shadow interval's inner end is the one nearer 0; a point must rise straight from 0
    // there to 1 at the outer end. For [10, 20], y = 15 gives 0.5; for [−20, −10], y = −15 gives
    // (−5)/(−10) = 0.5.
    const kernel::Zones z = kernel::linearSceneZones(shownLinearScene());
    const auto half = of(z, Zone::HalfShadow);
    ASSERT_EQ(half.size(), 2u);
    int rising = 0;
    for (const Point &p : diagram())
        for (const kernel::ZoneInterval &h : half)
            if (p.y > h.from && p.y < h.to) {
                // From 0 at the full shadow's side to 1 at the light's, in a straight line.
                const double inner = std::fabs(h.from) < std::fabs(h.to) ? h.from : h.to;
                const double outer = inner == h.from ? h.to : h.from;
                EXPECT_NEAR(p.x, (p.y - inner) / (outer - inner), 1e-12) << p.y;
                ++rising;
            }
    EXPECT_GT(rising, 20);
}

// ---- The table ----

enum class In { Title, Note };

// Ties one phrase of a lesson's text to the check that shows it true.
struct Claim
{
    const char *lesson; ///< the start of its file's name
    In in;
    const char *phrase; ///< quoted from the English text, exactly
    void (*check)(); ///< what the windows show that makes it true, the lesson just opened
};

// Each claim is checked on a freshly opened lesson, so checks that move bars leave later claims
// untouched. One check may back several phrases; every sentence needs at least one phrase, and
// only "and", "so" and "but" may remain outside them.
const Claim kClaims[] = {
    {"1-", In::Title, "A nearly point-like source", nearlyAPoint},
    {"1-", In::Title, "a sharp shadow", thinHalfShadowAround},
    {"1-", In::Note, "The source is as small as the R bar allows.", smallestSource},
    {"1-", In::Note,
     "Look at the band beside the screen: the full shadow behind the obstacle is dark",
     darkFullShadowBehindTheObstacle},
    {"1-", In::Note, "the half-shadow around it is a thin strip, so the shadow has a sharp edge",
     thinHalfShadowAround},
    {"1-", In::Note, "Make the source larger with R and press CALCULATIONS: the half-shadow widens",
     largerSourceWiderHalfShadow},

    {"2-", In::Title, "A source larger than the obstacle", largerThanTheObstacle},
    {"2-", In::Title, "the full shadow ends before the screen", solidLinesMeetBeforeTheScreen},
    {"2-", In::Note, "The source is much larger than the small obstacle.",
     muchLargerThanASmallObstacle},
    {"2-", In::Note,
     "The two solid lines through the obstacle's ends meet before they reach the screen",
     solidLinesMeetBeforeTheScreen},
    {"2-", In::Note, "no point of the screen is hidden from the whole source",
     noPointHiddenFromTheWholeSource},
    {"2-", In::Note, "the band shows half-shadow and light, but no full shadow",
     bandHalfShadowAndLightNoFullShadow},

    {"3-", In::Title, "A source moved towards the obstacle", movedTowardsTheObstacle},
    {"3-", In::Title, "the half-shadow grows", halfShadowReachesMuchFurther},
    {"3-", In::Note, "The source stands as near the obstacle as the X bar allows.",
     asNearAsTheXBarAllows},
    {"3-", In::Note,
     "Compare the band with the start scene: the half-shadow reaches much further along the "
     "screen",
     halfShadowReachesMuchFurther},
    {"3-", In::Note, "because from each end of the obstacle the source fills a wider angle",
     widerAngleFromEachEnd},
    {"3-", In::Note, "Move X back and press CALCULATIONS: the half-shadow shrinks",
     backAgainItShrinks},

    {"4-", In::Title, "Two touching sources", twoEqualSourcesTouch},
    {"4-", In::Title, "their overlapping half-shadows", halfShadowsOverlapInTheMiddle},
    {"4-", In::Note, "Two equal sources touch, one above the other.", twoEqualSourcesTouch},
    {"4-", In::Note,
     "Each has its own full shadow on the screen, on the side away from it: the upper source's "
     "below the middle, the lower source's above it.",
     eachItsOwnFullShadowAwayFromIt},
    {"4-", In::Note, "In the middle of the screen the two half-shadows overlap",
     halfShadowsOverlapInTheMiddle},
    {"4-", In::Note, "the band there is lit by parts of both sources",
     bandInTheMiddleLitByPartsOfBoth},
    {"4-", In::Note,
     "No point of the screen is hidden from both sources at once, so the band is nowhere black.",
     nowhereHiddenFromBothNowhereBlack},
    {"4-", In::Note, "With PARTIAL the graph shows each source's curve.",
     partialShowsEachSourcesCurve},

    {"5-", In::Title, "Red and green sources", redAndGreenSources},
    {"5-", In::Title, "coloured shadows", aShadowWithAColour},
    {"5-", In::Note, "A red source above and a green one below light the screen.",
     redAboveGreenBelow},
    {"5-", In::Note,
     "Al Haytham's method is checked, so the band shows, in each source's colour, how much of "
     "that source a point sees.",
     bandShowsEachSourceSeenInItsColour},
    {"5-", In::Note,
     "Where the obstacle hides the whole red source from a point and none of the green one, the "
     "band is green",
     redHiddenBandGreen},
    {"5-", In::Note, "where it hides the whole green source and none of the red, it is red",
     greenHiddenBandRed},
    {"5-", In::Note, "where it hides neither, red and green add up to yellow",
     neitherHiddenBandYellow},
    {"5-", In::Note, "A shadow can have a colour.", aShadowWithAColour},

    {"6-", In::Title, "Al Haytham's ratio compared with the photometric light", bothInTheReadout},
    {"6-", In::Note, "A large source near the obstacle", largeSourceNearTheObstacle},
    {"6-", In::Note, "the whole screen is in half-shadow", wholeScreenInHalfShadow},
    {"6-", In::Note,
     "Rest the pointer on the screen line to read, at each height, Al Haytham's ratio φ/θ beside "
     "the relative photometric light",
     bothInTheReadout},
    {"6-", In::Note, "in the middle of the screen they are about 0.51 and 0.67",
     middleAbout051And067},
    {"6-", In::Note, "at its ends about 0.99 and 0.47", endsAbout099And047},
    {"6-", In::Note, "The graph shows the relative photometric light in blue",
     blueIsTheRelativePhotometricLight},
    {"6-", In::Note,
     "in white, the light by the ratio of angles at the source's centre, about 0.72 in the middle",
     whiteIsTheRatioOfAnglesAbout072},
    {"6-", In::Note, "the white and the blue stay near each other along the whole screen",
     whiteAndBlueNearAlongTheWholeScreen},
    {"6-", In::Note,
     "Al Haytham's method is checked: the yellow curve is the white one rescaled by the distance",
     yellowIsTheWhiteRescaled},
    {"6-", In::Note, "the band shows it in grey", bandShowsTheYellowInGrey},
    {"6-", In::Note, "The yellow meets the white in the middle of the screen",
     yellowMeetsWhiteInTheMiddle},
    {"6-", In::Note, "at its ends it rises to about 0.93 while the blue falls to about 0.47",
     atTheEndsYellow093Blue047},

    {"7-", In::Title, "The linear source: the fraction of the source seen",
     diagramOnTheRightIsThePartSeen},
    {"7-", In::Note, "Look at the linear source below", linearSourceBelow},
    {"7-", In::Note, "a source, an obstacle as long as it, and the screen behind",
     sourceObstacleAsLongScreenBehind},
    {"7-", In::Note,
     "The diagram on the right is the part of the source each point of the screen sees",
     diagramOnTheRightIsThePartSeen},
    {"7-", In::Note, "none in the middle, where the obstacle hides all of it", noneInTheMiddle},
    {"7-", In::Note, "all of it towards the ends", allOfItTowardsTheEnds},
    {"7-", In::Note, "a straight rise between, in the half-shadow", aStraightRiseInTheHalfShadow},
};

// ---- Texts ----

// The sentences of a text: each ends with a full stop, an exclamation or a question mark and a
// space, or with the text (a decimal point has no space after it).
std::vector<std::string> sentences(const std::string &text)
{
    // Splits after '.', '!' or '?' followed by a space or by the text's end; the next sentence
    // starts past that space. "Look. It is 0.51 here." gives two sentences, since the decimal
    // point has no space after it. Unended text is kept as a last sentence, and an empty text
    // gives none.
    std::vector<std::string> found;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?')
            && (i + 1 == text.size() || text[i + 1] == ' ')) {
            found.push_back(text.substr(from, i + 1 - from));
            from = i + 2;
        }
    if (from < text.size())
        found.push_back(text.substr(from));
    return found;
}

// The numbers of a text in order, a decimal comma read as a point.
std::vector<std::string> numbers(const std::string &text)
{
    // Runs one place past the end, reading a space there, so a number at the very end is still
    // pushed.
    std::vector<std::string> found;
    std::string current;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        const bool digit = c >= '0' && c <= '9';
        // A point or comma joins a number only after a digit and before one; "0,51 and 3." gives
        // "0.51" and "3", since the final full stop has no digit after it.
        const bool point = (c == '.' || c == ',') && !current.empty() && i + 1 < text.size()
            && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (digit || point) {
            current += point ? '.' : c;
        } else if (!current.empty()) {
            found.push_back(current);
            current.clear();
        }
    }
    return found;
}

const std::map<std::string, std::string> &texts(const Lesson &l, In in)
{
    // Maps a language code such as "en" or "el" to that language's text.
    return in == In::Title ? l.file.title : l.file.note;
}

class LessonNotes : public coretest::ContinuedTest
{
protected:
    // The first lesson whose name starts with the prefix; the dash in "1-" keeps it from matching
    // a name that starts "10-".
    static std::optional<std::size_t> indexOf(const std::string &prefix)
    {
        const std::vector<Lesson> all = lessons();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].name.rfind(prefix, 0) == 0)
                return i;
        return std::nullopt;
    }
};

TEST_F(LessonNotes, EverySentenceIsTrueOfTheLessonAsTheWindowsShowIt)
{
    // Exactly seven lessons; an ASSERT inside the loop ends the whole test, not just the claim.
    const std::vector<Lesson> all = lessons();
    ASSERT_EQ(all.size(), 7u);
    for (const Claim &claim : kClaims) {
        SCOPED_TRACE(std::string(claim.lesson) + " \"" + claim.phrase + "\"");
        const std::optional<std::size_t> at = indexOf(claim.lesson);
        ASSERT_TRUE(at);
        // The phrase must occur in the English title or note; the lesson is then opened, and its
        // shown scene must equal its file's scene before the check runs.
        EXPECT_NE(texts(all[*at], claim.in).at("en").find(claim.phrase), std::string::npos)
            << "the text says it";
        ASSERT_TRUE(openLesson(*at));
        EXPECT_EQ(currentScene(), all[*at].file.scene);
        claim.check();
    }
    // No value that was not finite may have reached a surface during all the checks, counted
    // against the fixture's starting count.
    EXPECT_EQ(model::Surface::nonFiniteCount(), nonFiniteBefore);
}

TEST_F(LessonNotes, EverySentenceOfEveryLessonIsChecked)
{
    for (const Lesson &l : lessons())
        for (const In in : {In::Title, In::Note}) {
            const std::string english = texts(l, in).at("en");
            // A title is taken whole; a note is split into sentences, and each must contain a
            // phrase claimed for the same lesson and the same text.
            const std::vector<std::string> parts
                = in == In::Title ? std::vector<std::string> {english} : sentences(english);
            for (const std::string &sentence : parts) {
                const bool checked
                    = std::any_of(std::begin(kClaims), std::end(kClaims), [&](const Claim &c) {
                          return l.name.rfind(c.lesson, 0) == 0 && c.in == in
                              && sentence.find(c.phrase) != std::string::npos;
                      });
                EXPECT_TRUE(checked) << l.name << ": no claim checks \"" << sentence << "\"";
            }
            // Nothing but the words that join the claims is left unchecked.
            std::string rest = english;
            for (const Claim &c : kClaims)
                if (l.name.rfind(c.lesson, 0) == 0 && c.in == in) {
                    // Overwrites only the first occurrence of each phrase with '|' of the same
                    // length, so positions in the rest of the text do not move.
                    const std::size_t at = rest.find(c.phrase);
                    if (at != std::string::npos)
                        rest.replace(at, std::strlen(c.phrase),
                                     std::string(std::strlen(c.phrase), '|'));
                }
            std::string word;
            // A word is a run of letters, digits and apostrophes; the appended space ends the last
            // word. Every leftover word must be "and", "so" or "but".
            for (const char ch : rest + ' ') {
                if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '\'') {
                    word += ch;
                    continue;
                }
                EXPECT_TRUE(word.empty() || word == "and" || word == "so" || word == "but")
                    << l.name << ": \"" << word << "\" is in no claim";
                word.clear();
            }
        }
}

TEST_F(LessonNotes, TheGreekTextsKeepTheEnglishSentencesAndNumbers)
{
    for (const Lesson &l : lessons())
        for (const In in : {In::Title, In::Note}) {
            SCOPED_TRACE(l.name + (in == In::Title ? " title" : " note"));
            // Each Greek text must have as many sentences as the English, and the same numbers in
            // the same order, with decimal commas read as points.
            const std::string english = texts(l, in).at("en"), greek = texts(l, in).at("el");
            EXPECT_EQ(sentences(greek).size(), sentences(english).size()) << greek;
            EXPECT_EQ(numbers(greek), numbers(english));
            EXPECT_NE(greek.find("\xce"), std::string::npos) << "Greek letters";
        }
}

// The program's language as Greek: the code scene files name it by.
class Greek : public model::Translator
{
public:
    std::string translate(const char *context, const char *text) const override
    {
        // Turns only the "en" of the SceneFile context into "el"; every other text passes through
        // unchanged.
        return std::string(context) == "SceneFile" && std::string(text) == "en" ? "el" : text;
    }
};

TEST_F(LessonNotes, TheTitleAndNoteComeInTheProgramsLanguage)
{
    const Greek greek;
    for (const bool inGreek : {false, true}) {
        // A null translator is used for English, the Greek one for "el".
        model::setTranslator(inGreek ? &greek : nullptr);
        const std::string language = inGreek ? "el" : "en";
        // The list of lessons, as the desktop's dialog and the page show it.
        for (const Lesson &l : lessons()) {
            SCOPED_TRACE(l.name + " in " + language);
            // The lesson list's title and note must be the map entries for the program's language.
            EXPECT_EQ(inProgramLanguage(l.file.title), l.file.title.at(language));
            EXPECT_EQ(inProgramLanguage(l.file.note), l.file.note.at(language));
        }
        // What the user is told when a lesson's file is opened.
        for (const LessonFile &f : lessonFiles()) {
            SCOPED_TRACE(std::string(f.name) + " in " + language);
            const SceneFile file = readSceneFile(f.text).file;
            const Opening o = openSceneText(f.text, std::strlen(f.text));
            ASSERT_TRUE(o.error.empty()) << o.error;
            // Opening a file must report its title, a blank line, then its note, all in the
            // program's language.
            EXPECT_EQ(o.said, file.title.at(language) + "\n\n" + file.note.at(language));
        }
    }
}

TEST_F(LessonNotes, ALessonSavedAtOnceIsItsOwnFile)
{
    const std::vector<LessonFile> &files = lessonFiles();
    ASSERT_EQ(files.size(), lessons().size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].name);
        // Saving right after opening must give the lesson's file text byte for byte; an index one
        // past the last lesson must fail to open.
        ASSERT_TRUE(openLesson(i));
        EXPECT_EQ(sceneText(), files[i].text);
    }
    EXPECT_FALSE(openLesson(files.size()));
}

TEST_F(LessonNotes, TheTitleAndNoteAreSavedOnlyWithTheSceneTheyDescribe)
{
    // A saved text has texts if it holds either quoted key.
    const auto hasTexts = [](const std::string &text) {
        return text.find("\"title\"") != std::string::npos
            || text.find("\"note\"") != std::string::npos;
    };
    const std::size_t first = 0;
    ASSERT_TRUE(openLesson(first));
    const std::string lesson = lessonFiles()[first].text;
    EXPECT_EQ(sceneText(), lesson);

    auto &a = forms::apotelesma();
    // One step of the obstacle bar changes the scene; the saved text then holds neither key,
    // though it still reads back as the shown scene.
    a.megethos->arrow(1); // the obstacle changed: the note no longer fits
    const std::string changed = sceneText();
    EXPECT_FALSE(hasTexts(changed)) << changed;
    EXPECT_EQ(readSceneFile(changed).file.scene, currentScene());

    // Undo returns to the lesson's scene, and the full text comes back exactly; redo drops it
    // again.
    ASSERT_TRUE(history().undo()); // back to the lesson's scene: its texts again
    EXPECT_EQ(sceneText(), lesson);
    ASSERT_TRUE(history().redo());
    EXPECT_FALSE(hasTexts(sceneText()));

    // Any change counts, and so does a scene file's own title and note.
    SceneFile titled;
    titled.scene.aktina = 70;
    // A file with an empty language key for its title and note, round-tripped through writing and
    // opening.
    titled.title = {{"", "Big"}};
    titled.note = {{"", "A big source."}};
    const std::string file = writeSceneFile(titled);
    ASSERT_TRUE(openSceneText(file, file.size()).error.empty());
    EXPECT_EQ(sceneText(), file);
    // The unary plus turns each captureless lambda into a plain function pointer, so the three
    // share one type in the list; each change must drop the texts, and undo must restore the file
    // exactly.
    for (const auto change : {+[] { forms::apotelesma().xaitham->toggle(); },
                              +[] { forms::apotelesma().Command2->press(); }, // ZOOM
                              +[] {
                                  forms::linearsource().diastasipigis->arrow(1);
                              }}) {
        change();
        EXPECT_FALSE(hasTexts(sceneText()));
        ASSERT_TRUE(history().undo());
        EXPECT_EQ(sceneText(), file);
    }
    // The reset forgets them.
    resetScene();
    // After a reset the saved text has no title or note.
    EXPECT_FALSE(hasTexts(sceneText()));
}

} // namespace
