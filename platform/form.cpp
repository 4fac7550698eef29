// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows in twips, the end of the program and the message box.
#include "form.h"

#include "accessible.h"
#include "desktop.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
bool g_ended = false;

QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

double screenWidth()
{
    return pixelsToTwips(screenArea().width());
}

double screenHeight()
{
    return pixelsToTwips(screenArea().height());
}

Form::Form(const QString &caption)
    : Surface(nullptr)
{
    installAccessibleInterfaces();
    setWindowTitle(caption);
    // A window shown while the user works in another window of the program leaves the keyboard
    // focus there (the window manager is told so as the window is mapped); the program gives the
    // focus to a window itself, where the user's work goes on.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void Form::setDesignArea(double left, double top, double width, double height)
{
    m_outer = QRectF(left, top, width, height);
    applyGeometry();
}

void Form::setWidthTw(double w)
{
    m_outer.setWidth(std::max(0.0, w));
    applyGeometry();
}

void Form::setHeightTw(double h)
{
    m_outer.setHeight(std::max(0.0, h));
    applyGeometry();
}

void Form::setLeftTw(double x)
{
    m_outer.moveLeft(x);
    applyGeometry();
}

void Form::setTopTw(double y)
{
    m_outer.moveTop(y);
    applyGeometry();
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
    const int left = area.x() + pixel(m_outer.left()), top = area.y() + pixel(m_outer.top());
    const int right = area.x() + pixel(m_outer.left() + m_outer.width());
    const int bottom = area.y() + pixel(m_outer.top() + m_outer.height());
    const QSize client(std::max(1, right - left - m.left() - m.right()),
                       std::max(1, bottom - top - m.top() - m.bottom()));
    // A drawing made for the old size is not drawn over at the new one.
    const bool resized = client != size();
    if (resized)
        eraseBeforeNextDrawing();
    setGeometry(QRect(QPoint(left + m.left(), top + m.top()), client));
    return resized;
}

void Form::followFrame()
{
    // The first report of the window manager's frame, or a change of it, places the window
    // again; moves and sizes by the user leave the frame as it was and the window where it is.
    // A window shown before the window manager answered stood on a frame that stood in for its
    // own, and the frame reported later raises no move or resize: the report itself is followed.
    if (isVisible() && frameMargins(*this) != m_appliedMargins && applyGeometry())
        emit resizedByFrame();
}

void Form::moveEvent(QMoveEvent *event)
{
    Surface::moveEvent(event);
    followFrame();
}

void Form::resizeEvent(QResizeEvent *event)
{
    Surface::resizeEvent(event);
    followFrame();
}

void Form::showForm()
{
    if (!isVisible())
        show();
    raise();
}

void Form::showEvent(QShowEvent *event)
{
    Surface::showEvent(event);
    followFrameExtents(*this, [this] { followFrame(); });
    applyGeometry();
}

void applyLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
}

void endProgram()
{
    g_ended = true;
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::quit();
}

bool programEnded()
{
    return g_ended;
}

void resetProgramEnded()
{
    g_ended = false;
}

QString programTitle()
{
    return QStringLiteral("Skiafoto");
}

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace platform
