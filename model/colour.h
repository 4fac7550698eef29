// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the program writes them: one number r + 256·g + 65536·b.
//
// Names in this file: none transliterated.
#pragma once

#include <cstdint>

namespace model {

/// A colour as r + 256·g + 65536·b, each component 0 to 255.
using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b)
{
    return Colour(r & 255) | Colour(g & 255) << 8 | Colour(b & 255) << 16;
}

constexpr int red(Colour c) { return int(c & 255); }
constexpr int green(Colour c) { return int((c >> 8) & 255); }
constexpr int blue(Colour c) { return int((c >> 16) & 255); }

} // namespace model
