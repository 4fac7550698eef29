// SPDX-License-Identifier: GPL-3.0-or-later
// The user frame of a drawable area: the mapping between the user's coordinates and the area's
// logical pixels, in both directions, and the twips in which an area without a frame of its own
// is measured.
//
// Names in this file: none transliterated.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace platform {

/// Twips per inch: window geometry and the default frame are measured in 1/1440 inch.
constexpr double kTwipsPerInch = 1440.0;

/// Logical dots per inch of the primary screen (96 on the machines we know).
double screenDpi();
/// Pixels for a length in twips, and back.
double twipsToPixels(double twips);
double pixelsToTwips(double pixels);

/// The user frame of a surface: (left, top) maps onto the drawable area's top-left corner and
/// (left + width, top + height) onto its bottom-right corner. A negative height makes y grow
/// upwards.
struct Frame
{
    double left = 0, top = 0, width = 1, height = 1;
};

/// A frame laid over an area of logical pixels: maps user coordinates onto pixels and back. A
/// value with no link to any widget. Along an axis where the frame or the area has no extent,
/// every coordinate maps onto pixel 0 and every pixel back onto the frame's edge, so that the
/// results stay finite.
class UserFrame
{
public:
    /// The frame f over an area of widthPx × heightPx logical pixels.
    UserFrame(const Frame &f, double widthPx, double heightPx);
    /// Twips from the top-left corner at dpi dots per inch: the frame of an area of
    /// widthPx × heightPx logical pixels that has none of its own.
    static UserFrame twips(double widthPx, double heightPx, double dpi);

    const Frame &frame() const { return m_frame; }
    /// Logical pixels per user unit along x and along y; negative along a reversed axis.
    double pixelsPerUnitX() const { return m_perX; }
    double pixelsPerUnitY() const { return m_perY; }

    /// The pixel position of the point (x, y), each coordinate pulled in to ±1e6 pixels so that
    /// a point a long way off keeps its direction without overflowing integer arithmetic.
    QPointF toPixels(double x, double y) const;
    /// toPixels rounded to the nearest whole pixels.
    QPoint toWholePixels(double x, double y) const;
    /// The pixel size of a width w and a height h, whole pixels, whatever the axes' directions,
    /// at most 1e6.
    QSize toWholeSize(double w, double h) const;
    /// The user coordinates of the pixel position p.
    QPointF toUnits(QPointF p) const;

private:
    UserFrame() = default;

    Frame m_frame;
    double m_perX = 0, m_perY = 0;
};

} // namespace platform
