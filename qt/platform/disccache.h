// SPDX-License-Identifier: GPL-3.0-or-later
// Discs drawn again and again at one place, rendered once and then copied: the outline of a
// source repaints its disc at every one of its chords.
//
// Names in this file: none transliterated.
#pragma once

#include "colour.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

namespace platform {

/// How a disc looks: its radius in logical pixels, the outline's colour and pen width, and the
/// fill when it is filled (fill is 0 otherwise).
struct DiscStyle
{
    double radius = 0;
    Colour outline = 0;
    int width = 1;
    bool filled = false;
    Colour fill = 0;
};

/// Draws a disc centred at c (logical pixels) with the painter as it is set.
void paintDisc(QPainter &painter, QPointF c, const DiscStyle &style);

/// A few discs, each rendered once into an image of its own and copied where it is drawn. A disc
/// drawn again where it stands copies back only what has been drawn over it since, so that the
/// repaint costs nothing where nothing changed. The surface tells the cache what it draws over
/// (touched) and when its image is erased or replaced (forgetPlaced).
class DiscCache
{
public:
    /// Draws the disc centred at c (logical pixels) on an image of device pixel ratio dpr,
    /// through the painter that `painter` returns, asked for only when something is drawn.
    /// Large discs are drawn directly.
    void draw(QPointF c, const DiscStyle &style, qreal dpr,
              const std::function<QPainter &()> &painter);
    /// Records that the pixels of r (logical pixels) have been drawn over.
    void touched(const QRectF &r);
    /// Forgets where the discs stand: the image under them was erased or replaced.
    void forgetPlaced();

private:
    struct Sprite
    {
        QImage image;
        DiscStyle style {-1};
        double fracX = 0, fracY = 0;
        quint64 lastUse = 0;
        bool placed = false; ///< drawn at placedAt, and only `dirty` has changed since
        QPoint placedAt;
        QRect dirty;
    };
    void touched(const QRectF &r, const Sprite *except);

    std::array<Sprite, 4> m_sprites;
    quint64 m_clock = 0;
};

} // namespace platform
