// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window: a drawing surface with a caption, controls on it, and its outer place and
// size in twips. Also the screen's size in twips and the end of the program.
//
// Names in this file: none transliterated.
#pragma once

#include "surface.h"

namespace platform {

/// The primary screen's available area, in twips (1440 per inch at its logical resolution).
double screenWidth();
double screenHeight();

class Form : public Surface
{
    Q_OBJECT

public:
    explicit Form(const QString &caption);

    /// Outer size and place of the window (its frame included), in twips, as code last set them.
    double widthTw() const { return m_outer.width(); }
    double heightTw() const { return m_outer.height(); }
    double leftTw() const { return m_outer.x(); }
    double topTw() const { return m_outer.y(); }
    void setWidthTw(double w);
    void setHeightTw(double h);
    void setLeftTw(double x);
    void setTopTw(double y);

    /// Makes the window visible and brings it to the front. It does not take the keyboard focus:
    /// the window the user works in keeps it (QWidget::activateWindow() gives it).
    void showForm();

    /// Sets the client area of the window as laid out at design time (twips); the outer size
    /// is that plus the frame.
    void setDesignArea(double left, double top, double width, double height);

signals:
    /// The window manager reported a frame other than the one the window was placed on, after
    /// the window had been drawn: the client area changed size, and what was drawn for the old
    /// size, and the controls placed in its frame, no longer fit it.
    void resizedByFrame();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// Places the window; whether its client area changed size.
    bool applyGeometry();
    void followFrame();

    QRectF m_outer; ///< twips
    QMargins m_appliedMargins; ///< the window manager's frame as applyGeometry() last knew it
};

/// The look of every window: the Fusion style and a small sans-serif font, so that the captions
/// fit their controls as laid out.
void applyLook();

/// Ends the program: closes every window at once; no event handler runs after it.
void endProgram();
/// Whether endProgram() has been called.
bool programEnded();
/// For tests: forget that the program was ended.
void resetProgramEnded();

/// The program's name, as the message box, the menu entry and the window class show it. Window
/// titles are the captions alone.
QString programTitle();

/// Shows a modal box with one line of text and an OK button, captioned with the program's title,
/// and returns when the user has closed it.
void showMessage(const QString &text);

} // namespace platform
