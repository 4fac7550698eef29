// SPDX-License-Identifier: GPL-3.0-or-later
// The user frame of a drawable area: the mapping between the user's coordinates and the area's
// logical pixels, in both directions, and the twips in which an area without a frame of its own
// is measured.
//
// Names in this file: none transliterated.
#pragma once

namespace model {

/// Twips per inch: window geometry and the default frame are measured in 1/1440 inch.
constexpr double kTwipsPerInch = 1440.0;

/// A point in logical pixels or in user units.
struct PointF
{
    double x = 0, y = 0;
    friend bool operator==(const PointF &, const PointF &) = default;
};
/// A point and a size in whole logical pixels.
struct Point
{
    int x = 0, y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};
struct Size
{
    int width = 0, height = 0;
    friend bool operator==(const Size &, const Size &) = default;
};
/// A rectangle of whole pixels: left, top, width, height.
struct Rect
{
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    friend bool operator==(const Rect &, const Rect &) = default;
};

/// The user frame of a surface: (left, top) maps onto the drawable area's top-left corner and
/// (left + width, top + height) onto its bottom-right corner. A negative height makes y grow
/// upwards.
struct Frame
{
    double left = 0, top = 0, width = 1, height = 1;
    friend bool operator==(const Frame &, const Frame &) = default;
};

/// A frame laid over an area of logical pixels: maps user coordinates onto pixels and back. A
/// value with no link to any window. Along an axis where the frame or the area has no extent,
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
    PointF toPixels(double x, double y) const;
    /// toPixels rounded to the nearest whole pixels.
    Point toWholePixels(double x, double y) const;
    /// The pixel size of a width w and a height h, whole pixels, whatever the axes' directions,
    /// at most 1e6.
    Size toWholeSize(double w, double h) const;
    /// The user coordinates of the pixel position p.
    PointF toUnits(PointF p) const;
    /// The whole pixels that a box with corners (x1, y1) and (x2, y2) drawn DrawWidth wide sets:
    /// from the pixel of the smaller to that of the larger corner, both included, grown by half
    /// the width, so that boxes stacked edge to edge leave no gap and a box of zero height still
    /// shows one row.
    Rect boxPixels(double x1, double y1, double x2, double y2, int drawWidth) const;

private:
    UserFrame() = default;
    Frame m_frame;
    double m_perX = 0, m_perY = 0;
};

} // namespace model
