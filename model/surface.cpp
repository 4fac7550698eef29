// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: the drawing state, the operations and their record.
#include "surface.h"

#include "desktop.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>

namespace model {

namespace {

// Read only by the Surface constructor, so a change affects only surfaces made afterwards. With
// both on, recording everything wins over keeping only the current drawing.
bool g_recordByDefault = false;
bool g_currentDrawingByDefault = false;
// Shared by every surface: each recorded operation takes the next number, so serials order
// operations across all windows and picture boxes.
std::uint64_t g_serial = 0;
// Counts drawing calls with a coordinate that is not finite, across all surfaces; read through
// Surface::nonFiniteCount().
std::uint64_t g_nonFinite = 0;

// True for an empty list, as std::all_of is.
bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A surface that keeps only its current drawing looks for repeats from this many operations on.
constexpr std::size_t kFewestToDropRepeats = 4096;

// The bits of a double (std::bit_cast, which not every standard library here has yet).
std::uint64_t bitsOf(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Mixes the kind, the bit patterns of the coordinates and angles, the colours, the pen and the
// flags; the text and font size count only for Print.
std::size_t hashOf(const DrawOp &op)
{
    std::uint64_t h = std::uint64_t(op.kind) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end})
        mix(bitsOf(v));
    mix(std::uint64_t(op.colour) << 32 | op.fillColour);
    mix(std::uint64_t(std::uint32_t(op.width)) << 32 | std::uint32_t(op.style));
    mix(std::uint64_t(op.arc) | std::uint64_t(op.filled) << 1 | std::uint64_t(op.bold) << 2);
    if (op.kind == DrawOp::Print)
        mix(std::hash<std::string>()(op.text) ^ bitsOf(op.fontSize));
    return std::size_t(h ^ (h >> 32));
}

// Keeps, of the operations from `from` on, each one only at its last drawing, in order.
void keepLastOfEach(std::vector<DrawOp> &ops, std::size_t from)
{
    // The operations from `from` on; a `from` past the end gives none, and fewer than two have
    // nothing to drop.
    const std::size_t n = ops.size() - std::min(from, ops.size());
    if (n < 2)
        return;
    // The smallest power of two at least twice the count, so the table is at most half full and a
    // probe always reaches an empty slot; masking with size - 1 wraps the probe. For 3 operations,
    // 8 slots.
    std::size_t size = 1;
    while (size < 2 * n)
        size <<= 1;
    // An open-addressed table of the operations kept, by their index + 1.
    std::vector<std::uint32_t> table(size, 0);
    std::vector<bool> keep(n, false);
    // Walks backwards, so of equal operations the last drawn is met first and kept; earlier copies
    // find it in the table and are dropped. A B A keeps B then the last A: B A.
    for (std::size_t i = n; i-- > 0;) {
        const DrawOp &op = ops[from + i];
        std::size_t at = hashOf(op) & (size - 1);
        bool later = false;
        // Linear probing that stops at an empty slot or at an operation drawn the same.
        while (table[at] != 0 && !later) {
            later = drawsTheSame(ops[from + table[at] - 1], op);
            at = (at + 1) & (size - 1);
        }
        if (!later) {
            // Stores index + 1 so that 0 marks an empty slot.
            table[at] = std::uint32_t(i + 1);
            keep[i] = true;
        }
    }
    // Moves the kept operations forward in place, in their order, then cuts the rest.
    std::size_t out = from;
    for (std::size_t i = 0; i < n; ++i) {
        if (!keep[i])
            continue;
        if (out != from + i)
            ops[out] = std::move(ops[from + i]);
        ++out;
    }
    ops.erase(ops.begin() + std::ptrdiff_t(out), ops.end());
}

} // namespace

bool drawsTheSame(const DrawOp &a, const DrawOp &b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
        && a.radius == b.radius && a.arc == b.arc && a.start == b.start && a.end == b.end
        && a.colour == b.colour && a.filled == b.filled && a.fillColour == b.fillColour
        && a.width == b.width && a.style == b.style && a.fontSize == b.fontSize
        && a.bold == b.bold && a.text == b.text && a.font == b.font;
}

std::uint64_t Surface::nonFiniteCount()
{
    return g_nonFinite;
}

void Surface::setRecordingByDefault(bool on)
{
    g_recordByDefault = on;
}

void Surface::setRecordingCurrentDrawingByDefault(bool on)
{
    g_currentDrawingByDefault = on;
}

Surface::Surface()
    : m_recording(g_recordByDefault || g_currentDrawingByDefault)
    , m_currentDrawingOnly(!g_recordByDefault && g_currentDrawingByDefault)
{
}

Surface::~Surface() = default;

Size Surface::pixelSize() const
{
    return m_view ? m_view->pixelSize() : m_size;
}

// Width and height may be negative when x2 < x1 or y2 < y1: the frame keeps the direction given.
void Surface::scale(double x1, double y1, double x2, double y2)
{
    m_userFrame = true;
    m_frame = {x1, y1, x2 - x1, y2 - y1};
}

// Before scale() is called, the frame is twips over the current pixel size at the screen's
// resolution.
UserFrame Surface::userFrame() const
{
    const Size s = pixelSize();
    if (m_userFrame)
        return UserFrame(m_frame, s.width, s.height);
    return UserFrame::twips(s.width, s.height, screenDpi());
}

DrawOp Surface::newOp(DrawOp::Kind kind, Colour colour) const
{
    DrawOp op;
    op.kind = kind;
    op.colour = colour;
    op.width = m_drawWidth;
    op.style = m_drawStyle;
    return op;
}

// Only a surface that keeps its current drawing forgets the earlier one; otherwise the new drawing
// just starts at the record's end. The next repeat check comes at twice the old size, at least
// 4096: 3000 operations give 6000.
void Surface::startDrawing()
{
    if (m_currentDrawingOnly) {
        // The storage stays for the next drawing, which is mostly of the same size.
        m_dropRepeatsAt = std::max(kFewestToDropRepeats, 2 * m_ops.size());
        m_ops.clear();
    }
    m_drawingStart = m_repeatFrom = m_ops.size();
    m_matched = 0;
}

// Called before each drawing operation, so a window resized since its last drawing is erased just
// before it is drawn again, not at the resize. The flag is cleared first so that the erasure
// happens once.
void Surface::eraseIfAsked()
{
    if (!m_eraseBeforeDrawing)
        return;
    m_eraseBeforeDrawing = false;
    startDrawing();
    if (m_view)
        m_view->erase(m_backColor);
}

void Surface::dropRepeats()
{
    keepLastOfEach(m_ops, m_drawingStart);
    m_repeatFrom = m_ops.size();
    m_matched = 0;
}

// Compares the newest operation with the operation at position m_matched of the earlier copy,
// [from, m_repeatFrom). After Cls A B, drawing A then B matches both, and the first A B is erased,
// leaving Cls A B.
void Surface::followRepeat()
{
    std::size_t from = m_drawingStart;
    // The erasure that began the drawing is not drawn again with it.
    if (from < m_repeatFrom && m_ops[from].kind == DrawOp::Cls)
        ++from;
    const std::size_t earlier = m_repeatFrom - from;
    if (m_matched < earlier && drawsTheSame(m_ops[from + m_matched], m_ops.back())) {
        if (++m_matched == earlier) {
            // The drawing was drawn again whole and in the same order: its earlier copy goes.
            m_ops.erase(m_ops.begin() + std::ptrdiff_t(from),
                        m_ops.begin() + std::ptrdiff_t(m_repeatFrom));
            m_repeatFrom = m_ops.size();
            m_matched = 0;
        }
    } else {
        // Not a repeat, or not yet: what was drawn belongs to the drawing that may come again.
        m_repeatFrom = m_ops.size();
        m_matched = 0;
    }
}

// Empties the record and puts the drawing's start and the repeat check back at the start.
void Surface::clearOps()
{
    m_ops.clear();
    m_drawingStart = m_repeatFrom = m_matched = 0;
}

// A copy from the drawing's start, each operation only at its last drawing; std::min guards a
// start past the record's end.
std::vector<DrawOp> Surface::drawingAsItStands() const
{
    std::vector<DrawOp> drawing(
        m_ops.begin() + std::ptrdiff_t(std::min(m_drawingStart, m_ops.size())), m_ops.end());
    keepLastOfEach(drawing, 0);
    return drawing;
}

// A Cls starts a new drawing even when nothing is recorded. When only the current drawing is kept,
// that clears the record before the Cls is pushed, so the Cls is the drawing's first operation.
void Surface::record(const DrawOp &op)
{
    if (op.kind == DrawOp::Cls)
        startDrawing();
    if (!m_recording)
        return;
    m_ops.push_back(op);
    m_ops.back().serial = ++g_serial;
    // A drawing made again where it stands, without an erasure, would otherwise grow the record
    // at every build.
    if (!m_currentDrawingOnly)
        return;
    followRepeat();
    // Repeats drawn out of order escape followRepeat; past the threshold they are dropped all at
    // once.
    if (m_ops.size() >= m_dropRepeatsAt) {
        dropRepeats();
        m_dropRepeatsAt = std::max(kFewestToDropRepeats, 2 * m_ops.size());
    }
}

// The operation is recorded and the current point moves even when a coordinate is not finite; only
// what the view draws is skipped.
void Surface::drawAndMoveTo(const DrawOp &op, double x, double y,
                            std::initializer_list<double> coordinates)
{
    eraseIfAsked();
    record(op);
    m_currentX = x;
    m_currentY = y;
    // Nothing is drawn at a coordinate that is not a number; it is counted instead.
    if (!finite(coordinates)) {
        ++g_nonFinite;
        return;
    }
    if (m_view)
        m_view->draw(op, userFrame());
}

// Erases at once and starts a new drawing, but records no Cls operation.
void Surface::setBackColor(Colour c)
{
    m_backColor = c;
    m_eraseBeforeDrawing = false;
    startDrawing();
    if (m_view)
        m_view->erase(m_backColor);
}

// The view is erased before the Cls is recorded; the current point goes back to (0, 0) in user
// units.
void Surface::cls()
{
    m_eraseBeforeDrawing = false;
    if (m_view)
        m_view->erase(m_backColor);
    m_currentX = 0;
    m_currentY = 0;
    DrawOp op;
    op.kind = DrawOp::Cls;
    op.colour = m_backColor;
    record(op);
}

void Surface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, m_foreColor);
}

void Surface::line(double x1, double y1, double x2, double y2, Colour colour)
{
    DrawOp op = newOp(DrawOp::Line, colour);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    drawAndMoveTo(op, x2, y2, {x1, y1, x2, y2});
}

void Surface::lineBox(double x1, double y1, double x2, double y2, Colour colour)
{
    DrawOp op = newOp(DrawOp::Box, colour);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.filled = true;
    op.fillColour = colour;
    drawAndMoveTo(op, x2, y2, {x1, y1, x2, y2});
}

void Surface::circle(double x, double y, double r)
{
    circle(x, y, r, m_foreColor);
}

void Surface::circle(double x, double y, double r, Colour colour)
{
    DrawOp op = newOp(DrawOp::Circle, colour);
    op.x1 = x, op.y1 = y, op.radius = r;
    // Filled only when the fill style is 0, with the fill colour.
    op.filled = m_fillStyle == 0;
    op.fillColour = m_fillColor;
    drawAndMoveTo(op, x, y, {x, y, r});
}

// An arc is never filled.
void Surface::circle(double x, double y, double r, Colour colour, double start, double end)
{
    DrawOp op = newOp(DrawOp::Circle, colour);
    op.x1 = x, op.y1 = y, op.radius = r;
    op.arc = true;
    op.start = start, op.end = end;
    drawAndMoveTo(op, x, y, {x, y, r, start, end});
}

void Surface::pset(double x, double y)
{
    pset(x, y, m_foreColor);
}

void Surface::pset(double x, double y, Colour colour)
{
    DrawOp op = newOp(DrawOp::PSet, colour);
    op.x1 = x, op.y1 = y;
    drawAndMoveTo(op, x, y, {x, y});
}

// With no view, 12 points at 96 dpi round to 16 pixels, so the line is 18.624 pixels high.
double Surface::lineHeight() const
{
    if (m_view)
        return m_view->lineHeight(m_fontName, m_fontSize, m_fontBold);
    // Without a front end: a sans-serif line, about 1.16 of the font's pixel size.
    return 1.164 * std::max(1.0, std::round(m_fontSize * screenDpi() / 72.0));
}

// Prints at the current point, then moves to the frame's left edge one line lower in user units.
// With a line of 18.624 pixels and 2 pixels per unit, y grows by 9.312; with 0 pixels per unit it
// stays.
void Surface::print(const std::string &text)
{
    DrawOp op = newOp(DrawOp::Print, m_foreColor);
    op.x1 = m_currentX, op.y1 = m_currentY;
    op.text = text;
    op.font = m_fontName;
    op.fontSize = m_fontSize;
    op.bold = m_fontBold;
    const double y = m_currentY;
    drawAndMoveTo(op, m_currentX, m_currentY, {m_currentX, m_currentY});
    const double perUnit = pixelsPerUnitY();
    m_currentX = frame().left;
    m_currentY = y;
    if (perUnit != 0)
        m_currentY += lineHeight() / perUnit;
}

// Sets the current point, then prints; afterwards the point stands at the next line, not at (x,
// y).
void printAt(Surface &surface, double x, double y, const std::string &text)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

} // namespace model
