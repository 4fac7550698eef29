// SPDX-License-Identifier: GPL-3.0-or-later
// The cache of discs.
#include "disccache.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Discs that reach further than this from their centre (logical pixels) are rare: they are
// drawn directly.
constexpr double kLargestCached = 400;

// Draws discs by copying images from a cache of four, each rendered once for one exact style,
// sub-pixel offset and device pixel ratio. sameLook() compares every style field exactly. draw()
// paints discs too large for the cache straight through the painter. Otherwise it reuses a
// matching image or re-renders the least recently used one, then copies it. When the disc stands
// at the same place as before, it copies only the part drawn over since. touched() marks
// drawn-over areas on placed images, and forgetPlaced() makes the next copy whole.
bool sameLook(const DiscStyle &a, const DiscStyle &b)
{
    return a.radius == b.radius && a.outline == b.outline && a.filled == b.filled
        && a.fill == b.fill && a.width == b.width;
}

} // namespace

void paintDisc(QPainter &p, QPointF c, const DiscStyle &style)
{
    QPen pen(toQColor(style.outline));
    pen.setWidth(style.width);
    p.setPen(pen);
    if (style.filled)
        p.setBrush(toQColor(style.fill));
    p.drawEllipse(c, style.radius, style.radius);
}

void DiscCache::draw(QPointF c, const DiscStyle &style, qreal dpr,
                     const std::function<QPainter &()> &painter)
{
    // The reach includes the pen width and 2 more pixels: radius 10 and width 1 give 13, so half
    // is 13 and the image is 27 logical pixels square.
    const double extent = style.radius + style.width + 2;
    if (extent > kLargestCached) {
        paintDisc(painter(), c, style);
        touched(QRectF(c.x() - extent, c.y() - extent, 2 * extent, 2 * extent));
        return;
    }
    // The centre's fractional part is baked into the image: x 5.25 gives fx 0.25 and a copy at 5 −
    // 13 = −8.
    const double fx = c.x() - std::floor(c.x()), fy = c.y() - std::floor(c.y());
    Sprite *sprite = nullptr;
    for (Sprite &s : m_sprites)
        if (sameLook(s.style, style) && s.fracX == fx && s.fracY == fy
            && s.image.devicePixelRatio() == dpr)
            sprite = &s;
    const int half = int(std::ceil(extent));
    if (!sprite) {
        // Unused slots have lastUse 0, so they are filled before any slot in use is overwritten.
        sprite = &*std::min_element(
            m_sprites.begin(), m_sprites.end(),
            [](const Sprite &a, const Sprite &b) { return a.lastUse < b.lastUse; });
        sprite->image
            = QImage(QSize(2 * half + 1, 2 * half + 1) * dpr, QImage::Format_ARGB32_Premultiplied);
        sprite->image.setDevicePixelRatio(dpr);
        sprite->image.fill(Qt::transparent);
        QPainter p(&sprite->image);
        paintDisc(p, QPointF(half + fx, half + fy), style);
        sprite->style = style;
        sprite->fracX = fx, sprite->fracY = fy;
        sprite->placed = false;
    }
    sprite->lastUse = ++m_clock;
    const QPoint at(int(std::floor(c.x())) - half, int(std::floor(c.y())) - half);
    const QRect area(at, QSize(2 * half + 1, 2 * half + 1));
    // The same disc drawn again where it stands already changes only what was drawn over it since.
    QRect region = area;
    if (sprite->placed && sprite->placedAt == at)
        region = sprite->dirty & area;
    if (!region.isEmpty()) {
        QPainter &p = painter();
        p.setClipRect(region);
        p.drawImage(QPointF(at), sprite->image);
    }
    // The disc just drawn is excluded, so its own copy does not mark it dirty.
    touched(area, sprite);
    sprite->placed = true;
    sprite->placedAt = at;
    sprite->dirty = QRect();
}

void DiscCache::touched(const QRectF &r)
{
    touched(r, nullptr);
}

void DiscCache::touched(const QRectF &r, const Sprite *except)
{
    // Called for every operation of a surface: nothing to do while no disc stands.
    if (std::none_of(m_sprites.begin(), m_sprites.end(),
                     [except](const Sprite &s) { return s.placed && &s != except; }))
        return;
    // The marked area is widened by 2 pixels on each side.
    const QRect pixels = r.toAlignedRect().adjusted(-2, -2, 2, 2);
    for (Sprite &sprite : m_sprites)
        if (sprite.placed && &sprite != except)
            sprite.dirty |= pixels;
}

void DiscCache::forgetPlaced()
{
    for (Sprite &sprite : m_sprites)
        sprite.placed = false;
}

} // namespace platform
