// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind the graph and the linear diagram as CSV, as skiafoto-profile prints them
// for the scenes the windows show now: the light at each height and the zones.
//
// Names in this file: none transliterated.
#pragma once

#include <string>

namespace handlers {

/// The cylindrical scene's light at heights −300 to 300 in steps of 1, and its zones.
std::string cylindricalProfileCsv();
std::string cylindricalZonesCsv();
/// The linear scene's light at heights −40 to 40 in steps of 0.5, and its zones.
std::string linearProfileCsv();
std::string linearZonesCsv();

} // namespace handlers
