// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests: the light values and the shadow zones at the height under
// the pointer, on the screen line and band of the cylindrical-sources window, on the graph's
// picture box, and on the linear source's screen and diagram. Texts in the program's language.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"
#include "kernel/profiletext.h"
#include "model/surface.h"

#include <optional>
#include <string>

namespace handlers {

/// The cylindrical scene as the window shows it now: radius, sources (the second where its
/// drawing puts it), obstacle.
kernel::CylindricalScene shownCylindricalScene();
/// Whether the band shows Al Haytham's method.
bool bandUsesHaitham();
/// The linear scene as its window shows it now.
kernel::LinearScene shownLinearScene();

/// The readout of the cylindrical scene at height y: y; for each source the relative photometric
/// light, the ratio of angles at the centre, Al Haytham's ratio φ/θ and the zone; with two sources
/// the mean as the band shows it; the zones of each source; and, for a source that reaches the
/// obstacle's line, what the measures assume there. Numbers as skiafoto-profile prints them.
std::string cylindricalReadout(const kernel::CylindricalScene &scene, bool haitham, double y);
/// The readout of the linear scene at height y: y, the fraction of the source seen, its zone
/// and the zones.
std::string linearReadout(const kernel::LinearScene &scene, double y);

/// The zones in words, ends to two decimals: "full shadow from −8.90 to 8.90 (width 17.80);
/// half-shadow from −131.10 to −8.90 and from 8.90 to 131.10".
std::string zonesInWords(const kernel::Zones &zones);

/// The height the pointer at `pos` (the surface's logical pixels) reads on the surface of the
/// window `id` (the window itself or the graph's picture box), when it rests on a place that has
/// a readout; nothing elsewhere.
std::optional<double> readoutHeight(forms::FormId id, const model::Surface &surface,
                                    model::PointF pos);

/// The readout for the pointer at `pos` on the surface, or an empty string where there is none.
std::string readoutAt(forms::FormId id, const model::Surface &surface, model::PointF pos);

} // namespace handlers
