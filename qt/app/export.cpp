// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and data out of the windows.
//
// Names in this file (transliterated Greek):
//   grafiki/eikona   γραφική/εικόνα   the graph window and its picture box
//   diagrlinear                       the linear source's diagram window
#include "export.h"

#include "handlers/datafiles.h"
#include "platform/dialogplace.h"
#include "platform/form.h"
#include "scenes.h"
#include "shown.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QSvgGenerator>

#include <QCoreApplication>
#include <cmath>
#include <iterator>
#include <span>

namespace app {

namespace {

using forms::FormId;
using platform::DrawOp;

FileNameAsker g_asker;
std::function<void(const QString &)> g_failureSink;

QString g_lastFolder;

bool hasData(FormId id)
{
    return id == FormId::grafiki || id == FormId::diagrlinear;
}

QPainterPath pathOf(const DrawOp &op, const platform::Surface &s)
{
    QPainterPath path;
    const QPointF a = s.toPixels(op.x1, op.y1);
    switch (op.kind) {
    case DrawOp::Cls:
        path.addRect(QRectF(QPointF(0, 0), QSizeF(s.size())));
        break;
    case DrawOp::Line:
        path.moveTo(a);
        path.lineTo(s.toPixels(op.x2, op.y2));
        break;
    case DrawOp::Box:
        // The whole pixels that the screen's drawing sets: the band's slabs, each half a pixel
        // high, then join as on the screen instead of showing smoothed seams between them.
        path.addRect(QRectF(s.boxPixels(op.x1, op.y1, op.x2, op.y2, op.width)));
        break;
    case DrawOp::Circle: {
        const double r = std::fabs(op.radius * s.pixelsPerUnitX());
        const QRectF box(a.x() - r, a.y() - r, 2 * r, 2 * r);
        if (op.arc) {
            const double from = op.start * 180 / M_PI;
            double sweep = (op.end - op.start) * 180 / M_PI;
            if (sweep < 0)
                sweep += 360;
            path.arcMoveTo(box, from);
            path.arcTo(box, from, sweep);
        } else {
            path.addEllipse(box);
        }
        break;
    }
    case DrawOp::PSet: {
        const double d = std::max(1, op.width);
        path.addEllipse(a, d / 2, d / 2);
        break;
    }
    case DrawOp::Print: {
        QFont font(QString::fromStdString(model::desktop().greekSerifFamily()));
        font.setPointSizeF(op.fontSize > 0 ? op.fontSize : 8.25);
        font.setBold(op.bold);
        const QFontMetricsF metrics(font);
        path.addText(a + QPointF(0, metrics.ascent()), font, platform::textOf(op));
        break;
    }
    }
    return path;
}

bool finiteOp(const DrawOp &op)
{
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2)
        && std::isfinite(op.y2) && std::isfinite(op.radius);
}

QPen penOf(const DrawOp &op)
{
    QPen pen(platform::toQColor(op.colour));
    pen.setWidth(op.width);
    if (op.style == 2 && op.width == 1)
        pen.setStyle(Qt::DotLine);
    return pen;
}

// Fills the path, cut to the clip when it reaches out of it (a picture box's drawing within its
// box: the SVG painter does not clip).
void fillWithin(QPainter &p, const QPainterPath &path, const QBrush &brush, const QRectF *clip)
{
    if (!clip || clip->contains(path.boundingRect())) {
        p.fillPath(path, brush);
        return;
    }
    QPainterPath box;
    box.addRect(*clip);
    const QPainterPath cut = path.intersected(box);
    if (!cut.isEmpty())
        p.fillPath(cut, brush);
}

// Paints one operation as one path in the surface's logical pixels; with a clip, what reaches
// out of it is cut off.
void paintOp(QPainter &p, const DrawOp &op, const platform::Surface &s, const QRectF *clip)
{
    const QPainterPath path = pathOf(op, s);
    const QColor colour = platform::toQColor(op.colour);
    switch (op.kind) {
    case DrawOp::Cls:
        fillWithin(p, path, platform::toQColor(s.backColor()), clip);
        return;
    case DrawOp::PSet:
    case DrawOp::Print:
        fillWithin(p, path, colour, clip);
        return;
    case DrawOp::Box:
        fillWithin(p, path, op.filled ? platform::toQColor(op.fillColour) : colour, clip);
        return;
    case DrawOp::Line:
    case DrawOp::Circle: {
        const QPen pen = penOf(op);
        const bool filled = op.kind == DrawOp::Circle && op.filled && !op.arc;
        const double reach = op.width;
        if (!clip || clip->contains(path.boundingRect().adjusted(-reach, -reach, reach, reach))) {
            p.setPen(pen);
            p.setBrush(filled ? QBrush(platform::toQColor(op.fillColour)) : QBrush(Qt::NoBrush));
            p.drawPath(path);
            return;
        }
        // Cut to the box, the line becomes its stroke's outline, filled.
        if (filled)
            fillWithin(p, path, platform::toQColor(op.fillColour), clip);
        fillWithin(p, QPainterPathStroker(pen).createStroke(path), colour, clip);
        return;
    }
    }
}

// The surfaces shown inside a window at their places: the graph's picture box.
QList<platform::Surface *> boxesOf(const platform::Surface &s)
{
    QList<platform::Surface *> boxes;
    for (platform::Surface *child : s.findChildren<platform::Surface *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            boxes << child;
    return boxes;
}

// Paints the surface's drawing as it stands, and its picture boxes over it at their places.
void paintDrawing(QPainter &p, const platform::Surface &s, const QRectF *clip)
{
    // The background first, whether the drawing began with an erasure or on the surface as
    // it was made.
    DrawOp background;
    background.kind = DrawOp::Cls;
    paintOp(p, background, s, clip);
    for (const DrawOp &op : s.drawingAsItStands())
        if (op.kind != DrawOp::Cls && finiteOp(op))
            paintOp(p, op, s, clip);
    for (const platform::Surface *box : boxesOf(s)) {
        p.save();
        p.translate(box->pos());
        const QRectF within(QPointF(0, 0), QSizeF(box->size()));
        paintDrawing(p, *box, &within);
        p.restore();
    }
}


// The window's surface that the shortcuts act on: the window as seen.
platform::Surface &surfaceOf(FormId id)
{
    switch (id) {
    case FormId::eisagogiki:
        return shown(forms::eisagogiki());
    case FormId::apotelesma:
        return shown(forms::apotelesma());
    case FormId::grafiki:
        return shown(forms::grafiki());
    case FormId::linearsource:
        return shown(forms::linearsource());
    case FormId::diagrlinear:
        return shown(forms::diagrlinear());
    }
    return shown(forms::eisagogiki());
}

class MenuFilter : public QObject
{
public:
    MenuFilter(FormId id, platform::Surface &s)
        : QObject(&s)
        , m_id(id)
        , m_surface(s)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *e = static_cast<QContextMenuEvent *>(event);
        QMenu menu;
        // The menu shows the window's shortcuts beside what they do. A menu that belongs to no
        // menu bar lends its actions' shortcuts to no window: the keys stay the window's
        // QShortcuts alone, never ambiguous.
        menu.addAction(QCoreApplication::translate("Export", "Copy picture"),
                       [this] { copyPicture(m_surface); })
            ->setShortcut(QKeySequence::Copy);
        menu.addAction(QCoreApplication::translate("Export", "Save picture…"),
                       [this] { savePicture(m_surface); })
            ->setShortcut(QKeySequence::Save);
        if (hasData(m_id))
            menu.addAction(QCoreApplication::translate("Export", "Save data…"),
                           [id = m_id] { saveData(id); });
        addSceneActions(menu);
        menu.exec(e->globalPos());
        return true;
    }

private:
    FormId m_id;
    platform::Surface &m_surface;
};

void watch(FormId id, platform::Surface &s)
{
    s.recordCurrentDrawing();
    s.installEventFilter(new MenuFilter(id, s));
}

} // namespace

QImage pictureOf(const platform::Surface &s)
{
    const QImage &image = s.image();
    const qreal dpr = image.isNull() ? s.devicePixelRatioF() : image.devicePixelRatio();
    const QSize size(int(std::ceil(std::max(1, s.width()) * dpr)),
                     int(std::ceil(std::max(1, s.height()) * dpr)));
    // The image may be larger than the window: it keeps its pixels when the window shrinks.
    QImage picture;
    if (QRect(QPoint(0, 0), image.size()).contains(QRect(QPoint(0, 0), size))) {
        picture = image.copy(QRect(QPoint(0, 0), size));
    } else {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(platform::toQColor(s.backColor()));
        QPainter p(&picture);
        p.drawImage(QPoint(0, 0), image);
    }
    picture.setDevicePixelRatio(dpr);
    const QList<platform::Surface *> boxes = boxesOf(s);
    if (!boxes.isEmpty()) {
        QPainter p(&picture);
        for (const platform::Surface *box : boxes)
            p.drawImage(QPointF(box->pos()), pictureOf(*box));
    }
    return picture;
}

QByteArray pngOf(const platform::Surface &s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pictureOf(s).save(&buffer, "PNG");
    return bytes;
}

QByteArray svgOf(const platform::Surface &s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(s.size());
    generator.setViewBox(QRect(QPoint(0, 0), s.size()));
    generator.setTitle(s.windowTitle());
    QPainter p(&generator);
    paintDrawing(p, s, nullptr);
    p.end();
    return bytes;
}

QByteArray cylindricalProfileCsv()
{
    return QByteArray::fromStdString(handlers::cylindricalProfileCsv());
}

QByteArray cylindricalZonesCsv()
{
    return QByteArray::fromStdString(handlers::cylindricalZonesCsv());
}

QByteArray linearProfileCsv()
{
    return QByteArray::fromStdString(handlers::linearProfileCsv());
}

QByteArray linearZonesCsv()
{
    return QByteArray::fromStdString(handlers::linearZonesCsv());
}

QString zonesFileFor(const QString &dataFile)
{
    const QFileInfo info(dataFile);
    const QString base = info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
        ? info.completeBaseName()
        : info.fileName();
    return info.dir().filePath(base + QStringLiteral("-zones.csv"));
}

void tell(const QString &text)
{
    if (g_failureSink)
        g_failureSink(text);
    else
        platform::showMessage(text);
}

QString askSaveFileName(const QString &caption, const QString &filters, QString *chosenFilter)
{
    if (g_asker)
        return g_asker(caption, filters, chosenFilter);
    // The dialog belongs to the window the user works in, lies within the work area and gives
    // the keyboard back there when it closes.
    QFileDialog dialog(platform::userWindow(), caption, lastFolder(), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (chosenFilter && !chosenFilter->isEmpty())
        dialog.selectNameFilter(*chosenFilter);
    if (platform::runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

void rememberFolder(const QString &path)
{
    g_lastFolder = QFileInfo(path).absolutePath();
}

QString lastFolder()
{
    return g_lastFolder.isEmpty() ? QDir::homePath() : g_lastFolder;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeWholeFiles({{path, bytes}}, error);
}

void setFailureSink(std::function<void(const QString &)> sink)
{
    g_failureSink = std::move(sink);
}

void setFileNameAsker(FileNameAsker asker)
{
    g_asker = std::move(asker);
}

void copyPicture(const platform::Surface &s)
{
    QApplication::clipboard()->setImage(pictureOf(s));
}

void savePicture(const platform::Surface &s)
{
    const QString png = QCoreApplication::translate("Export", "PNG picture (*.png)");
    const QString svg = QCoreApplication::translate("Export", "SVG drawing (*.svg)");
    QString filter = png;
    QString path = askSaveFileName(QCoreApplication::translate("Export", "Save picture"),
                       png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    const bool asSvg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
        || (filter == svg && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive));
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += asSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
    rememberFolder(path);
    QString error;
    if (!writeWhole(path, asSvg ? svgOf(s) : pngOf(s), &error))
        tell(error);
}

void saveData(FormId id)
{
    if (!hasData(id))
        return;
    QString path = askSaveFileName(QCoreApplication::translate("Export", "Save data"),
                       QCoreApplication::translate("Export", "CSV table (*.csv)"), nullptr);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".csv");
    rememberFolder(path);
    const bool cylindrical = id == FormId::grafiki;
    // Both files or neither: a failure leaves the two as they were.
    QString error;
    if (!writeWholeFiles(
            {{zonesFileFor(path), cylindrical ? cylindricalZonesCsv() : linearZonesCsv()},
             {path, cylindrical ? cylindricalProfileCsv() : linearProfileCsv()}},
            &error))
        tell(error);
}

void attachExport(FormId id)
{
    platform::Form *form = nullptr;
    switch (id) {
    case FormId::eisagogiki:
        form = &shown(forms::eisagogiki());
        break;
    case FormId::apotelesma:
        form = &shown(forms::apotelesma());
        break;
    case FormId::grafiki:
        form = &shown(forms::grafiki());
        watch(id, *shown(forms::grafiki().eikona));
        break;
    case FormId::linearsource:
        form = &shown(forms::linearsource());
        break;
    case FormId::diagrlinear:
        form = &shown(forms::diagrlinear());
        break;
    }
    watch(id, *form);
    auto *copy = new QShortcut(QKeySequence::Copy, form);
    QObject::connect(copy, &QShortcut::activated, form, [id] { copyPicture(surfaceOf(id)); });
    auto *save = new QShortcut(QKeySequence::Save, form);
    QObject::connect(save, &QShortcut::activated, form, [id] { savePicture(surfaceOf(id)); });
}

} // namespace app
