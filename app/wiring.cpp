// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of control-to-handler connections.
#include "wiring.h"

#include "accessibility.h"
#include "apotelesma_events.h"
#include "eisagogiki.h"
#include "export.h"
#include "forms/forms.h"
#include "grafiki_events.h"
#include "kernel/report.h"
#include "language.h"
#include "linearsource_events.h"
#include "platform/desktop.h"
#include "platform/form.h"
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

template<class Control, class Signal> void on(Control *control, Signal signal, void (*handler)())
{
    QObject::connect(control, signal, control, handler);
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
            keepFocusIn(forms::apotelesma());
    });
}

// A window manager that reports a window's frame only once the window is up changes the size of
// a window already drawn for the frame it stood on: the view is built again at the new size, as
// CALCULATIONS (or ZOOM) would, once for all the windows that changed at one time.
void rebuildOnNewFrame(platform::Form &window)
{
    QObject::connect(&window, &platform::Form::resizedByFrame, &window, [] {
        static bool pending = false;
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, [] {
            pending = false;
            if (!platform::programEnded() && forms::apotelesma().isVisible())
                rebuild();
        });
    });
}

void wireLinearsource()
{
    auto &f = forms::linearsource();
    on(f.thesiothoni, &ScrollBar::change, thesiothoni_Change);
    on(f.thesiempodio, &ScrollBar::change, thesiempodio_Change);
    on(f.diastasiemp, &ScrollBar::change, diastasiemp_Change);
    on(f.diastasipigis, &ScrollBar::change, diastasipigis_Change);
}

void wireApotelesma()
{
    auto &f = forms::apotelesma();
    using platform::Button;
    using platform::CheckBox;
    using platform::OptionButton;
    on(f.aktina, &ScrollBar::change, aktina_Change);
    on(f.xkentro, &ScrollBar::change, xkentro_Change);
    on(f.ykentro, &ScrollBar::change, ykentro_Change);
    on(f.ykentro2, &ScrollBar::change, ykentro2_Change);
    on(f.megethos, &ScrollBar::change, megethos_Change);
    on(f.thesiy, &ScrollBar::change, thesiy_Change);
    on(f.piges2, &CheckBox::clickEvent, piges2_Click);
    on(f.xromata, &CheckBox::clickEvent, xromata_Click);
    on(f.xaitham, &CheckBox::clickEvent, xaitham_Click);
    on(f.synolikofos, &OptionButton::clickEvent, synolikofos_Click);
    on(f.epimerous, &OptionButton::clickEvent, epimerous_Click);
    on(f.Command1, &Button::clickEvent, Command1_Click);
    on(f.Command2, &Button::clickEvent, Command2_Click);
    on(f.Command3, &Button::clickEvent, Command3_Click);
    on(f.Command4, &Button::clickEvent, Command4_Click);
    thenFocusApotelesma(f.synolikofos, &OptionButton::clickEvent);
    thenFocusApotelesma(f.epimerous, &OptionButton::clickEvent);
    thenFocusApotelesma(f.Command2, &Button::clickEvent);
    thenFocusApotelesma(f.Command3, &Button::clickEvent);
    thenFocusApotelesma(f.Command4, &Button::clickEvent);
}

// A dragged thumb runs its bar's handler at each value it passes, so that the scene follows
// the hand; the bar's change on release then runs it once more, as for any drag.
void followDrags(QWidget &window)
{
    for (ScrollBar *bar : window.findChildren<ScrollBar *>())
        QObject::connect(bar, &ScrollBar::dragged, bar, &ScrollBar::change);
}

// Escape in the zoom view does what BACK does.
void escapeIsBack(forms::Apotelesma &f)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &f);
    QObject::connect(escape, &QShortcut::activated, &f, [&f] {
        if (forms::zoomflag == -1 && f.Command3->isVisible())
            f.Command3->click();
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
    if (id != FormId::eisagogiki)
        showProgramIcon();
    attachReadout(id);
    attachExport(id);
    switch (id) {
    case FormId::eisagogiki:
        on(forms::eisagogiki().Command1, &platform::Button::clickEvent, eisagogiki_Command1_Click);
        thenFocusApotelesma(forms::eisagogiki().Command1, &platform::Button::clickEvent);
        endOnClose(forms::eisagogiki());
        break;
    case FormId::apotelesma:
        keepFocus();
        rebuildOnNewFrame(forms::apotelesma());
        wireApotelesma();
        endOnClose(forms::apotelesma());
        followDrags(forms::apotelesma());
        escapeIsBack(forms::apotelesma());
        break;
    case FormId::linearsource:
        rebuildOnNewFrame(forms::linearsource());
        wireLinearsource();
        followDrags(forms::linearsource());
        break;
    case FormId::grafiki:
        rebuildOnNewFrame(forms::grafiki());
        break;
    case FormId::diagrlinear:
        rebuildOnNewFrame(forms::diagrlinear());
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
    forms::setCreatedHandler(wire);
    forms::setLoadHandler(FormId::eisagogiki, eisagogiki_Form_Load);
    forms::setLoadHandler(FormId::apotelesma, apotelesma_Form_Load);
    forms::setLoadHandler(FormId::grafiki, grafiki_Form_Load);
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
    intro.activateWindow();
    platform::prepareFrames();
}

} // namespace app
