// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV text of the light along a screen and of the shadow zones, row by row: what
// skiafoto-profile prints and what the program saves as data, so that both agree to the digit.
//
// Names in this file: none transliterated.
#pragma once

#include "kernel/places.h"
#include "kernel/zones.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kernel {

/// A circular source's centre, in user units.
struct SourceCentre
{
    double cx = 0;
    double cy = 0;
};

/// The cylindrical scene as the command line and the graph see it: sources of radius r (one
/// or two), the obstacle on x = 100 from −m to m, the screen on x = 200.
struct CylindricalScene
{
    double r = 50;
    std::vector<SourceCentre> sources {SourceCentre {}};
    double m = 30;
};

/// The linear scene: the screen on x = s, the obstacle on x = p from −h to h, the source on
/// x = 0 from −L to L.
struct LinearScene
{
    double s = -30;
    double p = -15;
    double h = 10;
    double L = 15;
};


/// A number as every column prints it: 12 significant digits, −0 as 0, "inf" and "-inf" for
/// the unbounded ends of a zone.
std::string csvNumber(double value);

/// "y,photometric_1,relative_1,arc_1,ratio_1" and so on for each source, with
/// ",relative_mean,arc_mean" for two; ends with a newline.
std::string cylindricalHeader(std::size_t sources);
/// The row at height y: y, then per source `lightAt`'s photometric, relative, arc and ratio,
/// then the means of relative and arc for two sources; ends with a newline.
std::string cylindricalRow(const CylindricalScene &scene, double y);

/// "y,fraction" and a newline.
std::string linearHeader();
/// y and `lightAt`'s fraction at y; ends with a newline.
std::string linearRow(const LinearScene &scene, double y);

/// "source,zone,from,to,width" and a newline.
std::string zonesHeader();
/// One row per interval of the source numbered `source` (from 1): its number, the zone's
/// name, the ends and the width (inf for an unbounded interval).
std::string zonesRows(std::size_t source, const Zones &zones);
/// The zones of each source of the cylindrical scene, in the sources' order.
std::vector<Zones> cylindricalSceneZones(const CylindricalScene &scene);
/// The zones of the linear scene.
Zones linearSceneZones(const LinearScene &scene);

} // namespace kernel
