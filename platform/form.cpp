// SPDX-License-Identifier: GPL-3.0-or-later
// Top-level windows in twips, the end of the program and the message box.
#include "form.h"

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
    setWindowTitle(caption);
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

void Form::applyGeometry()
{
    // The frame's margins are known only once the window is shown under a window manager;
    // before that they count as zero and the size is applied again at the first show.
    const QRect frame = frameGeometry(), client = geometry();
    const int marginW = isVisible() ? frame.width() - client.width() : 0;
    const int marginH = isVisible() ? frame.height() - client.height() : 0;
    const int w = std::max(1, int(std::lround(twipsToPixels(m_outer.width()))) - marginW);
    const int h = std::max(1, int(std::lround(twipsToPixels(m_outer.height()))) - marginH);
    resize(w, h);
    move(int(std::lround(twipsToPixels(m_outer.x()))),
         int(std::lround(twipsToPixels(m_outer.y()))));
}

void Form::showForm()
{
    if (!isVisible())
        show();
    // The offscreen platform of the tests keeps no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Form::showEvent(QShowEvent *event)
{
    Surface::showEvent(event);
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

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

} // namespace platform
