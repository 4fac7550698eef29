// SPDX-License-Identifier: GPL-3.0-or-later
// The widget that shows a drawing surface of the model: a persistent image at the screen's
// device pixel ratio, into which each drawing operation is painted as the model draws it. The
// mapping of the frame onto pixels is the model's, the reuse of repainted discs the DiscCache's.
// A surface made on its own holds a model surface of its own, whose drawing calls it passes on.
//
// Names in this file: none transliterated.
#pragma once

#include "colour.h"
#include "disccache.h"
#include "userframe.h"

#include "model/surface.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {

using model::DrawOp;

/// An operation's text as Qt holds it.
inline QString textOf(const DrawOp &op)
{
    return QString::fromStdString(op.text);
}

class Surface : public QWidget, public model::SurfaceView
{
    Q_OBJECT

public:
    /// A surface with a model surface of its own.
    explicit Surface(QWidget *parent = nullptr);
    /// The view of a model surface, which outlives it.
    explicit Surface(model::Surface &shown, QWidget *parent = nullptr);
    ~Surface() override;

    model::Surface &model() { return *m_model; }
    const model::Surface &model() const { return *m_model; }

    // The model's drawing, passed on.
    void scale(double x1, double y1, double x2, double y2) { m_model->scale(x1, y1, x2, y2); }
    Frame frame() const { return m_model->frame(); }
    UserFrame userFrame() const { return m_model->userFrame(); }
    double scaleHeight() const { return m_model->scaleHeight(); }
    double scaleWidth() const { return m_model->scaleWidth(); }
    void cls() { m_model->cls(); }
    void line(double x1, double y1, double x2, double y2) { m_model->line(x1, y1, x2, y2); }
    void line(double x1, double y1, double x2, double y2, Colour c) { m_model->line(x1, y1, x2, y2, c); }
    void lineBox(double x1, double y1, double x2, double y2, Colour c) { m_model->lineBox(x1, y1, x2, y2, c); }
    void circle(double x, double y, double r) { m_model->circle(x, y, r); }
    void circle(double x, double y, double r, Colour c) { m_model->circle(x, y, r, c); }
    void circle(double x, double y, double r, Colour c, double start, double end)
    {
        m_model->circle(x, y, r, c, start, end);
    }
    void pset(double x, double y) { m_model->pset(x, y); }
    void pset(double x, double y, Colour c) { m_model->pset(x, y, c); }
    void print(const QString &text) { m_model->print(text.toStdString()); }
    double currentX() const { return m_model->currentX(); }
    double currentY() const { return m_model->currentY(); }
    void setCurrentX(double x) { m_model->setCurrentX(x); }
    void setCurrentY(double y) { m_model->setCurrentY(y); }
    Colour foreColor() const { return m_model->foreColor(); }
    void setForeColor(Colour c) { m_model->setForeColor(c); }
    Colour fillColor() const { return m_model->fillColor(); }
    void setFillColor(Colour c) { m_model->setFillColor(c); }
    int fillStyle() const { return m_model->fillStyle(); }
    void setFillStyle(int s) { m_model->setFillStyle(s); }
    int drawWidth() const { return m_model->drawWidth(); }
    void setDrawWidth(int w) { m_model->setDrawWidth(w); }
    int drawStyle() const { return m_model->drawStyle(); }
    void setDrawStyle(int s) { m_model->setDrawStyle(s); }
    double fontSize() const { return m_model->fontSize(); }
    void setFontSize(double points) { m_model->setFontSize(points); }
    bool fontBold() const { return m_model->fontBold(); }
    void setFontBold(bool b) { m_model->setFontBold(b); }
    QString fontName() const { return QString::fromStdString(m_model->fontName()); }
    void setFontName(const QString &family) { m_model->setFontName(family.toStdString()); }
    Colour backColor() const { return m_model->backColor(); }
    void setBackColor(Colour c) { m_model->setBackColor(c); }
    void eraseBeforeNextDrawing() { m_model->eraseBeforeNextDrawing(); }
    void setRecording(bool on) { m_model->setRecording(on); }
    bool isRecording() const { return m_model->isRecording(); }
    const std::vector<DrawOp> &ops() const { return m_model->ops(); }
    void clearOps() { m_model->clearOps(); }
    std::vector<DrawOp> drawingAsItStands() const { return m_model->drawingAsItStands(); }
    void setKeepCurrentDrawingOnly(bool on) { m_model->setKeepCurrentDrawingOnly(on); }
    void recordCurrentDrawing() { m_model->recordCurrentDrawing(); }
    static quint64 nonFiniteCount() { return model::Surface::nonFiniteCount(); }
    static void setRecordingByDefault(bool on) { model::Surface::setRecordingByDefault(on); }

    /// Pixel position (in the widget's logical pixels) of a point in the current frame, and
    /// pixel lengths of frame lengths.
    QPointF toPixels(double x, double y) const { return toQt(userFrame().toPixels(x, y)); }
    double pixelsPerUnitX() const { return userFrame().pixelsPerUnitX(); }
    double pixelsPerUnitY() const { return userFrame().pixelsPerUnitY(); }
    /// The whole logical pixels that lineBox(x1, y1, x2, y2) sets at the present frame and
    /// DrawWidth.
    QRect boxPixels(double x1, double y1, double x2, double y2, int drawWidth) const
    {
        return toQt(userFrame().boxPixels(x1, y1, x2, y2, drawWidth));
    }

    /// The drawing as it stands (device pixels).
    const QImage &image() const;

    // The model's surface shown here.
    model::Size pixelSize() const override { return {width(), height()}; }
    void erase(Colour background) override;
    void draw(const DrawOp &op, const UserFrame &frame) override;
    double lineHeight(const std::string &family, double points, bool bold) override;

protected:
    /// A surface that holds the model surface given.
    Surface(std::unique_ptr<model::Surface> own, QWidget *parent);
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensureImage();
    // The device pixel ratio and the window's size for which the image was last found large
    // enough; 0 when the ratio must be asked for again.
    qreal m_imageFitsDpr = 0;
    QSize m_imageFitsSize;
    /// Fills the image with the background colour where the window shows it.
    void eraseImage();
    /// The window's size in device pixels.
    QSize shownSize() const;
    // After an erasure of part of a larger image, the part erased (device pixels); what lies
    // beyond it is stale. Invalid when the whole image is current.
    QSize m_staleBeyond;
    QFont fontFor(const std::string &family, double points, bool bold) const;

    void drawLine(const DrawOp &op, const UserFrame &frame);
    void drawBox(const DrawOp &op, const UserFrame &frame);
    void drawDisc(const DrawOp &op, const UserFrame &frame);
    void drawArc(const DrawOp &op, const UserFrame &frame);
    void drawDot(const DrawOp &op, const UserFrame &frame);
    void drawText(const DrawOp &op, const UserFrame &frame);

    /// Records that the pixels of r (logical pixels) have been drawn over.
    void touched(const QRectF &r) { m_discs.touched(r); }
    DiscCache m_discs;
    // The font of the last print, kept while name, size and weight stay the same.
    mutable QFont m_font;
    mutable double m_fontLineHeight = 0, m_fontAscent = 0;
    mutable std::string m_fontKey;

    std::unique_ptr<model::Surface> m_own;
    model::Surface *m_model;
    QImage m_image;
    // One painter stays open on the image between operations; it is closed before the image is
    // shown, read or replaced.
    mutable QPainter m_painter;
    QPainter &imagePainter();
    void endPainting() const;
    void scheduleUpdate();
    bool m_updatePending = false;
};

/// Prints the text with its top-left corner at (x, y): the current position moves there first.
inline void printAt(Surface &surface, double x, double y, const QString &text)
{
    model::printAt(surface.model(), x, y, text.toStdString());
}

} // namespace platform
