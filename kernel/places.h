// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed places of the cylindrical-sources scene, in user units, for the program and the
// command-line companion alike.
//
// Names in this file: none transliterated.
#pragma once

namespace kernel {

/// The obstacle stands on the line x = 100, between the sources and the screen.
inline constexpr double kObstacleX = 100;

/// The screen is the line x = 200.
inline constexpr double kScreenX = 200;

} // namespace kernel
