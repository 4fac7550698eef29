// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: the persistent image, the drawing state and the drawing operations.
#include "surface.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

QPainter &Surface::imagePainter()
{
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    // Every operation starts from the same painter state. Nothing is smoothed: each operation
    // sets whole pixels to its colours and leaves the others alone, so that drawing the same
    // thing again where it stands changes no pixel (a smoothed edge blended over itself grows
    // darker at every repeat).
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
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

void Surface::ensureImage()
{
    const qreal dpr = devicePixelRatioF();
    const QSize wanted(int(std::ceil(std::max(1, width()) * dpr)),
                       int(std::ceil(std::max(1, height()) * dpr)));
    if (!m_image.isNull() && m_image.devicePixelRatio() == dpr && m_image.width() >= wanted.width()
        && m_image.height() >= wanted.height())
        return;
    endPainting();
    QImage grown = blankImage(
        wanted.expandedTo(m_image.devicePixelRatio() == dpr ? m_image.size() : QSize()));
    grown.setDevicePixelRatio(dpr);
    grown.fill(toQColor(m_backColor));
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(QPointF(0, 0), m_image);
    }
    m_image = grown;
    m_discs.forgetPlaced();
}

void Surface::prepareImage()
{
    ensureImage();
    if (m_eraseBeforeDrawing) {
        endPainting();
        m_image.fill(toQColor(m_backColor));
        m_discs.forgetPlaced();
        m_eraseBeforeDrawing = false;
    }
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

void Surface::record(DrawOp op)
{
    // An erasure, or the first operation after one was asked for, starts a new drawing.
    if (m_currentDrawingOnly && (op.kind == DrawOp::Cls || m_eraseBeforeDrawing))
        m_ops.clear();
    if (m_recording) {
        op.serial = ++g_serial;
        m_ops.push_back(std::move(op));
    }
}

void Surface::setBackColor(Colour c)
{
    m_backColor = c;
    if (m_currentDrawingOnly)
        m_ops.clear();
    ensureImage();
    endPainting();
    m_image.fill(toQColor(c));
    m_eraseBeforeDrawing = false;
    m_discs.forgetPlaced();
    scheduleUpdate();
}

void Surface::cls()
{
    ensureImage();
    endPainting();
    m_image.fill(toQColor(m_backColor));
    m_eraseBeforeDrawing = false;
    m_discs.forgetPlaced();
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
    // Whole pixels from the smaller to the larger corner, both included, so that boxes stacked
    // edge to edge leave no gap and a box of zero height still shows one row.
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    const int left = int(std::floor(std::min(a.x(), b.x())));
    const int right = int(std::floor(std::max(a.x(), b.x())));
    const int top = int(std::floor(std::min(a.y(), b.y())));
    const int bottom = int(std::floor(std::max(a.y(), b.y())));
    const int grow = m_drawWidth / 2;
    QPainter &p = imagePainter();
    const QRect box(QPoint(left - grow, top - grow), QPoint(right + grow, bottom + grow));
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

void Surface::paintEvent(QPaintEvent *event)
{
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
