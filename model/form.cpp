// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows in twips.
#include "form.h"

#include "desktop.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {
unsigned long g_stackTop = 0;
} // namespace

Form::Form(std::string caption)
    : m_caption(std::move(caption))
{
    // A window keeps the operations of its drawing as it stands, for what shows it.
    recordCurrentDrawing();
}

Form::~Form()
{
    // The controls go first: a picture box's view may still reach the window.
    m_tabOrder.clear();
    m_created.clear();
    m_owned.clear();
}

void Form::setDesignArea(double left, double top, double width, double height)
{
    m_outer = {left, top, width, height};
    applyGeometry();
}

void Form::setWidthTw(double w)
{
    m_outer.width = std::max(0.0, w);
    applyGeometry();
}

void Form::setHeightTw(double h)
{
    m_outer.height = std::max(0.0, h);
    applyGeometry();
}

void Form::setLeftTw(double x)
{
    m_outer.left = x;
    applyGeometry();
}

void Form::setTopTw(double y)
{
    m_outer.top = y;
    applyGeometry();
}

void Form::applyGeometry()
{
    bool resized = false;
    if (m_formView) {
        resized = m_formView->geometryChanged();
    } else {
        // Edges, not sizes, are rounded to pixels, so that windows that meet in twips meet on
        // the screen; the client area is what the frame leaves.
        const auto pixel = [](double twips) { return int(std::lround(twipsToPixels(twips))); };
        const std::array<int, 4> frame = desktop().frameMargins();
        const int frameWidth = m_borderless ? 0 : frame[0] + frame[2];
        const int frameHeight = m_borderless ? 0 : frame[1] + frame[3];
        const Size client {
            std::max(1, pixel(m_outer.left + m_outer.width) - pixel(m_outer.left) - frameWidth),
            std::max(1, pixel(m_outer.top + m_outer.height) - pixel(m_outer.top) - frameHeight)};
        resized = client != pixelSize();
        setPixelSize(client);
    }
    // A drawing made for the old size is not drawn over at the new one.
    if (resized)
        eraseBeforeNextDrawing();
}

void Form::showForm()
{
    m_visible = true;
    m_stackOrder = ++g_stackTop;
    if (m_formView)
        m_formView->shown(true);
}

void Form::hide()
{
    m_visible = false;
    if (m_formView)
        m_formView->hidden();
}

void Form::setVisible(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    if (!m_visible)
        m_stackOrder = ++g_stackTop;
    m_visible = true;
    if (m_formView)
        m_formView->shown(false);
}

void Form::lower()
{
    m_stackOrder = 0;
    if (m_formView)
        m_formView->lowered();
}

void Form::setTabOrder(std::initializer_list<Control *> order)
{
    std::vector<Control *> ordered(order);
    for (Control *c : m_tabOrder)
        if (std::find(ordered.begin(), ordered.end(), c) == ordered.end())
            ordered.push_back(c);
    m_tabOrder = std::move(ordered);
}

} // namespace model
