// SPDX-License-Identifier: GPL-3.0-or-later
// The user frame of a drawable area and the twips.
#include "userframe.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The limit keeps pixel values well inside int range, so the later lround and int conversions
// cannot overflow.
constexpr double kPixelLimit = 1.0e6;

double clampPixel(double v)
{
    return std::clamp(v, -kPixelLimit, kPixelLimit);
}

// The absolute value comes first, so a reversed axis still gives a positive size: w = -3 units at
// -20 pixels per unit gives 60.
int wholeLength(double pixels)
{
    return std::max(0, int(std::lround(std::min(std::fabs(pixels), kPixelLimit))));
}

} // namespace

double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, or one reporting a non-positive resolution, 96 is used, so the
    // divisions by dpi stay finite.
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

double twipsToPixels(double twips)
{
    // At 96 dpi, 1440 twips give 96 pixels.
    return twips * screenDpi() / kTwipsPerInch;
}

double pixelsToTwips(double pixels)
{
    return pixels * kTwipsPerInch / screenDpi();
}

// A frame side of zero length gives a scale of 0 along that axis, so every coordinate there maps
// onto pixel 0.
UserFrame::UserFrame(const Frame &f, double widthPx, double heightPx)
    : m_frame(f)
    , m_perX(f.width != 0 ? widthPx / f.width : 0.0)
    , m_perY(f.height != 0 ? heightPx / f.height : 0.0)
{
}

UserFrame UserFrame::twips(double widthPx, double heightPx, double dpi)
{
    UserFrame u;
    // At 96 dpi, a 640-pixel-wide area is 9600 twips wide, and the scale is 1/15 pixel per twip.
    u.m_frame = {0, 0, widthPx * kTwipsPerInch / dpi, heightPx * kTwipsPerInch / dpi};
    u.m_perX = u.m_perY = dpi / kTwipsPerInch;
    return u;
}

QPointF UserFrame::toPixels(double x, double y) const
{
    return {clampPixel((x - m_frame.left) * m_perX), clampPixel((y - m_frame.top) * m_perY)};
}

QPoint UserFrame::toWholePixels(double x, double y) const
{
    const QPointF p = toPixels(x, y);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

QSize UserFrame::toWholeSize(double w, double h) const
{
    return {wholeLength(w * m_perX), wholeLength(h * m_perY)};
}

QPointF UserFrame::toUnits(QPointF p) const
{
    return {m_frame.left + (m_perX != 0 ? p.x() / m_perX : 0),
            m_frame.top + (m_perY != 0 ? p.y() / m_perY : 0)};
}

} // namespace platform
