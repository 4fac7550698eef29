// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV text of the light along a screen and of the shadow zones.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών    "ratio of angles": the visible fraction of the facing arc
//   kataskevi     κατασκευή       "construction": Al Haytham's ratio φ/θ at a screen point
//   grammiki      γραμμική        "linear": the light fraction of the linear source
#include "kernel/profiletext.h"

#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/photometry.h"
#include "kernel/tangents.h"

#include <cstdio>

namespace kernel {

std::string csvNumber(double value)
{
    char text[32];
    // + 0.0 turns −0 into 0.
    std::snprintf(text, sizeof text, "%.12g", value + 0.0);
    return text;
}

std::string cylindricalHeader(std::size_t sources)
{
    std::string text = "y";
    for (std::size_t i = 1; i <= sources; ++i) {
        const std::string n = std::to_string(i);
        text += ",photometric_" + n + ",relative_" + n + ",arc_" + n + ",ratio_" + n;
    }
    return text + (sources == 2 ? ",relative_mean,arc_mean\n" : "\n");
}

std::string cylindricalRow(const CylindricalScene &scene, double y)
{
    constexpr double xs = kScreenX;
    constexpr double xo = kObstacleX;
    std::string text = csvNumber(y);
    double relativeSum = 0;
    double arcSum = 0;
    for (const SourceCentre &s : scene.sources) {
        const double photometric = fotometriko(xs, y, s.cx, s.cy, scene.r, xo, scene.m);
        const double relative = relativePhotometric(xs, y, s.cx, s.cy, scene.r, xo, scene.m);
        const double arc = logosgonion(xs, y, s.cx, s.cy, scene.r, xo, scene.m);
        const double ratio = kataskevi(s.cx, s.cy, scene.r, xs, y, xo, scene.m).logos;
        relativeSum += relative;
        arcSum += arc;
        text += ',' + csvNumber(photometric) + ',' + csvNumber(relative) + ',' + csvNumber(arc)
            + ',' + csvNumber(ratio);
    }
    if (scene.sources.size() == 2)
        text += ',' + csvNumber(relativeSum / 2) + ',' + csvNumber(arcSum / 2);
    return text + '\n';
}

std::string linearHeader()
{
    return "y,fraction\n";
}

std::string linearRow(const LinearScene &scene, double y)
{
    return csvNumber(y) + ',' + csvNumber(grammiki(scene.s, y, scene.h, -scene.h, scene.p, scene.L))
        + '\n';
}

std::string zonesHeader()
{
    return "source,zone,from,to,width\n";
}

std::string zonesRows(std::size_t source, const Zones &zones)
{
    std::string text;
    for (const ZoneInterval &z : zones)
        text += std::to_string(source) + ',' + zoneName(z.zone) + ',' + csvNumber(z.from) + ','
            + csvNumber(z.to) + ',' + csvNumber(z.to - z.from) + '\n';
    return text;
}

std::vector<Zones> cylindricalSceneZones(const CylindricalScene &scene)
{
    std::vector<Zones> zones;
    for (const SourceCentre &s : scene.sources)
        zones.push_back(cylindricalZones(s.cx, s.cy, scene.r, kObstacleX, scene.m,
                                         kScreenX));
    return zones;
}

Zones linearSceneZones(const LinearScene &scene)
{
    return linearZones(scene.s, scene.h, -scene.h, scene.p, scene.L);
}

} // namespace kernel
