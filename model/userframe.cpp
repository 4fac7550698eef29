// SPDX-License-Identifier: GPL-3.0-or-later
// The user frame of a drawable area and the twips.
#include "userframe.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// Pixel coordinates and lengths are held within ±1e6, so the int conversions below stay in range.
constexpr double kPixelLimit = 1.0e6;

double clampPixel(double v)
{
    return std::clamp(v, -kPixelLimit, kPixelLimit);
}

// The absolute value keeps lengths positive along a reversed axis: -3.6 pixels gives 4.
int wholeLength(double pixels)
{
    return std::max(0, int(std::lround(std::min(std::fabs(pixels), kPixelLimit))));
}

} // namespace

// A frame with no extent along an axis gets zero pixels per unit there, so no division by zero
// occurs.
UserFrame::UserFrame(const Frame &f, double widthPx, double heightPx)
    : m_frame(f)
    , m_perX(f.width != 0 ? widthPx / f.width : 0.0)
    , m_perY(f.height != 0 ? heightPx / f.height : 0.0)
{
}

UserFrame UserFrame::twips(double widthPx, double heightPx, double dpi)
{
    UserFrame u;
    u.m_frame = {0, 0, widthPx * kTwipsPerInch / dpi, heightPx * kTwipsPerInch / dpi};
    // At 96 dpi each twip is 96/1440 = 1/15 pixel, so a 960-pixel width spans 14400 twips.
    u.m_perX = u.m_perY = dpi / kTwipsPerInch;
    return u;
}

PointF UserFrame::toPixels(double x, double y) const
{
    return {clampPixel((x - m_frame.left) * m_perX), clampPixel((y - m_frame.top) * m_perY)};
}

Point UserFrame::toWholePixels(double x, double y) const
{
    const PointF p = toPixels(x, y);
    return {int(std::lround(p.x)), int(std::lround(p.y))};
}

Size UserFrame::toWholeSize(double w, double h) const
{
    return {wholeLength(w * m_perX), wholeLength(h * m_perY)};
}

PointF UserFrame::toUnits(PointF p) const
{
    // Zero pixels per unit maps every pixel back onto the frame's left or top edge.
    return {m_frame.left + (m_perX != 0 ? p.x / m_perX : 0),
            m_frame.top + (m_perY != 0 ? p.y / m_perY : 0)};
}

Rect UserFrame::boxPixels(double x1, double y1, double x2, double y2, int drawWidth) const
{
    const PointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    const int left = int(std::floor(std::min(a.x, b.x)));
    const int right = int(std::floor(std::max(a.x, b.x)));
    const int top = int(std::floor(std::min(a.y, b.y)));
    const int bottom = int(std::floor(std::max(a.y, b.y)));
    // With DrawWidth 3, grow is 1: corners at pixels 10 and 20 give left 9 and width 13.
    const int grow = drawWidth / 2;
    return {left - grow, top - grow, right - left + 2 * grow + 1, bottom - top + 2 * grow + 1};
}

} // namespace model
