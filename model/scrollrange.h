// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar's range and steps as the program reads them, without a toolkit: Min at the left
// (or top) end and Max at the other, also when Min is the larger number, and every move said in
// screen terms, towards one end or the other.
//
// Names in this file: none transliterated.
#pragma once

namespace model {

/// The ends and steps of a scroll bar. Min reads at the left (top) end and Max at the right
/// (bottom) end, whichever is the larger number; a move is counted in steps towards the Max end
/// (negative: towards the Min end), as an arrow, a trough click, a key or the wheel points.
class ScrollRange
{
public:
    ScrollRange() = default;
    /// Min and Max as given (either may be the larger), kept within a 16-bit integer as a bar's
    /// are; a small or large change below 1 counts as 1.
    ScrollRange(int min, int max, int smallChange = 1, int largeChange = 1);

    int min() const { return m_min; }
    int max() const { return m_max; }
    int smallChange() const { return m_small; }
    int largeChange() const { return m_large; }
    /// The smaller and the larger of Min and Max.
    int lowest() const { return m_min < m_max ? m_min : m_max; }
    int highest() const { return m_min < m_max ? m_max : m_min; }
    /// Whether Min is the larger number: the bar reads downwards from its left (top) end.
    bool reversed() const { return m_min > m_max; }

    /// The value limited to the range.
    int clamp(long long value) const;
    /// The value that `steps` steps of `step` towards the Max end (negative: towards the Min end)
    /// give from `value`, limited to the range.
    int moved(int value, long long steps, int step) const;
    /// An arrow (or a key, a notch of the wheel) towards the Max end for +1, the Min end for −1.
    int arrow(int value, int towardsMax) const { return moved(value, towardsMax, m_small); }
    /// A click in the trough (or Page Up / Page Down) towards the Max end for +1, the Min end for
    /// −1.
    int page(int value, int towardsMax) const { return moved(value, towardsMax, m_large); }
    /// How far along the bar the value stands: 0 at the Min end, 1 at the Max end; 0 when the
    /// ends are one.
    double along(int value) const;
    /// The value that stands at `fraction` along the bar (0 at the Min end), the nearest whole
    /// one, limited to the range.
    int valueAlong(double fraction) const;

private:
    int m_min = 0;
    int m_max = 100;
    int m_small = 1;
    int m_large = 1;
};

} // namespace model
