// SPDX-License-Identifier: GPL-3.0-or-later
// Controls, their events and their places in the window's frame.
#include "controls.h"

#include "form.h"

#include <algorithm>

namespace model {

Control::Control(Form &parent, Kind kind, std::string caption)
    : m_parent(parent)
    , m_kind(kind)
    , m_caption(std::move(caption))
{
}

Control::~Control() = default;

// Equal rectangles return before changed() is raised, so setting the same rectangle again notifies
// nothing. A picture box also takes the new width and height as its pixel size before the
// notification.
void Control::setRect(const Rect &r)
{
    if (r == m_rect)
        return;
    m_rect = r;
    // The cast relies on the kind alone: PictureBox's constructor is what passes PictureBoxKind.
    if (m_kind == PictureBoxKind)
        static_cast<PictureBox *>(this)->setPixelSize({r.width, r.height});
    changed();
}

void Control::setVisible(bool visible)
{
    if (visible != m_visible) {
        m_visible = visible;
        changed();
    }
}

void Control::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        changed();
    }
}

void Control::setCaption(const std::string &caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void Control::setFont(const Font &font)
{
    // Unlike the other setters, the font is not compared, so every call raises changed().
    m_font = font;
    changed();
}

void Control::setWordWrap(bool wrap)
{
    if (wrap != m_wordWrap) {
        m_wordWrap = wrap;
        changed();
    }
}

ScrollBar::ScrollBar(Form &parent, Orientation orientation)
    : Control(parent, ScrollBarKind, {})
    , m_orientation(orientation)
{
}

void ScrollBar::setMinMax(int min, int max)
{
    // The small and large steps are kept across the new bounds.
    m_range = ScrollRange(min, max, m_range.smallChange(), m_range.largeChange());
    // The current value is pulled into the new range without raising change, even when clamping
    // moved it.
    m_value = std::clamp(m_value, m_range.lowest(), m_range.highest());
    changed();
}

void ScrollBar::setSmallChange(int step)
{
    m_range = ScrollRange(m_range.min(), m_range.max(), step, m_range.largeChange());
    changed();
}

void ScrollBar::setLargeChange(int step)
{
    m_range = ScrollRange(m_range.min(), m_range.max(), m_range.smallChange(), step);
    changed();
}

void ScrollBar::setValue(int v)
{
    // Out-of-range values are clamped first; a value equal to the current one then raises nothing.
    // Handlers of change run nested, inside this call.
    v = std::clamp(v, m_range.lowest(), m_range.highest());
    if (v == m_value)
        return;
    m_value = v;
    changed();
    change.raise();
}

void ScrollBar::drag(int v)
{
    // Only the first drag of a gesture records the value the thumb started from; later drags keep
    // it.
    if (!m_dragged) {
        m_dragged = true;
        m_pressedAt = m_value;
    }
    v = std::clamp(v, m_range.lowest(), m_range.highest());
    if (v == m_value)
        return;
    m_value = v;
    changed();
    // While dragging only dragged is raised; change waits for release().
    dragged.raise();
}

void ScrollBar::release()
{
    if (!m_dragged)
        return;
    // Dragging from 10 to 12 and back to 10 raises no change at all.
    m_dragged = false;
    // The value followed the thumb without raising change: it is raised once, now.
    if (m_value != m_pressedAt)
        change.raise();
}

CheckBox::CheckBox(Form &parent, std::string caption)
    : Control(parent, CheckBoxKind, std::move(caption))
{
}

void CheckBox::setValue(int v)
{
    // Any nonzero value counts as checked: setValue(5) on a checked box raises no click.
    v = v != 0 ? 1 : 0;
    if (v == m_value)
        return;
    m_value = v;
    changed();
    click.raise();
}

OptionButton::OptionButton(Form &parent, std::string caption)
    : Control(parent, OptionButtonKind, std::move(caption))
{
}

void OptionButton::setValue(bool v)
{
    if (v != m_value) {
        m_value = v;
        changed();
    }
    if (!v)
        return;
    // Every other option button on the same form is cleared, so they all form one group; clearing
    // them passes false, which returns here without recursing further.
    for (Control *other : parent().controls())
        if (other != this && other->kind() == OptionButtonKind)
            static_cast<OptionButton *>(other)->setValue(false);
}

void OptionButton::choose()
{
    // Choosing an option that is already chosen keeps it chosen.
    setValue(true);
    // Raised even when the option was already chosen.
    click.raise();
}

Button::Button(Form &parent, std::string caption)
    : Control(parent, ButtonKind, std::move(caption))
{
}

Label::Label(Form &parent, std::string caption)
    : Control(parent, LabelKind, std::move(caption))
{
}

PictureBox::PictureBox(Form &parent)
    : Control(parent, PictureBoxKind, {})
{
    recordCurrentDrawing();
}

namespace {

UserFrame frameOf(const Control &control)
{
    return control.parent().userFrame();
}

} // namespace

void place(Control &control, double left, double top, double width, double height)
{
    // Units are turned into whole pixels through the parent form's current frame, so a later
    // change of frame leaves the control where it was in pixels.
    const UserFrame f = frameOf(control);
    const Point at = f.toWholePixels(left, top);
    const Size size = f.toWholeSize(width, height);
    control.markPlaced();
    control.setRect({at.x, at.y, size.width, size.height});
    // The view is told even when setRect returned early for an unchanged rectangle.
    if (control.view())
        control.view()->controlChanged();
}

double controlLeft(const Control &control)
{
    // Read back from whole pixels, the position may differ from the units last set by rounding.
    return frameOf(control).toUnits({double(control.rect().left), 0}).x;
}

double controlTop(const Control &control)
{
    return frameOf(control).toUnits({0, double(control.rect().top)}).y;
}

void setControlLeft(Control &control, double left)
{
    // Only the one side changes; the other three keep their pixels.
    Rect r = control.rect();
    r.left = frameOf(control).toWholePixels(left, 0).x;
    control.setRect(r);
}

void setControlTop(Control &control, double top)
{
    Rect r = control.rect();
    r.top = frameOf(control).toWholePixels(0, top).y;
    control.setRect(r);
}

void setControlWidth(Control &control, double width)
{
    Rect r = control.rect();
    r.width = frameOf(control).toWholeSize(width, 0).width;
    control.setRect(r);
}

void setControlHeight(Control &control, double height)
{
    Rect r = control.rect();
    r.height = frameOf(control).toWholeSize(0, height).height;
    control.setRect(r);
}

} // namespace model
