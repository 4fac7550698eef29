// SPDX-License-Identifier: GPL-3.0-or-later
// The number patterns of the windows.
#include "format.h"

#include "desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace model {

namespace {

constexpr const char *kMinus = "\u2212";

} // namespace

std::string shownNumber(const std::string &data)
{
    //: The decimal separator of the numbers the user reads (not of the data files).
    const std::string separator = translate("Number", ".");
    std::string shown;
    shown.reserve(data.size() + 4);
    for (char c : data) {
        if (c == '-')
            shown += kMinus;
        else if (c == '.')
            shown += separator;
        else
            shown += c;
    }
    return shown;
}

std::string format(double value, const char *pattern)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Inf" : std::string(kMinus) + "Inf";
    const char *dot = std::strchr(pattern, '.');
    const int decimals = dot ? int(std::strlen(dot + 1)) : 0;
    const double scale = std::pow(10.0, decimals);
    // std::round takes halves away from zero; a tiny nudge keeps 2.675 (stored as 2.67499...)
    // from rounding down where a person reading the number expects it to go up.
    double scaled = value * scale;
    scaled = std::round(scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled));
    if (scaled == 0)
        scaled = 0; // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, scaled / scale);
    return shownNumber(text);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t k = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && k < values.size()) {
            out += *(values.begin() + k);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string joined(const std::vector<std::string> &parts, std::string_view between)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text += between;
        text += parts[i];
    }
    return text;
}

} // namespace model
