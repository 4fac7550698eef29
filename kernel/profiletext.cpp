// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV text of the light along a screen and of the shadow zones.
//
// Names in this file (transliterated Greek): none defined; every row is `lightAt`'s record,
// whose measures kernel/pointlight.h glosses.
#include "kernel/profiletext.h"

#include "kernel/pointlight.h"

#include <cstdio>

namespace kernel {

std::string csvNumber(double value)
{
    char text[32];
    // + 0.0 turns −0 into 0.
    std::snprintf(text, sizeof text, "%.12g", value + 0.0);
    return text;
}

// The column order per source, photometric, relative, arc and ratio, must match the order in which
// cylindricalRow appends its values; the two mean columns appear only when `sources` is exactly 2,
// as cylindricalRow decides from scene.sources.size().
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
    std::string text = csvNumber(y);
    double relativeSum = 0;
    double arcSum = 0;
    for (std::size_t k = 0; k < scene.sources.size(); ++k) {
        // The three-argument lightAt recomputes this source's zones at every height; the zone it
        // returns is not printed.
        const PointLight light = lightAt(scene, k, y);
        relativeSum += light.relative;
        arcSum += light.arc;
        text += ',' + csvNumber(light.photometric) + ',' + csvNumber(light.relative) + ','
            + csvNumber(light.arc) + ',' + csvNumber(light.ratio);
    }
    // The mean columns come only with exactly two sources: one source, or three, gives none, in
    // step with cylindricalHeader.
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
    return csvNumber(y) + ',' + csvNumber(lightAt(scene, y).fraction) + '\n';
}

std::string zonesHeader()
{
    return "source,zone,from,to,width\n";
}

// `source` is printed as given, so a caller counting sources from 0 must add 1; an unbounded end
// gives an infinite width, for example from −inf to 5 gives inf.
std::string zonesRows(std::size_t source, const Zones &zones)
{
    std::string text;
    for (const ZoneInterval &z : zones)
        text += std::to_string(source) + ',' + zoneName(z.zone) + ',' + csvNumber(z.from) + ','
            + csvNumber(z.to) + ',' + csvNumber(z.to - z.from) + '\n';
    return text;
}

// Entry k belongs to scene.sources[k], the index lightAt takes.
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
