// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets that show the model's controls: scroll bars whose Min may exceed their Max, check
// boxes, option buttons, buttons, labels and picture boxes. Each mirrors its model control and
// hands the user's actions to it; one made on its own holds a model control of its own, in the
// model window of the widget window it stands on.
//
// Names in this file: none transliterated.
#pragma once

#include "model/controls.h"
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

/// The widget that shows a model control, or nullptr when none does.
QWidget *widgetOf(const model::Control &control);

/// What every control widget does with its model: follows its place, visibility, enabling and
/// caption.
class ControlMirror : public model::ControlView
{
public:
    ControlMirror(QWidget &widget, model::Control &shown);
    ~ControlMirror() override;
    model::Control &control() const { return *m_control; }
    void controlChanged() override;

protected:
    /// What a kind of control mirrors beside the common state.
    virtual void mirrorOwn() {}
    /// The model control a widget made on its own holds, in the model window of the widget window
    /// it stands on (or of a window of its own).
    static model::Form &modelFormFor(QWidget *parent);

private:
    QWidget &m_widget;
    model::Control *m_control;
    model::Rect m_shownRect;
    unsigned m_shownPlacements = 0;
    std::string m_shownCaption;
    bool m_first = true;
};

/// A scroll bar with the program's semantics: the left (or top) end reads Min and the right (or
/// bottom) end Max, also when Min is the larger number; an arrow moves the thumb by one, a click
/// in the trough by the large change, both in the direction the click points; the keys move it
/// likewise in screen terms (Left/Up towards the Min end, Page Up/Down, Home/End), and so do the
/// mouse wheel (up or left towards the Min end) and the items of the bar's right-click menu.
/// The model raises change once per arrow, trough or wheel step, once when a dragged thumb is
/// released, and at once, nested, when code writes a different value; dragged while the thumb
/// is dragged. The widget's change() and dragged() follow the model's.
class ScrollBar : public QScrollBar, public ControlMirror
{
    Q_OBJECT

public:
    /// The view of a model scroll bar.
    ScrollBar(model::ScrollBar &shown, QWidget *parent);
    /// A scroll bar with a model of its own.
    ScrollBar(Qt::Orientation orientation, QWidget *parent);

    model::ScrollBar &model() const { return static_cast<model::ScrollBar &>(control()); }
    void setMinMax(int min, int max) { model().setMinMax(min, max); }
    int min() const { return model().min(); }
    int max() const { return model().max(); }
    /// The ends and steps as the program reads them, in screen terms.
    model::ScrollRange range() const { return model().range(); }
    void setLargeChange(int step) { model().setLargeChange(step); }
    int largeChange() const { return model().largeChange(); }
    /// Writes the value, limited to the range; a different value raises change() before this
    /// returns.
    void setValue(int value) { model().setValue(value); }
    void setShownScale(int scale) { model().setShownScale(scale); }
    int shownScale() const { return model().shownScale(); }
    int shownValue() const { return model().shownValue(); }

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
    void mirrorOwn() override;

private:
    void connectModel();
    void mirrorStep(int action);
    int m_wheelRest = 0; ///< eighths of a degree of wheel turn not yet taken as a step
    bool m_mirroring = false;
};

/// A check box whose value is 0 or 1; clickEvent() follows the model's click, raised whenever
/// the value changes.
class CheckBox : public QCheckBox, public ControlMirror
{
    Q_OBJECT

public:
    CheckBox(model::CheckBox &shown, QWidget *parent);
    CheckBox(const QString &caption, QWidget *parent);
    model::CheckBox &model() const { return static_cast<model::CheckBox &>(control()); }
    int value() const { return model().value(); }
    void setValue(int v) { model().setValue(v); }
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
    void mirrorOwn() override;

private:
    void connectModel();
    bool m_wraps = false;
};

/// An option button; the option buttons of one window form one group: choosing one clears the
/// others. Each is a stop of its own for the Tab key. clickEvent() is raised when the user
/// chooses it.
class OptionButton : public QRadioButton, public ControlMirror
{
    Q_OBJECT

public:
    OptionButton(model::OptionButton &shown, QWidget *parent);
    OptionButton(const QString &caption, QWidget *parent);
    model::OptionButton &model() const { return static_cast<model::OptionButton &>(control()); }
    bool value() const { return model().value(); }
    void setValue(bool v) { model().setValue(v); }

signals:
    void clickEvent();

protected:
    void nextCheckState() override;
    void mirrorOwn() override;

private:
    void connectModel();
};

/// A push button; clickEvent() is raised when it is pressed, by the mouse or, when it has the
/// focus, by Space, Return or Enter.
class Button : public QPushButton, public ControlMirror
{
    Q_OBJECT

public:
    Button(model::Button &shown, QWidget *parent);
    Button(const QString &caption, QWidget *parent);
    model::Button &model() const { return static_cast<model::Button &>(control()); }
    void setCaption(const QString &caption) { control().setCaption(caption.toStdString()); }

signals:
    void clickEvent();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mirrorOwn() override;

private:
    void connectModel();
};

/// A label with a transparent background; it grows to the right when its text is wider than it.
class Label : public QLabel, public ControlMirror
{
    Q_OBJECT

public:
    Label(model::Label &shown, QWidget *parent);
    Label(const QString &caption, QWidget *parent);
    void setCaption(const QString &caption) { control().setCaption(caption.toStdString()); }
    QString caption() const { return text(); }

protected:
    void mirrorOwn() override;

private:
    void setUp();
};

/// A picture box: a drawing surface placed inside a window.
class PictureBox : public Surface, public ControlMirror
{
    Q_OBJECT

public:
    PictureBox(model::PictureBox &shown, QWidget *parent);
    model::PictureBox &pictureModel() const { return static_cast<model::PictureBox &>(control()); }
};

} // namespace platform
