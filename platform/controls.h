// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows: scroll bars whose Min may exceed their Max, check boxes, option
// buttons, buttons and labels, with their places in the parent window's current frame.
//
// Names in this file: none transliterated.
#pragma once

#include "model/scrollrange.h"
#include "surface.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class QMenu;

namespace platform {

/// Widens a control whose caption is wider than its design width, keeping its left edge, as far
/// as the next control beside it; a check box that still cannot show its caption on one line
/// breaks it into lines.
void fitCaption(QWidget &control);
/// Fits the captions of every control of a window, once all of them are in their places.
void fitCaptions(QWidget &window);

/// Places a control at a rectangle of its window's current frame (twips until the window's
/// frame is set, user units after). The rectangle's top-left corner is (left, top). A caption that
/// does not fit widens the control.
void place(QWidget &control, double left, double top, double width, double height);
/// The control's left edge, top edge, width and height in its window's current frame.
double controlLeft(const QWidget &control);
double controlTop(const QWidget &control);
void setControlLeft(QWidget &control, double left);
void setControlTop(QWidget &control, double top);
void setControlWidth(QWidget &control, double width);
void setControlHeight(QWidget &control, double height);

/// A scroll bar with the program's semantics: the left (or top) end reads Min and the right (or
/// bottom) end Max, also when Min is the larger number; an arrow moves the thumb by one, a click
/// in the trough by the large change, both in the direction the click points; the keys move it
/// likewise in screen terms (Left/Up towards the Min end, Page Up/Down, Home/End), and so do the
/// mouse wheel (up or left towards the Min end) and the items of the bar's right-click menu.
/// change() is raised once per arrow, trough or wheel step, once when a dragged thumb is
/// released, and at once, nested, when code writes a different value. While the thumb is dragged,
/// the value follows it and dragged() is raised at each new value, so that a window can show where
/// the thumb is.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ScrollBar(Qt::Orientation orientation, QWidget *parent);

    /// Sets Min and Max (either may be the larger) and keeps the value within them.
    void setMinMax(int min, int max);
    int min() const { return m_min; }
    int max() const { return m_max; }
    /// The ends and steps as the program reads them, in screen terms.
    model::ScrollRange range() const { return {m_min, m_max, singleStep(), pageStep()}; }
    void setLargeChange(int step) { setPageStep(step); }
    int largeChange() const { return pageStep(); }
    /// Writes the value, limited to the range; a different value raises change() before this
    /// returns.
    void setValue(int value);
    /// The number the bar's label shows for its value, `scale` times the value (a bar that sets
    /// a position left of the origin reads negated, one that sets a half-size doubled), which is
    /// also what a screen reader reads as its value, minimum and maximum. 1 by default.
    void setShownScale(int scale) { m_shownScale = scale == 0 ? 1 : scale; }
    int shownScale() const { return m_shownScale; }
    int shownValue() const { return m_shownScale * value(); }

    /// The bar's right-click menu, its items acting in screen terms: scroll to the place clicked
    /// (at `at`, in the bar's pixels), to the left (top) or right (bottom) end, by a page or a
    /// step either way. The caller owns it.
    QMenu *contextMenu(QPoint at);

signals:
    void change();
    /// The thumb, dragged, stands at a new value; change() follows when it is released.
    void dragged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void mirrorStep(int action);
    void follow(int position);

    int m_min = 0;
    int m_max = 100;
    int m_pressedAt = 0; ///< the value when the thumb was grabbed
    int m_wheelRest = 0; ///< eighths of a degree of wheel turn not yet taken as a step
    int m_shownScale = 1;
};

/// A check box whose value is 0 or 1; clickEvent() is raised whenever the value changes.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    CheckBox(const QString &caption, QWidget *parent);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
    /// Whether the caption is broken into lines to fit the control's width.
    void setWrapsCaption(bool wraps);
    bool wrapsCaption() const { return m_wraps; }
    /// Where the caption is drawn, and in which font: a broken caption that would not fit the
    /// control's height is drawn smaller.
    QRect captionRect() const;
    QFont captionFont() const;

signals:
    void clickEvent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_wraps = false;
};

/// An option button; the option buttons of one window form one group: choosing one clears the
/// others. Each is a stop of its own for the Tab key. clickEvent() is raised when the user
/// chooses it.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent);
    bool value() const { return isChecked(); }
    void setValue(bool v);

signals:
    void clickEvent();

protected:
    void nextCheckState() override;

private:
    void clearOthers();
};

/// A push button; clickEvent() is raised when it is pressed, by the mouse or, when it has the
/// focus, by Space, Return or Enter.
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &caption, QWidget *parent);
    void setCaption(const QString &caption) { setText(caption); }

signals:
    void clickEvent();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// A label with a transparent background.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &caption, QWidget *parent);
    /// Writes the text; the label grows to the right when the text is wider than it.
    void setCaption(const QString &caption);
    QString caption() const { return text(); }
};

/// A picture box: a drawing surface placed inside a window.
class PictureBox : public Surface
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent)
        : Surface(parent)
    {
    }
};

} // namespace platform
