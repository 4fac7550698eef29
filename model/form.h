// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window without a toolkit: a drawing surface with a caption, its controls in the
// order the Tab key visits them, its outer place and size in twips, its visibility and its place
// in the stack of windows. It keeps the operations of its drawing as it stands. A front end shows
// it through a FormView.
//
// Names in this file: none transliterated.
#pragma once

#include "controls.h"
#include "surface.h"

#include <memory>
#include <string>
#include <vector>

namespace model {

/// How a front end shows a window.
class FormView : public SurfaceView
{
public:
    /// The outer place and size changed (twips); the client area is what the window manager's
    /// frame leaves of it. Whether the client area changed size.
    virtual bool geometryChanged() = 0;
    /// The window is shown, and brought to the front of the program's windows when `raised`.
    virtual void shown(bool raised) = 0;
    /// The window is hidden.
    virtual void hidden() = 0;
    /// The window goes under the program's other windows.
    virtual void lowered() {}
};

/// A window's outer place and size, in twips from the top-left corner of the screen's available
/// area.
struct TwipsRect
{
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

class Form : public Surface
{
public:
    explicit Form(std::string caption);
    ~Form() override;

    const std::string &caption() const { return m_caption; }

    /// Outer size and place of the window (its frame included), in twips, as code last set them.
    const TwipsRect &outer() const { return m_outer; }
    double widthTw() const { return m_outer.width; }
    double heightTw() const { return m_outer.height; }
    double leftTw() const { return m_outer.left; }
    double topTw() const { return m_outer.top; }
    void setWidthTw(double w);
    void setHeightTw(double h);
    void setLeftTw(double x);
    void setTopTw(double y);
    /// Sets the client area of the window as laid out at design time (twips); the outer size
    /// is that plus the frame.
    void setDesignArea(double left, double top, double width, double height);

    /// Makes the window visible and brings it to the front.
    void showForm();
    void hide();
    /// Shows or hides the window without bringing it to the front.
    void setVisible(bool visible);
    /// Puts the window under the program's other windows.
    void lower();
    bool isVisible() const { return m_visible; }
    /// The front end tells that the window was hidden or shown other than by the model (the
    /// user closed it, the window system showed it).
    void noteVisible(bool visible) { m_visible = visible; }
    /// The window's place in the stack: a window shown later stands over one shown earlier.
    unsigned long stackOrder() const { return m_stackOrder; }

    /// A window without a border, kept under the program's other windows (the introduction).
    bool isBorderless() const { return m_borderless; }
    void setBorderless(bool b) { m_borderless = b; }

    /// The controls, in the order the Tab key visits them (labels and pictures take no focus).
    const std::vector<Control *> &controls() const { return m_tabOrder; }
    /// The controls, in the order they were created.
    const std::vector<Control *> &createdControls() const { return m_created; }
    /// Puts the controls in this Tab order; controls left out keep their order after them.
    void setTabOrder(std::initializer_list<Control *> order);

    /// Creates a control owned by the window.
    template<class C, class... Args> C *add(Args &&...args)
    {
        auto control = std::make_unique<C>(*this, std::forward<Args>(args)...);
        C *raw = control.get();
        m_owned.push_back(std::move(control));
        m_tabOrder.push_back(raw);
        m_created.push_back(raw);
        return raw;
    }

    void setView(FormView *view)
    {
        m_formView = view;
        Surface::setView(view);
    }
    FormView *formView() const { return m_formView; }

private:
    void applyGeometry();

    std::string m_caption;
    TwipsRect m_outer;
    bool m_visible = false;
    bool m_borderless = false;
    unsigned long m_stackOrder = 0;
    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<Control *> m_tabOrder;
    std::vector<Control *> m_created;
    FormView *m_formView = nullptr;
};

} // namespace model
