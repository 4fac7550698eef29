// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of control-to-handler connections.
#include "wiring.h"

#include "scenes.h"

#include "accessibility.h"
#include "handlers/apotelesma_events.h"
#include "handlers/connect.h"
#include "handlers/views.h"
#include "export.h"
#include "forms/forms.h"
#include "kernel/report.h"
#include "language.h"
#include "platform/desktop.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/onscreen.h"
#include "platform/views.h"
#include "readout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <QTimer>

#include <utility>

namespace app {

namespace {

using forms::FormId;
using platform::ScrollBar;

using platform::Button;
using platform::OptionButton;
using platform::viewOf;

// The window that shows a model window.
platform::Form &shown(model::Form &form)
{
    return *viewOf(form);
}

// Closing the introduction or the cylindrical-sources window with its border box ends the
// program, as END does: without them nothing would lead back to the scene.
class EndOnClose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && !platform::programEnded()) {
            platform::endProgram();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void endOnClose(QWidget &window)
{
    window.installEventFilter(new EndOnClose(&window));
}

// The window the user works in, and since when: the clicks that build a view show the other
// windows again, and some window managers give the focus to a window as it maps it, after the
// program has asked for it to stay where it was.
QPointer<QWidget> g_focusWanted;
QElapsedTimer g_focusWantedSince;

void keepFocusIn(QWidget &window)
{
    g_focusWanted = &window;
    g_focusWantedSince.start();
    window.activateWindow();
}

// Hands the focus back to the window the user works in when another window of the program is
// activated just after it was shown, unless the user clicked in that window: a click that
// activates a window reaches it right after the activation.
class FocusKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget)
            m_pressed = widget->window();
        auto *window = qobject_cast<platform::Form *>(watched);
        if (event->type() != QEvent::WindowActivate || !window || !g_focusWanted
            || window == g_focusWanted || !g_focusWantedSince.isValid()
            || g_focusWantedSince.elapsed() > kSettling)
            return false;
        m_pressed = nullptr;
        QTimer::singleShot(kClickDelay, this, [this, w = QPointer<QWidget>(window)] {
            if (w && m_pressed != w && g_focusWanted && g_focusWanted->isVisible()
                && !platform::programEnded())
                g_focusWanted->activateWindow();
        });
        return false;
    }

private:
    static constexpr int kSettling = 1500; ///< ms after the click in which a window is mapped
    static constexpr int kClickDelay = 100; ///< ms within which a click follows its activation
    QPointer<QWidget> m_pressed;
};

void keepFocus()
{
    static FocusKeeper *keeper = nullptr;
    if (!keeper) {
        keeper = new FocusKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

template<class Control, class Signal> void thenFocusApotelesma(Control *control, Signal signal)
{
    QObject::connect(control, signal, control, [] {
        if (!platform::programEnded())
            keepFocusIn(shown(forms::apotelesma()));
    });
}

// A window manager that reports a window's frame only once the window is up changes the size of
// a window already drawn for the frame it stood on: the window paints its drawing again at the
// new size, and the controls placed in a window's units go back to their places in them.
void placeControlsOnNewFrame(platform::Form &window)
{
    QObject::connect(&window, &platform::Form::resizedByFrame, &window, [] {
        if (!platform::programEnded())
            handlers::placeControlsInUnits();
    });
}

void focusAfterClicks()
{
    auto &f = forms::apotelesma();
    thenFocusApotelesma(viewOf(f.synolikofos), &OptionButton::clickEvent);
    thenFocusApotelesma(viewOf(f.epimerous), &OptionButton::clickEvent);
    thenFocusApotelesma(viewOf(f.Command2), &Button::clickEvent);
    thenFocusApotelesma(viewOf(f.Command3), &Button::clickEvent);
    thenFocusApotelesma(viewOf(f.Command4), &Button::clickEvent);
}

// Escape in the zoom view does what BACK does.
void escapeIsBack(forms::Apotelesma &f)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &shown(f));
    QObject::connect(escape, &QShortcut::activated, &shown(f), [&f] {
        if (forms::zoomflag == -1 && f.Command3->isVisible())
            viewOf(f.Command3)->click();
    });
}

// The program's icon, looked up in the icon theme when the first window that a window manager
// decorates is made, not at start: the introduction shows none, and the lookup (several
// milliseconds) would only keep it from the screen.
void showProgramIcon()
{
    static bool shown = false;
    if (!std::exchange(shown, true))
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("skiafoto")));
}

void wire(FormId id)
{
    model::Form &form = *forms::formOf(id);
    platform::makeView(form);
    platform::keepOnScreen(shown(form));
    if (id != FormId::eisagogiki)
        showProgramIcon();
    attachReadout(id);
    attachExport(id);
    attachScenes(id);
    switch (id) {
    case FormId::eisagogiki:
        thenFocusApotelesma(viewOf(forms::eisagogiki().Command1), &Button::clickEvent);
        endOnClose(shown(form));
        break;
    case FormId::apotelesma:
        keepFocus();
        placeControlsOnNewFrame(shown(form));
        focusAfterClicks();
        endOnClose(shown(form));
        escapeIsBack(forms::apotelesma());
        break;
    case FormId::linearsource:
    case FormId::grafiki:
    case FormId::diagrlinear:
        placeControlsOnNewFrame(shown(form));
        break;
    }
    makeAccessible(id);
}

class MessageBoxNotifier : public kernel::Notifier
{
public:
    void message(const std::string &text) override { platform::showMessage(kernelMessage(text)); }
};

} // namespace

void wireForms()
{
    static bool wired = false;
    if (std::exchange(wired, true))
        return;
    handlers::connectHandlers();
    forms::addCreatedHandler(wire);
    // The windows go before the model's windows they show, and all of them before the
    // application object.
    forms::addDestroyingHandler([](FormId id) {
        if (model::Form *form = forms::formOf(id))
            delete viewOf(*form);
    });
    platform::Application::atEnd(forms::unloadAll);
}

void showKernelMessages()
{
    static MessageBoxNotifier notifier;
    kernel::setNotifier(&notifier);
}

void start()
{
    auto &intro = forms::eisagogiki();
    intro.showForm();
    shown(intro).activateWindow();
    platform::prepareFrames();
    // A scene given on the command line, once the introduction stands.
    QMetaObject::invokeMethod(qApp, openSceneGivenAtStart, Qt::QueuedConnection);
}

} // namespace app
