// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: the persistent image, the drawing state and the drawing operations.
#include "surface.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace platform {

namespace {

bool g_recordByDefault = false;
quint64 g_serial = 0;
quint64 g_nonFinite = 0;

// A radius far beyond any screen is pulled in, as UserFrame::toPixels pulls in coordinates.
constexpr double kPixelLimit = 1.0e6;

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A surface that keeps only its current drawing looks for repeats from this many operations on.
constexpr std::size_t kFewestToDropRepeats = 4096;

std::size_t hashOf(const DrawOp &op)
{
    std::uint64_t h = std::uint64_t(op.kind) * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end})
        mix(std::bit_cast<std::uint64_t>(v));
    mix(std::uint64_t(op.colour) << 32 | op.fillColour);
    mix(std::uint64_t(std::uint32_t(op.width)) << 32 | std::uint32_t(op.style));
    mix(std::uint64_t(op.arc) | std::uint64_t(op.filled) << 1 | std::uint64_t(op.bold) << 2);
    if (op.kind == DrawOp::Print)
        mix(qHash(op.text) ^ std::bit_cast<std::uint64_t>(op.fontSize));
    return std::size_t(h ^ (h >> 32));
}

// Whether two operations set the same pixels to the same colours.
bool drawsTheSame(const DrawOp &a, const DrawOp &b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
        && a.radius == b.radius && a.arc == b.arc && a.start == b.start && a.end == b.end
        && a.colour == b.colour && a.filled == b.filled && a.fillColour == b.fillColour
        && a.width == b.width && a.style == b.style && a.fontSize == b.fontSize
        && a.bold == b.bold && a.text == b.text;
}

// Keeps, of the operations from `from` on, each one only at its last drawing, in order.
void keepLastOfEach(std::vector<DrawOp> &ops, std::size_t from)
{
    const std::size_t n = ops.size() - std::min(from, ops.size());
    if (n < 2)
        return;
    std::size_t size = 1;
    while (size < 2 * n)
        size <<= 1;
    // An open-addressed table of the operations kept, by their index + 1.
    std::vector<std::uint32_t> table(size, 0);
    std::vector<bool> keep(n, false);
    for (std::size_t i = n; i-- > 0;) {
        const DrawOp &op = ops[from + i];
        std::size_t at = hashOf(op) & (size - 1);
        bool later = false;
        while (table[at] != 0 && !later) {
            later = drawsTheSame(ops[from + table[at] - 1], op);
            at = (at + 1) & (size - 1);
        }
        if (!later) {
            table[at] = std::uint32_t(i + 1);
            keep[i] = true;
        }
    }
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

// An image of a window's drawing, not yet filled. One the size of a screen is laid in the
// kernel's huge pages (Linux's transparent huge pages, where the system allows them on request):
// its first fill then touches a few pages instead of thousands, each a page fault, which on
// some virtual machines took about 30 ms for 1920 x 1080 pixels, the longest step of the
// program's start. Smaller images, for which the rounding up to whole huge pages would cost more
// memory than it saves, are Qt's own.
QImage blankImage(QSize size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const auto bytesPerLine = std::size_t(size.width()) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(size.height());
    if (bytes >= 2 * kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (void *data = std::aligned_alloc(kHugePage, rounded)) {
            ::madvise(data, rounded, MADV_HUGEPAGE);
            return QImage(static_cast<uchar *>(data), size.width(), size.height(),
                          qsizetype(bytesPerLine), QImage::Format_RGB32,
                          [](void *memory) { std::free(memory); }, data);
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

} // namespace

QColor toQColor(Colour c)
{
    return QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255));
}

quint64 Surface::nonFiniteCount()
{
    return g_nonFinite;
}

void Surface::setRecordingByDefault(bool on)
{
    g_recordByDefault = on;
}

Surface::Surface(QWidget *parent)
    : QWidget(parent)
    , m_recording(g_recordByDefault)
{
    const QColor window = palette().color(QPalette::Window);
    m_backColor = RGB(window.red(), window.green(), window.blue());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::scale(double x1, double y1, double x2, double y2)
{
    m_userFrame = true;
    m_frame = {x1, y1, x2 - x1, y2 - y1};
}

UserFrame Surface::userFrame() const
{
    if (m_userFrame)
        return UserFrame(m_frame, width(), height());
    return UserFrame::twips(width(), height(), screenDpi());
}

double Surface::pixelsPerUnitX() const
{
    return userFrame().pixelsPerUnitX();
}

double Surface::pixelsPerUnitY() const
{
    return userFrame().pixelsPerUnitY();
}

QPointF Surface::toPixels(double x, double y) const
{
    return userFrame().toPixels(x, y);
}

QRect Surface::boxPixels(double x1, double y1, double x2, double y2, int drawWidth) const
{
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    const int left = int(std::floor(std::min(a.x(), b.x())));
    const int right = int(std::floor(std::max(a.x(), b.x())));
    const int top = int(std::floor(std::min(a.y(), b.y())));
    const int bottom = int(std::floor(std::max(a.y(), b.y())));
    const int grow = drawWidth / 2;
    return QRect(QPoint(left - grow, top - grow), QPoint(right + grow, bottom + grow));
}

QPainter &Surface::imagePainter()
{
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        // Nothing is smoothed: each operation sets whole pixels to its colours and leaves the
        // others alone, so that drawing the same thing again where it stands changes no pixel
        // (a smoothed edge blended over itself grows darker at every repeat). No operation
        // turns smoothing on.
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    }
    // Every operation starts from the same pen, brush and clip.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setClipping(false);
    return m_painter;
}

void Surface::endPainting() const
{
    if (m_painter.isActive())
        m_painter.end();
}

void Surface::scheduleUpdate()
{
    // One request until the next paint: asking again for every dot and slab costs more than
    // drawing them.
    if (!m_updatePending) {
        m_updatePending = true;
        update();
    }
}

const QImage &Surface::image() const
{
    endPainting();
    return m_image;
}

QSize Surface::shownSize() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(int(std::ceil(std::max(1, width()) * dpr)),
                 int(std::ceil(std::max(1, height()) * dpr)));
}

void Surface::ensureImage()
{
    // Asked before every operation: the device pixel ratio is costly to ask for, and changes
    // only with the window's screen, which an event tells.
    if (m_imageFitsDpr > 0 && size() == m_imageFitsSize && !m_image.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    m_imageFitsDpr = dpr;
    m_imageFitsSize = size();
    const QSize wanted = shownSize();
    if (!m_image.isNull() && m_image.devicePixelRatio() == dpr && m_image.width() >= wanted.width()
        && m_image.height() >= wanted.height()) {
        if (m_staleBeyond.isValid() && !QRect(QPoint(0, 0), m_staleBeyond).contains(
                                           QRect(QPoint(0, 0), wanted))) {
            // The window grew over what the last erasure left: it is erased now.
            endPainting();
            QPainter p(&m_image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            QRegion beyond(m_image.rect());
            beyond -= QRect(QPoint(0, 0), m_staleBeyond);
            for (const QRect &r : beyond)
                p.fillRect(QRectF(r.topLeft() / dpr, QSizeF(r.size()) / dpr), toQColor(m_backColor));
            m_staleBeyond = QSize();
            m_discs.forgetPlaced();
        }
        return;
    }
    endPainting();
    QImage grown = blankImage(
        wanted.expandedTo(m_image.devicePixelRatio() == dpr ? m_image.size() : QSize()));
    grown.setDevicePixelRatio(dpr);
    grown.fill(toQColor(m_backColor));
    if (!m_image.isNull()) {
        QPainter p(&grown);
        const QSize kept = m_staleBeyond.isValid() ? m_staleBeyond : m_image.size();
        p.drawImage(QPointF(0, 0), m_image, QRectF(QPointF(0, 0), QSizeF(kept)));
    }
    m_image = grown;
    m_staleBeyond = QSize();
    m_discs.forgetPlaced();
}

void Surface::eraseImage()
{
    ensureImage();
    endPainting();
    const QSize shown = shownSize();
    const QColor back = toQColor(m_backColor);
    if (m_image.size() == shown) {
        m_image.fill(back);
        m_staleBeyond = QSize();
    } else {
        // An image grown for a larger size (the zoom view's) is erased where the window shows
        // it, not filled in vain beyond at every erasure; what lies beyond is erased when the
        // window grows over it.
        QPainter p(&m_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(shown) / m_image.devicePixelRatio()), back);
        m_staleBeyond = shown;
    }
    m_eraseBeforeDrawing = false;
    m_discs.forgetPlaced();
}

void Surface::prepareImage()
{
    if (m_eraseBeforeDrawing)
        eraseImage();
    else
        ensureImage();
}

void Surface::eraseBeforeNextDrawing()
{
    m_eraseBeforeDrawing = true;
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

bool Surface::recordAndMoveTo(const DrawOp &op, double x, double y,
                              std::initializer_list<double> coordinates)
{
    record(op);
    m_currentX = x;
    m_currentY = y;
    // Nothing is drawn at a coordinate that is not a number; it is counted instead.
    if (!finite(coordinates)) {
        ++g_nonFinite;
        return false;
    }
    return true;
}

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

void Surface::dropRepeats()
{
    keepLastOfEach(m_ops, m_drawingStart);
    m_repeatFrom = m_ops.size();
    m_matched = 0;
}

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

void Surface::clearOps()
{
    m_ops.clear();
    m_drawingStart = m_repeatFrom = m_matched = 0;
}

std::vector<DrawOp> Surface::drawingAsItStands() const
{
    std::vector<DrawOp> drawing(m_ops.begin() + std::ptrdiff_t(std::min(m_drawingStart, m_ops.size())),
                                m_ops.end());
    keepLastOfEach(drawing, 0);
    return drawing;
}

void Surface::record(const DrawOp &op)
{
    if (op.kind == DrawOp::Cls || m_eraseBeforeDrawing)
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
    if (m_ops.size() >= m_dropRepeatsAt) {
        dropRepeats();
        m_dropRepeatsAt = std::max(kFewestToDropRepeats, 2 * m_ops.size());
    }
}

void Surface::setBackColor(Colour c)
{
    m_backColor = c;
    startDrawing();
    eraseImage();
    scheduleUpdate();
}

void Surface::cls()
{
    eraseImage();
    m_currentX = 0;
    m_currentY = 0;
    DrawOp op;
    op.kind = DrawOp::Cls;
    op.colour = m_backColor;
    record(op);
    scheduleUpdate();
}

void Surface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, m_foreColor);
}

void Surface::line(double x1, double y1, double x2, double y2, Colour colour)
{
    DrawOp op = newOp(DrawOp::Line, colour);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    if (!recordAndMoveTo(op, x2, y2, {x1, y1, x2, y2}))
        return;

    prepareImage();
    QPainter &p = imagePainter();
    QPen pen(toQColor(colour));
    pen.setWidth(m_drawWidth);
    if (m_drawWidth == 1) {
        // Broken styles show only on lines one pixel wide.
        static const Qt::PenStyle styles[]
            = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        if (m_drawStyle > 0 && m_drawStyle < 5)
            pen.setStyle(styles[m_drawStyle]);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    p.setPen(pen);
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    p.drawLine(a, b);
    touched(
        QRectF(a, b).normalized().adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth));
    scheduleUpdate();
}

void Surface::lineBox(double x1, double y1, double x2, double y2, Colour colour)
{
    DrawOp op = newOp(DrawOp::Box, colour);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.filled = true;
    op.fillColour = colour;
    if (!recordAndMoveTo(op, x2, y2, {x1, y1, x2, y2}))
        return;

    prepareImage();
    const QRect box = boxPixels(x1, y1, x2, y2, m_drawWidth);
    QPainter &p = imagePainter();
    p.fillRect(box, toQColor(colour));
    touched(box);
    scheduleUpdate();
}

void Surface::circle(double x, double y, double r)
{
    circle(x, y, r, m_foreColor);
}

void Surface::circle(double x, double y, double r, Colour colour)
{
    DrawOp op = newOp(DrawOp::Circle, colour);
    op.x1 = x, op.y1 = y, op.radius = r;
    op.filled = m_fillStyle == 0;
    op.fillColour = m_fillColor;
    if (!recordAndMoveTo(op, x, y, {x, y, r}))
        return;

    prepareImage();
    const bool filled = m_fillStyle == 0;
    const DiscStyle style {std::min(std::fabs(r * pixelsPerUnitX()), kPixelLimit), colour,
                           m_drawWidth, filled, filled ? m_fillColor : 0};
    m_discs.draw(toPixels(x, y), style, m_image.devicePixelRatio(),
                 [this]() -> QPainter & { return imagePainter(); });
    scheduleUpdate();
}

void Surface::circle(double x, double y, double r, Colour colour, double start, double end)
{
    DrawOp op = newOp(DrawOp::Circle, colour);
    op.x1 = x, op.y1 = y, op.radius = r;
    op.arc = true;
    op.start = start, op.end = end;
    if (!recordAndMoveTo(op, x, y, {x, y, r, start, end}))
        return;

    prepareImage();
    const double twoPi = 2 * std::numbers::pi;
    double span = std::fmod(end - start, twoPi);
    if (span <= 0)
        span += twoPi;
    const QPointF c = toPixels(x, y);
    const double rp = std::min(std::fabs(r * pixelsPerUnitX()), kPixelLimit);
    const double toSixteenths = 180.0 / std::numbers::pi * 16.0;
    QPainter &p = imagePainter();
    QPen pen(toQColor(colour));
    pen.setWidth(m_drawWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // drawArc counts counter-clockwise on screen, as the frames of this program do (y up).
    const QRectF bounds(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    p.drawArc(bounds, int(std::lround(start * toSixteenths)),
              int(std::lround(span * toSixteenths)));
    touched(bounds.adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth, m_drawWidth));
    scheduleUpdate();
}

void Surface::pset(double x, double y)
{
    pset(x, y, m_foreColor);
}

void Surface::pset(double x, double y, Colour colour)
{
    DrawOp op = newOp(DrawOp::PSet, colour);
    op.x1 = x, op.y1 = y;
    if (!recordAndMoveTo(op, x, y, {x, y}))
        return;

    prepareImage();
    const QPointF c = toPixels(x, y);
    QPainter &p = imagePainter();
    touched(QRectF(c.x() - m_drawWidth, c.y() - m_drawWidth, 2 * m_drawWidth, 2 * m_drawWidth));
    if (m_drawWidth <= 1) {
        p.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), toQColor(colour));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(colour));
        p.drawEllipse(c, m_drawWidth / 2.0, m_drawWidth / 2.0);
    }
    scheduleUpdate();
}

QFont Surface::currentFont() const
{
    const QString key = m_fontName + QLatin1Char('/') + QString::number(m_fontSize)
        + (m_fontBold ? QLatin1String("/b") : QLatin1String("/n"));
    if (key != m_fontKey) {
        QFont f = m_fontName.isEmpty() ? font() : QFont(m_fontName);
        // Points at the screen's logical resolution, as the widgets measure them.
        f.setPixelSize(std::max(1, int(std::lround(m_fontSize * screenDpi() / 72.0))));
        f.setBold(m_fontBold);
        f.setStyleStrategy(QFont::NoAntialias);
        const QFontMetricsF metrics(f);
        m_font = f;
        m_fontAscent = metrics.ascent();
        m_fontLineHeight = metrics.height();
        m_fontKey = key;
    }
    return m_font;
}

void Surface::print(const QString &text)
{
    DrawOp op = newOp(DrawOp::Print, m_foreColor);
    op.x1 = m_currentX, op.y1 = m_currentY;
    op.text = text;
    op.fontSize = m_fontSize;
    op.bold = m_fontBold;
    record(op);

    const QFont f = currentFont();
    if (!finite({m_currentX, m_currentY})) {
        ++g_nonFinite;
    } else {
        prepareImage();
        const QPointF at = toPixels(m_currentX, m_currentY);
        QPainter &p = imagePainter();
        p.setFont(f);
        p.setPen(toQColor(m_foreColor));
        p.drawText(QPointF(at.x(), at.y() + m_fontAscent), text);
        touched(QRectF(at.x(), at.y(), QFontMetricsF(f).horizontalAdvance(text) + 4,
                       m_fontLineHeight + 4));
        scheduleUpdate();
    }
    const double perUnit = pixelsPerUnitY();
    m_currentX = frame().left;
    if (perUnit != 0)
        m_currentY += m_fontLineHeight / perUnit;
}

void printAt(Surface &surface, double x, double y, const QString &text)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

bool Surface::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    case QEvent::Show:
    case QEvent::ParentChange:
    case QEvent::WindowChangeInternal:
        m_imageFitsDpr = 0;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Surface::paintEvent(QPaintEvent *event)
{
    m_imageFitsDpr = 0;
    m_updatePending = false;
    endPainting();
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, toQColor(m_backColor));
    if (!m_image.isNull()) {
        const qreal dpr = m_image.devicePixelRatio();
        p.drawImage(QRectF(r), m_image,
                    QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    }
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

} // namespace platform
