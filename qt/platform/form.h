// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows a window of the model: a drawing surface with a caption, the widgets of
// its controls, placed on the screen at the model's outer place and size in twips, its frame
// followed as the window manager reports it. Also the screen's size in twips and the end of the
// program, as Qt answers them for the model.
//
// Names in this file: none transliterated.
#pragma once

#include "surface.h"

#include "model/form.h"

#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

using model::screenHeight;
using model::screenWidth;

class Form : public Surface, public model::FormView
{
    Q_OBJECT

public:
    /// The view of a model window, which outlives it.
    explicit Form(model::Form &shown);
    /// A window with a model window of its own.
    explicit Form(const QString &caption);
    ~Form() override;

    model::Form &formModel() const { return *m_form; }

    /// Outer size and place of the window (its frame included), in twips, as code last set them.
    double widthTw() const { return m_form->widthTw(); }
    double heightTw() const { return m_form->heightTw(); }
    double leftTw() const { return m_form->leftTw(); }
    double topTw() const { return m_form->topTw(); }
    void setWidthTw(double w) { m_form->setWidthTw(w); }
    void setHeightTw(double h) { m_form->setHeightTw(h); }
    void setLeftTw(double x) { m_form->setLeftTw(x); }
    void setTopTw(double y) { m_form->setTopTw(y); }

    /// Makes the window visible and brings it to the front. It does not take the keyboard focus:
    /// the window the user works in keeps it (QWidget::activateWindow() gives it).
    void showForm() { m_form->showForm(); }

    /// Sets the client area of the window as laid out at design time (twips); the outer size
    /// is that plus the frame.
    void setDesignArea(double left, double top, double width, double height)
    {
        m_form->setDesignArea(left, top, width, height);
    }

    // The model's window shown here.
    model::Size pixelSize() const override { return Surface::pixelSize(); }
    void erase(Colour background) override;
    void draw(const DrawOp &op, const UserFrame &frame) override;
    double lineHeight(const std::string &family, double points, bool bold) override
    {
        return Surface::lineHeight(family, points, bold);
    }
    bool geometryChanged() override { return applyGeometry(); }
    void shown(bool raised) override;
    void hidden() override;
    void lowered() override;

    /// The window manager reported the window's frame, a first report or a change of it: the
    /// window is placed again on it. When its client area changed size, the drawing as it stands
    /// is painted again at the new size, each operation in the frame it was drawn in, and
    /// resizedByFrame() is emitted. Moves and sizes by the user, which leave the frame as it
    /// was, leave the window where it is.
    void frameReported();

    /// The window system keeps the window's client area at `size`, other than the one asked for
    /// (a window manager that keeps every window on all of the screen): the window takes that
    /// size, and its drawing as it stands is painted again whole at it, nothing left of an
    /// earlier drawing; resizedByFrame() is emitted.
    void heldAt(QSize size);

signals:
    /// The window manager reported a frame other than the one the window was placed on, after
    /// the window had been drawn: the client area changed size. The drawing was painted again
    /// at the new size; controls placed in the window's units stand where the old size put them.
    void resizedByFrame();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Form(std::unique_ptr<model::Form> own);
    /// Places the window; whether its client area changed size.
    bool applyGeometry();
    /// Paints the drawing as it stands again on an erased image of the present size: what the
    /// user's steps showed, nothing more (the steps themselves, run again, would draw what they
    /// draw now: a build fills its first disc once an outline has been drawn).
    void redrawAsItStands();
    /// After the window manager told where it keeps the window, and once it has had the time to
    /// follow the program's last request: heldAt() the size the window system has.
    void checkHeldSize();
    void followHeldSize();
    /// The window manager told where it keeps the window: its size is looked at soon.
    void windowManagerTold();

    model::Form *m_form;
    QMargins m_appliedMargins; ///< the window manager's frame as applyGeometry() last knew it
    /// The frames the drawing as it stands was drawn in: each from the operation of its serial
    /// on, with the area's size then (a frame in twips stays in twips at another size).
    struct FrameFrom
    {
        std::uint64_t serial;
        Frame frame;
        model::Size size;
    };
    std::vector<FrameFrom> m_frames;
    QTimer m_heldCheck;
    std::optional<QSize> m_heldBefore; ///< the size the window system had at the last look
    static constexpr int kHeldFirstLook = 150; ///< ms after the window manager told
    static constexpr int kHeldSecondLook = 350; ///< ms after the first look
};

/// The look of every window: the Fusion style and a small sans-serif font, so that the captions
/// fit their controls as laid out.
void applyLook();

using model::endProgram;
using model::programEnded;
using model::resetProgramEnded;

/// The desktop and the translator that Qt answers for the model: the screen's available area and
/// resolution, the end of the program (every window closed, the event loop left), the message
/// box, and the texts from Qt's translators. Installed by the application.
void answerForTheModel();

/// The program's name, as the message box, the menu entry and the window class show it. Window
/// titles are the captions alone.
QString programTitle();

/// Shows a modal box with one line of text and an OK button, captioned with the program's title,
/// and returns when the user has closed it.
void showMessage(const QString &text);

} // namespace platform
