// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows with their controls as laid out at design time (twips), created at first use.
#include "forms.h"

#include "platform/application.h"
#include "platform/desktop.h"

#include <QFontDatabase>

#include <QCoreApplication>
#include <array>
#include <utility>

namespace forms {

using platform::place;
using platform::RGB;

short zoomflag = 0;

namespace {

std::array<std::function<void()>, 5> g_load;
std::function<void(FormId)> g_created;

// Plain pointers, not owners with destructors: a program that ends through exit() (Qt does so
// when the display goes away) must not destroy widgets from the exit handlers, after Qt's own
// state is gone. The windows are deleted by unloadAll(), which the application object runs
// before it goes.
Eisagogiki *g_eisagogiki = nullptr;
Apotelesma *g_apotelesma = nullptr;
Grafiki *g_grafiki = nullptr;
Linearsource *g_linearsource = nullptr;
Diagrlinear *g_diagrlinear = nullptr;
bool g_unloadAtEnd = false;

template<class T> T &use(T *&slot, FormId id)
{
    if (!slot) {
        if (!g_unloadAtEnd) {
            platform::Application::atEnd([] {
                unloadAll();
                g_unloadAtEnd = false;
            });
            g_unloadAtEnd = true;
        }
        slot = new T();
        if (g_created)
            g_created(id);
        if (const auto &load = g_load[size_t(id)])
            load();
    }
    return *slot;
}

ScrollBar *scrollBar(QWidget *parent, Qt::Orientation o, double left, double top, double width,
                     double height, int min, int max, int large, int value)
{
    auto *bar = new ScrollBar(o, parent);
    place(*bar, left, top, width, height);
    bar->setMinMax(min, max);
    bar->setLargeChange(large);
    bar->setValue(value);
    return bar;
}

template<class C>
C *control(QWidget *parent, const QString &caption, double left, double top, double width,
           double height)
{
    auto *c = new C(caption, parent);
    place(*c, left, top, width, height);
    return c;
}

// Labels take no focus and keep no place in the chain; the others follow the design's order.
void tabOrder(std::initializer_list<QWidget *> order)
{
    const QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(const_cast<QWidget *>(previous), w);
        previous = w;
    }
}

} // namespace

QString greekSerifFamily()
{
    static const QString family
        = QFontDatabase::families().contains(QStringLiteral("Times New Roman Greek"))
        ? QStringLiteral("Times New Roman Greek")
        : QStringLiteral("DejaVu Serif");
    return family;
}

Eisagogiki::Eisagogiki()
    : Form(QCoreApplication::translate("Eisagogiki", "ΕΙΣΑΓΩΓΗ"))
{
    // A borderless window under the windows shown after it. Where the X server's stacking is
    // what shows, the window manager is bypassed (override-redirect): window managers that ignore
    // the request for no border (twm, fvwm) or put a title bar on it and move it (awesome) cannot
    // frame it or move it off its place, none lists it in a task bar, none raises it when it is
    // clicked, and the program stacks it and focuses it itself: on top with the keyboard at
    // start, lowered under the four windows by CONTINUE. A compositing manager paints in its own
    // order and may keep unmanaged windows above the managed ones (metacity does): there it
    // stays a window the manager keeps below the others, and those window managers honour the
    // request for no border. An ordinary window either way: window managers keep tool windows
    // above the others.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint
                   | (platform::compositorRuns() ? Qt::WindowStaysOnBottomHint
                                                 : Qt::X11BypassWindowManagerHint));
    platform::keepOutOfTaskBar(*this);
    setDesignArea(0, 0, 4680, 3135);
    setBackColor(RGB(224, 224, 224));
    Command1 = control<Button>(this, QCoreApplication::translate("Eisagogiki", "Συνέχισε"), 1680,
                               5520, 3855, 615);
    QFont f(greekSerifFamily());
    f.setPointSizeF(15.75);
    f.setBold(false);
    Command1->setFont(f);
}

Apotelesma::Apotelesma()
    : Form(QCoreApplication::translate("Apotelesma", "CYLINDRICAL SOURCES"))
{
    setDesignArea(60, 345, 4680, 4110);
    Command1
        = control<Button>(this, QCoreApplication::translate("Apotelesma", "END"), 0, 0, 1095, 495);
    Command2 = control<Button>(this, QCoreApplication::translate("Apotelesma", "ZOOM"), 0, 480, 855,
                               495);
    Command3 = control<Button>(this, QCoreApplication::translate("Apotelesma", "BACK"), 0, 3720,
                               735, 435);
    Command4 = control<Button>(this, QCoreApplication::translate("Apotelesma", " CALCULATIONS"),
                               3000, 0, 1575, 615);
    piges2 = control<CheckBox>(this, QCoreApplication::translate("Apotelesma", "TWO sources"), 1320,
                               0, 1695, 255);
    xromata = control<CheckBox>(this, QCoreApplication::translate("Apotelesma", "colored"), 1320,
                                240, 1095, 375);
    xaitham = control<CheckBox>(
        this, QCoreApplication::translate("Apotelesma", "Al Haytham's method"), 0, 3240, 1215, 375);
    synolikofos = control<OptionButton>(
        this, QCoreApplication::translate("Apotelesma", "TOTAL LIGHT"), 360, 1080, 1215, 495);
    epimerous = control<OptionButton>(this, QCoreApplication::translate("Apotelesma", "PARTIAL"),
                                      360, 1560, 1335, 615);
    synolikofos->setValue(true);
    aktina = scrollBar(this, Qt::Horizontal, 1320, 600, 1695, 255, 5, 100, 10, 50);
    xkentro = scrollBar(this, Qt::Horizontal, 1320, 840, 1695, 255, 30, -30, 5, 0);
    ykentro = scrollBar(this, Qt::Horizontal, 1320, 3480, 1695, 255, 100, -100, 10, 0);
    ykentro2 = scrollBar(this, Qt::Horizontal, 1320, 3720, 1695, 255, 100, -100, 20, 0);
    ykentro2->setVisible(false);
    megethos = scrollBar(this, Qt::Vertical, 120, 1080, 255, 1455, 10, 100, 10, 30);
    thesiy = scrollBar(this, Qt::Vertical, 4680, 120, 255, 3135, -300, 300, 20, 100);
    thesiy->setVisible(false);
    Label1 = control<Label>(this, QStringLiteral("Label1"), 3000, 3360, 855, 255);
    Label2 = control<Label>(this, QStringLiteral("Label2"), 3000, 960, 855, 255);
    Label3 = control<Label>(this, QStringLiteral("Label3"), 3000, 600, 975, 375);
    Label4 = control<Label>(this, QCoreApplication::translate("Apotelesma", "Obstacle's size"), 120,
                            2640, 735, 495);
    Label5 = control<Label>(this, QStringLiteral("Label5"), 3000, 3720, 975, 375);
    Label4->setWordWrap(true);
    tabOrder({thesiy,  megethos,    Command1,  Command2, Command3, aktina,  xkentro,
              ykentro, piges2,      ykentro2,  xromata,  Label1,   Label2,  Label3,
              Label4,  synolikofos, epimerous, xaitham,  Label5,   Command4});
    platform::fitCaptions(*this);
}

Grafiki::Grafiki()
    : Form(QCoreApplication::translate("Grafiki", "Intensity of light for linear source"))
{
    setDesignArea(60, 345, 4680, 3195);
    eikona = new PictureBox(this);
    place(*eikona, 120, 120, 5655, 3975);
    eikona->setBackColor(RGB(224, 224, 224));
}

Linearsource::Linearsource()
    : Form(QCoreApplication::translate("Linearsource", "Linear Source"))
{
    setDesignArea(60, 405, 4680, 3135);
    thesiothoni = scrollBar(this, Qt::Horizontal, 0, 2640, 1815, 255, 100, 1, 10, 30);
    thesiempodio = scrollBar(this, Qt::Horizontal, 0, 2160, 1815, 255, 100, 1, 1, 15);
    diastasiemp = scrollBar(this, Qt::Horizontal, 0, 2880, 1815, 255, 30, 1, 1, 10);
    diastasipigis = scrollBar(this, Qt::Horizontal, 0, 2400, 1815, 255, 30, 1, 1, 15);
    Label1 = control<Label>(this, QStringLiteral("Label1"), 1800, 2160, 1935, 255);
    Label2 = control<Label>(this, QStringLiteral("Label2"), 1800, 2400, 1815, 255);
    Label3 = control<Label>(this, QStringLiteral("Label3"), 1800, 2640, 1935, 255);
    Label4 = control<Label>(this, QStringLiteral("Label4"), 1800, 2880, 1935, 255);
    tabOrder(
        {diastasipigis, diastasiemp, thesiempodio, thesiothoni, Label1, Label2, Label3, Label4});
    platform::fitCaptions(*this);
}

Diagrlinear::Diagrlinear()
    : Form(QCoreApplication::translate("Diagrlinear", "INTENSITY OF LIGHT "))
{
    setDesignArea(60, 405, 4680, 3135);
}

Eisagogiki &eisagogiki()
{
    return use(g_eisagogiki, FormId::eisagogiki);
}
Apotelesma &apotelesma()
{
    return use(g_apotelesma, FormId::apotelesma);
}
Grafiki &grafiki()
{
    return use(g_grafiki, FormId::grafiki);
}
Linearsource &linearsource()
{
    return use(g_linearsource, FormId::linearsource);
}
Diagrlinear &diagrlinear()
{
    return use(g_diagrlinear, FormId::diagrlinear);
}

void setLoadHandler(FormId id, std::function<void()> handler)
{
    g_load[size_t(id)] = std::move(handler);
}

void setCreatedHandler(std::function<void(FormId)> handler)
{
    g_created = std::move(handler);
}

bool isLoaded(FormId id)
{
    switch (id) {
    case FormId::eisagogiki:
        return bool(g_eisagogiki);
    case FormId::apotelesma:
        return bool(g_apotelesma);
    case FormId::grafiki:
        return bool(g_grafiki);
    case FormId::linearsource:
        return bool(g_linearsource);
    case FormId::diagrlinear:
        return bool(g_diagrlinear);
    }
    return false;
}

void unloadAll()
{
    // Each pointer is cleared before its window goes, so that nothing run by the destruction
    // finds a window half taken down.
    const auto drop = [](auto *&slot) {
        delete std::exchange(slot, nullptr);
    };
    drop(g_diagrlinear);
    drop(g_linearsource);
    drop(g_grafiki);
    drop(g_apotelesma);
    drop(g_eisagogiki);
    zoomflag = 0;
}

} // namespace forms
