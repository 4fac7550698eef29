// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows without a toolkit: scroll bars whose Min may exceed their Max,
// check boxes, option buttons, buttons, labels and picture boxes, each with its place in its
// window's frame, its visibility and its caption, and the events a handler answers. A front end
// shows each control through a ControlView and hands the user's actions to it.
//
// Names in this file: none transliterated.
#pragma once

#include "scrollrange.h"
#include "surface.h"

#include <functional>
#include <string>
#include <vector>

namespace model {

class Form;
class Control;

/// A handler list: every function connected runs, in the order connected, when it is raised.
class Event
{
public:
    void connect(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }
    void raise() const
    {
        if (m_blocked)
            return;
        struct Depth
        {
            Depth() { ++s_depth; }
            ~Depth() { --s_depth; }
        } depth;
        for (std::size_t i = 0; i < m_handlers.size(); ++i)
            m_handlers[i]();
    }
    /// While blocked, raising it runs nothing (code that sets a control without its handler).
    void setBlocked(bool blocked) { m_blocked = blocked; }
    /// How many events are being raised, one within another: 1 in the handlers of the user's own
    /// event, more in those of a control that a handler moved.
    static int depth() { return s_depth; }

private:
    static inline int s_depth = 0;
    std::vector<std::function<void()>> m_handlers;
    bool m_blocked = false;
};

/// How a front end shows a control: told whenever anything about it changes.
class ControlView
{
public:
    virtual ~ControlView() = default;
    virtual void controlChanged() = 0;
};

/// A font a control asks for; an empty family is the window's own.
struct Font
{
    std::string family;
    double points = 0;
    bool bold = false;
};

class Control
{
public:
    enum Kind { ScrollBarKind, CheckBoxKind, OptionButtonKind, ButtonKind, LabelKind, PictureBoxKind };

    Control(Form &parent, Kind kind, std::string caption);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return m_kind; }
    Form &parent() const { return m_parent; }

    /// The place in the window's client area, in whole logical pixels.
    const Rect &rect() const { return m_rect; }
    void setRect(const Rect &r);
    /// How many times the control has been placed (by place()): a front end fits its caption
    /// again at each.
    unsigned placements() const { return m_placements; }
    void markPlaced() { ++m_placements; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    const std::string &caption() const { return m_caption; }
    void setCaption(const std::string &caption);
    const Font &font() const { return m_font; }
    void setFont(const Font &font);
    /// Whether a label breaks its caption into lines.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    /// Whether the keyboard's Tab reaches the control.
    bool takesFocus() const { return m_kind != LabelKind && m_kind != PictureBoxKind; }

    void setView(ControlView *view) { m_view = view; }
    ControlView *view() const { return m_view; }

protected:
    void changed() const
    {
        if (m_view)
            m_view->controlChanged();
    }

private:
    Form &m_parent;
    Kind m_kind;
    std::string m_caption;
    Rect m_rect;
    unsigned m_placements = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_wordWrap = false;
    Font m_font;
    ControlView *m_view = nullptr;
};

/// A scroll bar with the program's semantics: the left (or top) end reads Min and the right (or
/// bottom) end Max, also when Min is the larger number; an arrow moves the thumb by the small
/// change, a click in the trough by the large change, both in the direction the click points.
/// change is raised once per step, once when a dragged thumb is released, and at once, nested,
/// when code writes a different value. While the thumb is dragged, the value follows it and
/// dragged is raised at each new value.
class ScrollBar : public Control
{
public:
    enum Orientation { Horizontal, Vertical };
    ScrollBar(Form &parent, Orientation orientation);

    Orientation orientation() const { return m_orientation; }
    /// Sets Min and Max (either may be the larger) and keeps the value within them, raising no
    /// event.
    void setMinMax(int min, int max);
    int min() const { return m_range.min(); }
    int max() const { return m_range.max(); }
    void setSmallChange(int step);
    int smallChange() const { return m_range.smallChange(); }
    void setLargeChange(int step);
    int largeChange() const { return m_range.largeChange(); }
    /// The ends and steps in screen terms.
    const ScrollRange &range() const { return m_range; }
    int value() const { return m_value; }
    /// Writes the value, limited to the range; a different value raises change before this
    /// returns.
    void setValue(int value);

    /// The user's moves, in screen terms: an arrow (−1 towards the Min end, +1 towards Max), a
    /// click in the trough, the thumb dragged to a value and released.
    void arrow(int direction) { setValue(m_range.arrow(m_value, direction)); }
    void page(int direction) { setValue(m_range.page(m_value, direction)); }
    void drag(int value);
    void release();
    bool isDragged() const { return m_dragged; }

    /// The number the bar's label shows for its value, `scale` times the value. 1 by default.
    void setShownScale(int scale) { m_shownScale = scale == 0 ? 1 : scale; }
    int shownScale() const { return m_shownScale; }
    int shownValue() const { return m_shownScale * m_value; }

    Event change;
    Event dragged;

private:
    Orientation m_orientation;
    ScrollRange m_range {0, 100, 1, 10};
    int m_value = 0;
    bool m_dragged = false;
    int m_pressedAt = 0;
    int m_shownScale = 1;
};

/// A check box whose value is 0 or 1; click is raised whenever the value changes.
class CheckBox : public Control
{
public:
    CheckBox(Form &parent, std::string caption);
    int value() const { return m_value; }
    void setValue(int v);
    /// The user's click: the value turns over.
    void toggle() { setValue(m_value ? 0 : 1); }
    Event click;

private:
    int m_value = 0;
};

/// An option button; the option buttons of one window form one group: choosing one clears the
/// others. click is raised when the user chooses it.
class OptionButton : public Control
{
public:
    OptionButton(Form &parent, std::string caption);
    bool value() const { return m_value; }
    /// Written by code: the others of the group are cleared; no event.
    void setValue(bool v);
    /// The user's choice: chosen (again), then click.
    void choose();
    Event click;

private:
    bool m_value = false;
};

/// A push button; click is raised when it is pressed.
class Button : public Control
{
public:
    Button(Form &parent, std::string caption);
    void press() { click.raise(); }
    Event click;
};

/// A caption on a window.
class Label : public Control
{
public:
    Label(Form &parent, std::string caption);
};

/// A drawing surface inside a window.
class PictureBox : public Control, public Surface
{
public:
    explicit PictureBox(Form &parent);
};

/// Places a control at a rectangle of its window's current frame (twips until the window's
/// frame is set, user units after). The rectangle's top-left corner is (left, top).
void place(Control &control, double left, double top, double width, double height);
/// The control's left edge, top edge, width and height in its window's current frame.
double controlLeft(const Control &control);
double controlTop(const Control &control);
void setControlLeft(Control &control, double left);
void setControlTop(Control &control, double top);
void setControlWidth(Control &control, double width);
void setControlHeight(Control &control, double height);

} // namespace model
