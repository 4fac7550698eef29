// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar's range and steps in screen terms.
#include "model/scrollrange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace model {

namespace {

int toShort(int v)
{
    return std::clamp(v, int(INT16_MIN), int(INT16_MAX));
}

} // namespace

ScrollRange::ScrollRange(int min, int max, int smallChange, int largeChange)
    : m_min(toShort(min))
    , m_max(toShort(max))
    , m_small(std::max(1, smallChange))
    , m_large(std::max(1, largeChange))
{
}

int ScrollRange::clamp(long long value) const
{
    return int(std::clamp(value, (long long)lowest(), (long long)highest()));
}

int ScrollRange::moved(int value, long long steps, int step) const
{
    // Towards the Max end is up the numbers when Max is the larger, down them when Min is. The
    // product stays far inside a long long: 16-bit ends, steps and values of int.
    const long long way = reversed() ? -1 : 1;
    return clamp((long long)value + way * steps * (long long)step);
}

double ScrollRange::along(int value) const
{
    if (m_min == m_max)
        return 0;
    return double(clamp(value) - m_min) / double(m_max - m_min);
}

int ScrollRange::valueAlong(double fraction) const
{
    if (!std::isfinite(fraction))
        return m_min;
    const double f = std::clamp(fraction, 0.0, 1.0);
    return clamp(std::llround(m_min + f * double(m_max - m_min)));
}

} // namespace model
