// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows in twips, the end of the program and the message box.
#include "form.h"

#include "accessible.h"
#include "desktop.h"
#include "dialogplace.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHideEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool finite(const DrawOp &op)
{
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2)
        && std::isfinite(op.y2) && std::isfinite(op.radius) && std::isfinite(op.start)
        && std::isfinite(op.end);
}
} // namespace

Form::Form(model::Form &shown)
    : Surface(shown, nullptr)
    , m_form(&shown)
{
    if (shown.isBorderless()) {
        // A borderless window under the windows shown after it. Where the X server's stacking
        // is what shows, the window manager is bypassed (override-redirect): window managers
        // that ignore the request for no border (twm, fvwm) or put a title bar on it and move it
        // (awesome) cannot frame it or move it off its place, none lists it in a task bar, none
        // raises it when it is clicked, and the program stacks it and focuses it itself: on top
        // with the keyboard at start, lowered under the four windows by CONTINUE. A compositing
        // manager paints in its own order and may keep unmanaged windows above the managed ones
        // (metacity does): there it stays a window the manager keeps below the others, and those
        // window managers honour the request for no border. An ordinary window either way:
        // window managers keep tool windows above the others. The flags come before the window
        // is placed, which may ask the window manager for the frame it would give.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint
                       | (compositorRuns() ? Qt::WindowStaysOnBottomHint
                                           : Qt::X11BypassWindowManagerHint));
        keepOutOfTaskBar(*this);
    }
    m_form->setView(static_cast<model::FormView *>(this));
    installAccessibleInterfaces();
    setWindowTitle(QString::fromStdString(shown.caption()));
    // A window shown while the user works in another window of the program leaves the keyboard
    // focus there (the window manager is told so as the window is mapped); the program gives the
    // focus to a window itself, where the user's work goes on.
    setAttribute(Qt::WA_ShowWithoutActivating);
    followHeldSize();
    applyGeometry();
}

Form::Form(const QString &caption)
    : Form(std::make_unique<model::Form>(caption.toStdString()))
{
}

Form::Form(std::unique_ptr<model::Form> own)
    : Surface(std::unique_ptr<model::Surface>(own.get()), nullptr)
    , m_form(own.release())
{
    const QColor window = palette().color(QPalette::Window);
    m_form->setInitialBackColor(RGB(window.red(), window.green(), window.blue()));
    m_form->setView(static_cast<model::FormView *>(this));
    installAccessibleInterfaces();
    setWindowTitle(QString::fromStdString(m_form->caption()));
    setAttribute(Qt::WA_ShowWithoutActivating);
    followHeldSize();
}

Form::~Form()
{
    if (m_form->formView() == static_cast<model::FormView *>(this))
        m_form->setView(nullptr);
}

void Form::shown(bool raised)
{
    if (!isVisible())
        show();
    if (raised)
        raise();
}

void Form::hidden()
{
    hide();
}

void Form::lowered()
{
    lower();
}

void Form::hideEvent(QHideEvent *event)
{
    Surface::hideEvent(event);
    if (!event->spontaneous() || isHidden())
        m_form->noteVisible(false);
}

bool Form::applyGeometry()
{
    // The outer frame is placed; the client area is what the window manager's frame leaves of
    // it, and it is the client area that is given to the window system (Qt's own frame-inclusive
    // placing counts with a frame it learns only after the first show). Edges, not sizes, are
    // rounded to pixels, so that windows that meet in twips meet on the screen. Twips count from
    // the top-left corner of the screen's available area.
    const QMargins m = frameMargins(*this);
    m_appliedMargins = m;
    const QRect area = screenArea();
    const auto pixel = [](double twips) {
        return int(std::lround(twipsToPixels(twips)));
    };
    const model::TwipsRect &outer = m_form->outer();
    const int left = area.x() + pixel(outer.left), top = area.y() + pixel(outer.top);
    const int right = area.x() + pixel(outer.left + outer.width);
    const int bottom = area.y() + pixel(outer.top + outer.height);
    const QSize client(std::max(1, right - left - m.left() - m.right()),
                       std::max(1, bottom - top - m.top() - m.bottom()));
    // A drawing made for the old size is not drawn over at the new one (the model erases it).
    const bool resized = client != size();
    setGeometry(QRect(QPoint(left + m.left(), top + m.top()), client));
    return resized;
}

void Form::frameReported()
{
    // A window shown before the window manager answered stood on a frame that stood in for its
    // own, and the frame reported later raises no move or resize: the report itself is followed.
    if (isVisible() && frameMargins(*this) != m_appliedMargins && applyGeometry()) {
        redrawAsItStands();
        emit resizedByFrame();
    }
}

void Form::followHeldSize()
{
    m_heldCheck.setSingleShot(true);
    connect(&m_heldCheck, &QTimer::timeout, this, &Form::checkHeldSize);
}

void Form::windowManagerTold()
{
    // A window manager that keeps the window at a size of its own tells so after each request
    // of the program, and by this time has answered the last of them.
    m_heldBefore.reset();
    m_heldCheck.start(kHeldFirstLook);
}

void Form::heldAt(QSize size)
{
    if (!isVisible() || size.isEmpty() || size == this->size())
        return;
    // Asked for as it is, the size stays; the window manager has nothing to refuse.
    resize(size);
    redrawAsItStands();
    emit resizedByFrame();
}

void Form::checkHeldSize()
{
    const std::optional<QSize> held = heldSize(*this);
    if (!held || *held == size()) {
        m_heldBefore.reset();
        return;
    }
    // A window manager that follows the requests only after a while (fluxbox, at times) still
    // shows the size before them: the size is taken only when it stays.
    if (m_heldBefore != held) {
        m_heldBefore = held;
        m_heldCheck.start(kHeldSecondLook);
        return;
    }
    m_heldBefore.reset();
    heldAt(*held);
}

void Form::erase(Colour background)
{
    m_frames.clear();
    Surface::erase(background);
}

void Form::draw(const DrawOp &op, const UserFrame &frame)
{
    if (m_frames.empty() || !(m_frames.back().frame == frame.frame()))
        m_frames.push_back({op.serial, frame.frame(), Surface::pixelSize()});
    Surface::draw(op, frame);
}

void Form::redrawAsItStands()
{
    const std::vector<DrawOp> drawing = m_form->drawingAsItStands();
    const std::vector<FrameFrom> frames = std::move(m_frames);
    erase(m_form->backColor());
    const model::Size now = Surface::pixelSize();
    for (const DrawOp &op : drawing) {
        const auto from = std::upper_bound(
            frames.begin(), frames.end(), op.serial,
            [](std::uint64_t serial, const FrameFrom &f) { return serial < f.serial; });
        // An erasure, and an operation at a coordinate that is not a number, drew nothing.
        if (op.kind == DrawOp::Cls || from == frames.begin() || !finite(op))
            continue;
        const FrameFrom &f = *std::prev(from);
        const bool twips
            = f.frame == UserFrame::twips(f.size.width, f.size.height, screenDpi()).frame();
        draw(op, twips ? UserFrame::twips(now.width, now.height, screenDpi())
                       : UserFrame(f.frame, now.width, now.height));
    }
}

void Form::moveEvent(QMoveEvent *event)
{
    Surface::moveEvent(event);
    frameReported();
}

void Form::resizeEvent(QResizeEvent *event)
{
    Surface::resizeEvent(event);
    frameReported();
}

void Form::showEvent(QShowEvent *event)
{
    Surface::showEvent(event);
    m_form->noteVisible(true);
    followFrameExtents(*this, [this] { frameReported(); });
    followHeldGeometry(*this, [this] { windowManagerTold(); });
    if (applyGeometry())
        m_form->eraseBeforeNextDrawing();
    // The show event comes before the window is mapped.
    if (!windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
        placeBeforeMapping(*this);
}

void applyLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
}

namespace {

// The desktop as Qt knows it.
class QtDesktop : public model::Desktop
{
public:
    double screenWidthPx() const override { return screenArea().width(); }
    double screenHeightPx() const override { return screenArea().height(); }
    double dpi() const override { return qtScreenDpi(); }
    std::string greekSerifFamily() const override
    {
        static const std::string family
            = QFontDatabase::families().contains(QStringLiteral("Times New Roman Greek"))
            ? "Times New Roman Greek"
            : "DejaVu Serif";
        return family;
    }
    void closeAll() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::quit();
    }
    void showMessage(const std::string &text) override
    {
        platform::showMessage(QString::fromStdString(text));
    }
};

// The texts from the translators installed in the application.
class QtTranslator : public model::Translator
{
public:
    std::string translate(const char *context, const char *text) const override
    {
        return QCoreApplication::translate(context, text).toStdString();
    }
};

} // namespace

void answerForTheModel()
{
    static QtDesktop desktop;
    static QtTranslator translator;
    model::setDesktop(&desktop);
    model::setTranslator(&translator);
}

QString programTitle()
{
    return QStringLiteral("Skiafoto");
}

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, userWindow());
    runDialog(box);
}

} // namespace platform
