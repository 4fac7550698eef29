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

// A radius far beyond any screen is pulled in, as UserFrame::toPixels pulls in coordinates.
constexpr double kPixelLimit = 1.0e6;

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

Surface::Surface(QWidget *parent)
    : QWidget(parent)
    , m_own(std::make_unique<model::Surface>())
    , m_model(m_own.get())
{
    const QColor window = palette().color(QPalette::Window);
    m_model->setInitialBackColor(RGB(window.red(), window.green(), window.blue()));
    m_model->setView(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::Surface(model::Surface &shown, QWidget *parent)
    : QWidget(parent)
    , m_model(&shown)
{
    m_model->setView(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::Surface(std::unique_ptr<model::Surface> own, QWidget *parent)
    : QWidget(parent)
    , m_own(std::move(own))
    , m_model(m_own.get())
{
    m_model->setView(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface::~Surface()
{
    if (m_model->view() == this)
        m_model->setView(nullptr);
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
                p.fillRect(QRectF(r.topLeft() / dpr, QSizeF(r.size()) / dpr), toQColor(m_model->backColor()));
            m_staleBeyond = QSize();
            m_discs.forgetPlaced();
        }
        return;
    }
    endPainting();
    QImage grown = blankImage(
        wanted.expandedTo(m_image.devicePixelRatio() == dpr ? m_image.size() : QSize()));
    grown.setDevicePixelRatio(dpr);
    grown.fill(toQColor(m_model->backColor()));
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
    const QColor back = toQColor(m_model->backColor());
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
    m_discs.forgetPlaced();
}

void Surface::erase(Colour)
{
    eraseImage();
    scheduleUpdate();
}

void Surface::draw(const DrawOp &op, const UserFrame &frame)
{
    ensureImage();
    switch (op.kind) {
    case DrawOp::Cls:
        return;
    case DrawOp::Line:
        drawLine(op, frame);
        break;
    case DrawOp::Box:
        drawBox(op, frame);
        break;
    case DrawOp::Circle:
        if (op.arc)
            drawArc(op, frame);
        else
            drawDisc(op, frame);
        break;
    case DrawOp::PSet:
        drawDot(op, frame);
        break;
    case DrawOp::Print:
        drawText(op, frame);
        break;
    }
    scheduleUpdate();
}

void Surface::drawLine(const DrawOp &op, const UserFrame &frame)
{
    QPainter &p = imagePainter();
    QPen pen(toQColor(op.colour));
    pen.setWidth(op.width);
    if (op.width == 1) {
        // Broken styles show only on lines one pixel wide.
        static const Qt::PenStyle styles[]
            = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        if (op.style > 0 && op.style < 5)
            pen.setStyle(styles[op.style]);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    p.setPen(pen);
    const QPointF a = toQt(frame.toPixels(op.x1, op.y1)), b = toQt(frame.toPixels(op.x2, op.y2));
    p.drawLine(a, b);
    touched(QRectF(a, b).normalized().adjusted(-op.width, -op.width, op.width, op.width));
}

void Surface::drawBox(const DrawOp &op, const UserFrame &frame)
{
    const QRect box = toQt(frame.boxPixels(op.x1, op.y1, op.x2, op.y2, op.width));
    QPainter &p = imagePainter();
    p.fillRect(box, toQColor(op.colour));
    touched(box);
}

void Surface::drawDisc(const DrawOp &op, const UserFrame &frame)
{
    const DiscStyle style {std::min(std::fabs(op.radius * frame.pixelsPerUnitX()), kPixelLimit),
                           op.colour, op.width, op.filled, op.filled ? op.fillColour : 0};
    m_discs.draw(toQt(frame.toPixels(op.x1, op.y1)), style, m_image.devicePixelRatio(),
                 [this]() -> QPainter & { return imagePainter(); });
}

void Surface::drawArc(const DrawOp &op, const UserFrame &frame)
{
    const double twoPi = 2 * std::numbers::pi;
    double span = std::fmod(op.end - op.start, twoPi);
    if (span <= 0)
        span += twoPi;
    const QPointF c = toQt(frame.toPixels(op.x1, op.y1));
    const double rp = std::min(std::fabs(op.radius * frame.pixelsPerUnitX()), kPixelLimit);
    const double toSixteenths = 180.0 / std::numbers::pi * 16.0;
    QPainter &p = imagePainter();
    QPen pen(toQColor(op.colour));
    pen.setWidth(op.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // drawArc counts counter-clockwise on screen, as the frames of this program do (y up).
    const QRectF bounds(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    p.drawArc(bounds, int(std::lround(op.start * toSixteenths)),
              int(std::lround(span * toSixteenths)));
    touched(bounds.adjusted(-op.width, -op.width, op.width, op.width));
}

void Surface::drawDot(const DrawOp &op, const UserFrame &frame)
{
    const QPointF c = toQt(frame.toPixels(op.x1, op.y1));
    QPainter &p = imagePainter();
    touched(QRectF(c.x() - op.width, c.y() - op.width, 2 * op.width, 2 * op.width));
    if (op.width <= 1) {
        p.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), toQColor(op.colour));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(op.colour));
        p.drawEllipse(c, op.width / 2.0, op.width / 2.0);
    }
}

QFont Surface::fontFor(const std::string &family, double points, bool bold) const
{
    std::string key = family;
    key += '/';
    key += std::to_string(points);
    key += bold ? "/b" : "/n";
    if (key != m_fontKey) {
        QFont f = family.empty() ? font() : QFont(QString::fromStdString(family));
        // Points at the screen's logical resolution, as the widgets measure them.
        f.setPixelSize(std::max(1, int(std::lround(points * screenDpi() / 72.0))));
        f.setBold(bold);
        f.setStyleStrategy(QFont::NoAntialias);
        const QFontMetricsF metrics(f);
        m_font = f;
        m_fontAscent = metrics.ascent();
        m_fontLineHeight = metrics.height();
        m_fontKey = std::move(key);
    }
    return m_font;
}

double Surface::lineHeight(const std::string &family, double points, bool bold)
{
    fontFor(family, points, bold);
    return m_fontLineHeight;
}

void Surface::drawText(const DrawOp &op, const UserFrame &frame)
{
    const QFont f = fontFor(op.font, op.fontSize, op.bold);
    const QString text = QString::fromStdString(op.text);
    const QPointF at = toQt(frame.toPixels(op.x1, op.y1));
    QPainter &p = imagePainter();
    p.setFont(f);
    p.setPen(toQColor(op.colour));
    p.drawText(QPointF(at.x(), at.y() + m_fontAscent), text);
    touched(QRectF(at.x(), at.y(), QFontMetricsF(f).horizontalAdvance(text) + 4,
                   m_fontLineHeight + 4));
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
    p.fillRect(r, toQColor(m_model->backColor()));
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
