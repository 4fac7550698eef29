// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface without a toolkit: the frame set by scale, the drawing state (current
// position, colours, width, style, font) and the drawing operations in user units, kept as a
// list a front end paints and a test reads. A front end shows a surface through a SurfaceView,
// which paints each operation as it comes and answers the area's size and a font's line height.
//
// Names in this file: none transliterated.
#pragma once

#include "colour.h"
#include "userframe.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace model {

/// One drawing operation, with its arguments resolved against the drawing state.
struct DrawOp
{
    enum Kind { Cls, Line, Box, Circle, PSet, Print };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0,
           y2 = 0; ///< Line, Box: the two ends; Circle, PSet, Print: (x1, y1)
    double radius = 0; ///< Circle
    bool arc = false; ///< Circle: only the arc from start to end
    double start = 0, end = 0; ///< Circle with arc: radians, counter-clockwise from +x
    Colour colour = 0; ///< the line, outline, dot or text colour
    bool filled = false; ///< Box, and Circle when FillStyle is solid
    Colour fillColour = 0;
    int width = 1; ///< DrawWidth
    int style = 0; ///< DrawStyle (0 solid, 2 dotted)
    std::string text; ///< Print, UTF-8
    std::string font; ///< Print: the family, empty for the window's own
    double fontSize = 0; ///< Print
    bool bold = false; ///< Print
    std::uint64_t serial = 0; ///< order among the operations of every surface
};

/// Whether two operations set the same pixels to the same colours.
bool drawsTheSame(const DrawOp &a, const DrawOp &b);

/// How a front end shows a surface.
class SurfaceView
{
public:
    virtual ~SurfaceView() = default;
    /// The drawable area, in logical pixels.
    virtual Size pixelSize() const = 0;
    /// Erases the drawing to the background colour.
    virtual void erase(Colour background) = 0;
    /// Paints one operation, whose coordinates are finite numbers, in the frame given.
    virtual void draw(const DrawOp &op, const UserFrame &frame) = 0;
    /// The height of a line of text in the font (family, empty for the window's own; points;
    /// bold), in logical pixels.
    virtual double lineHeight(const std::string &family, double points, bool bold) = 0;
};

class Surface
{
public:
    Surface();
    virtual ~Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    /// The front end's view of this surface from now on (not owned; nullptr: none).
    void setView(SurfaceView *view) { m_view = view; }
    SurfaceView *view() const { return m_view; }
    /// The drawable area in logical pixels: the view's, or, without one, as last set.
    Size pixelSize() const;
    void setPixelSize(Size size) { m_size = size; }
    int pixelWidth() const { return pixelSize().width; }
    int pixelHeight() const { return pixelSize().height; }

    /// After it, (x1, y1) is the top-left and (x2, y2) the bottom-right corner of the drawable
    /// area; y1 > y2 makes y grow upwards. Moves no control.
    void scale(double x1, double y1, double x2, double y2);
    /// The current frame: twips from the top-left corner until scale() is called.
    Frame frame() const { return userFrame().frame(); }
    /// The current frame laid over the drawable area.
    UserFrame userFrame() const;
    double scaleHeight() const { return frame().height; }
    double scaleWidth() const { return frame().width; }
    double pixelsPerUnitX() const { return userFrame().pixelsPerUnitX(); }
    double pixelsPerUnitY() const { return userFrame().pixelsPerUnitY(); }
    PointF toPixels(double x, double y) const { return userFrame().toPixels(x, y); }

    /// Erases the drawable area to the background colour and puts the current position at 0, 0.
    void cls();
    /// Straight line in the foreground colour (or the given one); the position moves to (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, Colour colour);
    /// Axis-parallel rectangle with these corners, outlined and filled in the colour.
    void lineBox(double x1, double y1, double x2, double y2, Colour colour);
    /// Circle of radius r (horizontal units), outlined in the colour or the foreground colour,
    /// filled with the fill colour when the fill style is solid; the position moves to the centre.
    void circle(double x, double y, double r);
    void circle(double x, double y, double r, Colour colour);
    /// Arc from angle start to angle end (radians, counter-clockwise from +x), not filled.
    void circle(double x, double y, double r, Colour colour, double start, double end);
    /// A dot of diameter DrawWidth.
    void pset(double x, double y);
    void pset(double x, double y, Colour colour);
    /// Text (UTF-8) with its top-left corner at the current position; then the position is the
    /// start of the next line, one line lower.
    void print(const std::string &text);

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    Colour foreColor() const { return m_foreColor; }
    void setForeColor(Colour c) { m_foreColor = c; }
    Colour fillColor() const { return m_fillColor; }
    void setFillColor(Colour c) { m_fillColor = c; }
    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int s) { m_fillStyle = s; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    int drawStyle() const { return m_drawStyle; }
    void setDrawStyle(int s) { m_drawStyle = s; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool b) { m_fontBold = b; }
    const std::string &fontName() const { return m_fontName; }
    void setFontName(const std::string &family) { m_fontName = family; }
    Colour backColor() const { return m_backColor; }
    /// Sets the background colour and erases the surface to it.
    void setBackColor(Colour c);
    /// Sets the background colour a new surface starts with, erasing nothing (a front end's
    /// window colour).
    void setInitialBackColor(Colour c) { m_backColor = c; }

    /// The next drawing operation starts on an erased drawing; until then the drawing as it
    /// stands stays on show. For a drawing made for another size: drawn again at the new size,
    /// it would otherwise land on its old self at the old scale.
    void eraseBeforeNextDrawing() { m_eraseBeforeDrawing = true; }
    bool erasesBeforeNextDrawing() const { return m_eraseBeforeDrawing; }

    /// Recording of operations, for tests.
    void setRecording(bool on) { m_recording = on; }
    bool isRecording() const { return m_recording; }
    /// Every operation recorded: since the start or the last clearOps(), or, for a surface that
    /// keeps only the drawing as it stands, since its last erasure.
    const std::vector<DrawOp> &ops() const { return m_ops; }
    void clearOps();
    /// The operations of the drawing as it stands: those since the last erasure (cls, a new
    /// background colour, the first operation after eraseBeforeNextDrawing), each operation
    /// that was drawn again where it stands only at its last drawing. What they draw, replayed
    /// in order, is what shows: every operation sets whole pixels, so drawing one again over
    /// itself changes nothing but its place in the order.
    std::vector<DrawOp> drawingAsItStands() const;
    /// Keep only the operations of the drawing as it stands: an erasure drops those before it,
    /// and operations drawn again where they stand are kept once (what an export replays, in
    /// memory that does not grow with the session).
    void setKeepCurrentDrawingOnly(bool on) { m_currentDrawingOnly = on; }
    /// Records the drawing as it stands from now on, for what reads it back (an export, a
    /// description of what is shown); a surface that records already keeps its whole history.
    void recordCurrentDrawing()
    {
        if (!m_recording) {
            m_recording = true;
            m_currentDrawingOnly = true;
        }
    }
    /// How many operations, on every surface since the start, were asked to draw at a coordinate
    /// that is not a finite number (and drew nothing).
    static std::uint64_t nonFiniteCount();
    /// Whether surfaces created from now on record their operations.
    static void setRecordingByDefault(bool on);
    /// Whether surfaces created from now on keep their drawing as it stands.
    static void setRecordingCurrentDrawingByDefault(bool on);

private:
    DrawOp newOp(DrawOp::Kind kind, Colour colour) const;
    void record(const DrawOp &op);
    /// Records op, moves the current position to (x, y) and paints it when the coordinates are
    /// finite.
    void drawAndMoveTo(const DrawOp &op, double x, double y, std::initializer_list<double> coordinates);
    /// A new drawing starts: an erasure, or the first operation after one was asked for.
    void startDrawing();
    /// The erasure that eraseBeforeNextDrawing() asked for, before the next operation.
    void eraseIfAsked();
    void dropRepeats();
    void followRepeat();
    double lineHeight() const;

    SurfaceView *m_view = nullptr;
    Size m_size {1, 1};
    bool m_eraseBeforeDrawing = false;
    bool m_userFrame = false;
    Frame m_frame;
    double m_currentX = 0, m_currentY = 0;
    Colour m_foreColor = RGB(0, 0, 0);
    Colour m_fillColor = RGB(0, 0, 0);
    int m_fillStyle = 1;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    double m_fontSize = 8.25;
    bool m_fontBold = false;
    std::string m_fontName;
    Colour m_backColor = RGB(239, 239, 239);
    bool m_recording = false;
    bool m_currentDrawingOnly = false;
    // The operations recorded; the storage is kept across erasures.
    std::vector<DrawOp> m_ops;
    // Where the drawing as it stands begins in m_ops.
    std::size_t m_drawingStart = 0;
    // A surface that keeps only its current drawing drops repeated operations when it holds
    // this many, and then waits until it holds twice what was left.
    std::size_t m_dropRepeatsAt = 0;
    // The common repeat costs less: the whole drawing drawn again in the same order. The
    // operations from m_repeatFrom on are compared, in order, with those of the drawing before
    // them (after the erasure that began it); m_matched of them agree so far. One that does not
    // joins the drawing before.
    std::size_t m_repeatFrom = 0;
    std::size_t m_matched = 0;
};

/// Prints the text with its top-left corner at (x, y): the current position moves there first.
void printAt(Surface &surface, double x, double y, const std::string &text);

} // namespace model
