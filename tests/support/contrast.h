// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast ratio of two colours as the Web Content Accessibility Guidelines 2 define it:
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter one above, from 1 to 21.
//
// Names in this file: none transliterated.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace testsupport {

/// The relative luminance of an sRGB colour (WCAG 2.1, "relative luminance").
inline double luminance(const QColor &c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testsupport
