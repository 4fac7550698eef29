// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV of the scenes shown.
//
// Names in this file: none transliterated.
#include "datafiles.h"

#include "readout.h"

#include "kernel/profiletext.h"

#include <cmath>
#include <vector>

namespace handlers {

namespace {

// Builds the CSV text as the header followed by one row per height from `from` to `to`, both ends
// included. The row function receives the scene and the height, and returns that row's text.
template<class Scene, class Row>
std::string rows(const std::string &header, const Scene &scene, Row row, double from, double to,
                 double step)
{
    std::string text = header;
    // The row count is rounded from the span, and each height is computed as from + i·step rather
    // than summed step by step, so the last height is not lost to drift. For example, −40 to 40 in
    // steps of 0.5 gives count 160, which is 161 rows.
    const long long count = std::llround((to - from) / step);
    for (long long i = 0; i <= count; ++i)
        text += row(scene, from + static_cast<double>(i) * step);
    return text;
}

} // namespace

std::string cylindricalProfileCsv()
{
    const kernel::CylindricalScene scene = shownCylindricalScene();
    return rows(kernel::cylindricalHeader(scene.sources.size()), scene, kernel::cylindricalRow,
                -300, 300, 1);
}

std::string cylindricalZonesCsv()
{
    const std::vector<kernel::Zones> zones = kernel::cylindricalSceneZones(shownCylindricalScene());
    std::string text = kernel::zonesHeader();
    // Sources are numbered from 1 in the rows, so zones[0] is written as source 1.
    for (std::size_t k = 0; k < zones.size(); ++k)
        text += kernel::zonesRows(k + 1, zones[k]);
    return text;
}

std::string linearProfileCsv()
{
    return rows(kernel::linearHeader(), shownLinearScene(), kernel::linearRow, -40, 40, 0.5);
}

std::string linearZonesCsv()
{
    return kernel::zonesHeader()
        + kernel::zonesRows(1, kernel::linearSceneZones(shownLinearScene()));
}

} // namespace handlers
