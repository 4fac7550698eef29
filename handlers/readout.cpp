// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests.
//
// Names in this file (transliterated Greek): none defined; it shows the record of
// kernel::lightAt, whose measures kernel/pointlight.h glosses, and builds on
//   apotelesma     αποτέλεσμα      "result": the cylindrical-sources window
//   grafiki/eikona γραφική/εικόνα  the graph window and its picture box
//   diagrlinear                    the linear source's diagram window
#include "readout.h"

#include "cylindrical/scene_parts.h"
#include "kernel/pointlight.h"
#include "model/desktop.h"
#include "model/format.h"

#include <cmath>
#include <vector>

namespace handlers {

namespace {

using forms::FormId;
using model::translate;

// Short names for the kernel's screen and obstacle lines: readoutHeight measures the pointer
// against xs, and cylindricalReadout compares each source's right edge with xo.
constexpr double xs = kernel::kScreenX;
constexpr double xo = kernel::kObstacleX;

// The number as skiafoto-profile prints it, to its 12 digits, written as the user reads it.
std::string number(double value)
{
    return model::shownNumber(kernel::csvNumber(value));
}

// Two decimals, as the zones are written in words.
std::string twoDecimals(double value)
{
    return model::format(value, "0.00");
}

// The zones' names as the kernel writes them, for the translation.
[[maybe_unused]] constexpr const char *kZoneNames[] = {
    SKIAFOTO_TRANSLATE_NOOP("Readout", "full light"),
    SKIAFOTO_TRANSLATE_NOOP("Readout", "half-shadow"),
    SKIAFOTO_TRANSLATE_NOOP("Readout", "full shadow"),
};

std::string zoneWord(kernel::Zone zone)
{
    // The kernel's zone name is the source text of the translation in the "Readout" context, which
    // is why kZoneNames lists the same three names for the translation tools.
    return translate("Readout", kernel::zoneName(zone));
}

// The pointer's height rounded to hundredths, as a reader would type it to the command line.
double tidy(double y)
{
    // Adding 0.0 turns the −0.0 that rounding gives for a small negative height into +0.0: y =
    // −0.004 gives round(−0.4)/100 = −0.0, then 0; y = 12.346 gives 12.35.
    return std::round(y * 100) / 100 + 0.0;
}

// A pointer within this many pixels of a line rests on it.
constexpr double kReach = 4;


} // namespace

kernel::CylindricalScene shownCylindricalScene()
{
    const cylindrical::Scene s = cylindrical::shownScene();
    kernel::CylindricalScene scene;
    scene.r = s.R;
    scene.m = s.m;
    // The first source is always there; the second is added only when the shown scene's two is
    // set, so sources holds one or two centres.
    scene.sources = {{s.x, s.y}};
    if (s.two)
        scene.sources.push_back({s.x2, s.y2});
    return scene;
}

bool bandUsesHaitham()
{
    // Only a value of exactly 1 counts; cylindricalReadout then sums arcTimesDistance for the band
    // instead of arc.
    return forms::apotelesma().xaitham->value() == 1;
}

kernel::LinearScene shownLinearScene()
{
    const auto &f = forms::linearsource();
    kernel::LinearScene scene;
    // The screen's and obstacle's bars hold distances, negated here into places; the two size bars
    // are taken as they stand.
    scene.p = -f.thesiempodio->value();
    scene.L = f.diastasipigis->value();
    scene.s = -f.thesiothoni->value();
    scene.h = f.diastasiemp->value();
    return scene;
}

std::string zonesInWords(const kernel::Zones &zones)
{
    if (zones.empty())
        return translate("Readout", "no shadow: the obstacle hides nothing");
    std::vector<std::string> parts;
    std::string current;
    // This start value is never compared: on the first interval current is empty, so the else
    // branch sets both current and zone.
    kernel::Zone zone = kernel::Zone::FullLight;
    for (const kernel::ZoneInterval &z : zones) {
        std::string span;
        // An end at ±infinity means the zone runs off the screen: both ends infinite give "along
        // the whole screen", one gives "below" or "above" the finite end.
        if (std::isinf(z.from) && std::isinf(z.to))
            span = translate("Readout", "along the whole screen");
        else if (std::isinf(z.from))
            span = model::fill(translate("Readout", "below %1"), {twoDecimals(z.to)});
        else if (std::isinf(z.to))
            span = model::fill(translate("Readout", "above %1"), {twoDecimals(z.from)});
        else
            span = model::fill(translate("Readout", "from %1 to %2"),
                               {twoDecimals(z.from), twoDecimals(z.to)});
        // Only a full shadow of finite width gets its width: from −8.90 to 8.90 adds " (width
        // 17.80)".
        if (z.zone == kernel::Zone::FullShadow && std::isfinite(z.to - z.from))
            span += model::fill(translate("Readout", " (width %1)"), {twoDecimals(z.to - z.from)});
        // Consecutive intervals of the same zone share one clause, joined by " and "; a change of
        // zone closes the clause and opens the next with its zone's word.
        if (!current.empty() && z.zone == zone) {
            current += translate("Readout", " and ") + span;
        } else {
            if (!current.empty())
                parts.push_back(current);
            current = zoneWord(z.zone) + ' ' + span;
            zone = z.zone;
        }
    }
    parts.push_back(current);
    //: Between clauses.
    return model::joined(parts, translate("Readout", "; "));
}

std::string cylindricalReadout(const kernel::CylindricalScene &scene, bool haitham, double y)
{
    std::vector<std::string> lines;
    lines.push_back("y = " + number(y));
    // The zones are computed once for the whole scene and indexed by source, so each source's
    // light and its zone clause use the same intervals.
    const std::vector<kernel::Zones> zones = kernel::cylindricalSceneZones(scene);
    const bool two = scene.sources.size() == 2;
    double bandSum = 0;
    bool reachesObstacle = false;
    for (std::size_t k = 0; k < scene.sources.size(); ++k) {
        const kernel::SourceCentre &s = scene.sources[k];
        const kernel::PointLight light = kernel::lightAt(scene, k, y, zones[k]);
        const std::string name = two
            ? model::fill(translate("Readout", "Source %1"), {std::to_string(k + 1)})
            : translate("Readout", "Source");
        lines.push_back(name + ": " + zoneWord(light.zone));
        lines.push_back(translate("Readout", "  relative photometric light ")
                        + number(light.relative));
        lines.push_back(translate("Readout", "  light by the ratio of angles at the centre ")
                        + number(light.arc));
        lines.push_back(translate("Readout", "  Al Haytham's ratio φ/θ ") + number(light.ratio));
        // The band sums arcTimesDistance under Al Haytham's method, arc otherwise; the sum is
        // halved only with two sources: arcs 0.4 and 0.8 give 0.6.
        bandSum += haitham ? light.arcTimesDistance : light.arc;
        lines.push_back("  " + zonesInWords(zones[k]));
        // A source reaches the obstacle's line when its right edge, centre plus radius, is at or
        // past xo; one such source adds the closing note.
        reachesObstacle = reachesObstacle || s.cx + scene.r >= xo;
    }
    if (two)
        lines.push_back(translate("Readout", "Mean of the two sources, as the band shows it: ")
                        + number(bandSum / 2));
    if (reachesObstacle)
        lines.push_back(translate("Readout",
                                  "A source reaches the obstacle's line: the measures here "
                                  "assume that the obstacle stands between the whole source "
                                  "and the screen."));
    return model::joined(lines, "\n");
}

std::string linearReadout(const kernel::LinearScene &scene, double y)
{
    const kernel::LinearPointLight light = kernel::lightAt(scene, y);
    std::vector<std::string> lines;
    lines.push_back("y = " + number(y));
    lines.push_back(translate("Readout", "Fraction of the source seen ") + number(light.fraction));
    lines.push_back(translate("Readout", "Zone: ") + zoneWord(light.zone));
    lines.push_back(zonesInWords(kernel::linearSceneZones(scene)));
    return model::joined(lines, "\n");
}

std::optional<double> readoutHeight(FormId id, const model::Surface &surface, model::PointF pos)
{
    // The pointer must lie within the surface's pixels, the frame's scales must be non-zero and
    // the converted point finite; each failure gives no readout.
    const model::Size size = surface.pixelSize();
    if (!(pos.x >= 0 && pos.y >= 0 && pos.x < size.width && pos.y < size.height))
        return std::nullopt;
    const model::UserFrame frame = surface.userFrame();
    if (frame.pixelsPerUnitX() == 0 || frame.pixelsPerUnitY() == 0)
        return std::nullopt;
    const model::PointF p = frame.toUnits(pos);
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    // Four pixels in user units by the horizontal scale: at 2 pixels per unit the pointer reads
    // within 2 units of a line.
    const double reach = kReach / std::fabs(frame.pixelsPerUnitX());
    switch (id) {
    case FormId::apotelesma:
        // The screen line x = 200 and the band beside it, out to x = 350.
        if (&surface == &forms::apotelesma() && p.x >= xs - reach && p.x <= xs + 150
            && std::fabs(p.y) <= 300)
            return tidy(p.y);
        return std::nullopt;
    case FormId::grafiki:
        if (&surface == forms::grafiki().eikona)
            return tidy(p.y);
        return std::nullopt;
    case FormId::linearsource:
        // The linear window reads only within reach of the screen's place s, as the bars set it
        // now, and within 40 units of the axis.
        if (&surface == &forms::linearsource() && std::fabs(p.x - shownLinearScene().s) <= reach
            && std::fabs(p.y) <= 40)
            return tidy(p.y);
        return std::nullopt;
    case FormId::diagrlinear:
        if (&surface == &forms::diagrlinear() && std::fabs(p.y) <= 40)
            return tidy(p.y);
        return std::nullopt;
    case FormId::eisagogiki:
        return std::nullopt;
    }
    return std::nullopt;
}

std::string readoutAt(FormId id, const model::Surface &surface, model::PointF pos)
{
    const std::optional<double> y = readoutHeight(id, surface, pos);
    if (!y)
        return {};
    // The linear source's two windows read the linear scene; the others read the cylindrical scene
    // with the band's method.
    if (id == FormId::linearsource || id == FormId::diagrlinear)
        return linearReadout(shownLinearScene(), *y);
    return cylindricalReadout(shownCylindricalScene(), bandUsesHaitham(), *y);
}

} // namespace handlers
