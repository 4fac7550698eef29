// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows with their controls as laid out at design time (twips), created at first use.
#include "forms.h"

#include "model/desktop.h"

#include <array>
#include <utility>
#include <vector>

namespace forms {

using model::place;
using model::RGB;
using model::translate;

// Starts in the standard view, and unloadAll resets it to the standard view.
short zoomflag = 0;

namespace {

// There is one load handler per FormId, indexed by the enum's value. Created and destroying
// handlers are lists that run in the order they were added.
std::array<std::function<void()>, 5> g_load;
std::vector<std::function<void(FormId)>> g_created;
std::vector<std::function<void(FormId)>> g_destroying;

// Plain pointers, not owners with destructors: a program that ends through exit() (Qt does so
// when the display goes away) must not destroy windows from the exit handlers, after the front
// end's own state is gone. The windows are deleted by unloadAll(), which the front end runs
// before it goes.
Eisagogiki *g_eisagogiki = nullptr;
Apotelesma *g_apotelesma = nullptr;
Grafiki *g_grafiki = nullptr;
Linearsource *g_linearsource = nullptr;
Diagrlinear *g_diagrlinear = nullptr;

// The slot is filled before any handler runs. A use from inside a created or load handler
// therefore finds this window instead of building a second one. If a handler throws, the window
// stays created and a later use does not rerun its load handler.
template<class T> T &use(T *&slot, FormId id)
{
    if (!slot) {
        slot = new T();
        for (const auto &created : g_created)
            created(id);
        // An empty std::function tests false, so a window with no load handler just skips this
        // step.
        if (const auto &load = g_load[size_t(id)])
            load();
    }
    return *slot;
}

// The range is set before the value, so the starting value is taken against the final range. The
// minimum may exceed the maximum, as with xkentro (30 to −30).
ScrollBar *scrollBar(model::Form &parent, ScrollBar::Orientation o, double left, double top,
                     double width, double height, int min, int max, int large, int value)
{
    auto *bar = parent.add<ScrollBar>(o);
    place(*bar, left, top, width, height);
    bar->setMinMax(min, max);
    bar->setLargeChange(large);
    bar->setValue(value);
    return bar;
}

// This serves every captioned control type (buttons, check boxes, options, labels), placed in
// twips.
template<class C>
C *control(model::Form &parent, const std::string &caption, double left, double top, double width,
           double height)
{
    auto *c = parent.add<C>(caption);
    place(*c, left, top, width, height);
    return c;
}

constexpr auto kHorizontal = ScrollBar::Horizontal;
constexpr auto kVertical = ScrollBar::Vertical;

} // namespace

Eisagogiki::Eisagogiki()
    : Form(translate("Eisagogiki", "ΕΙΣΑΓΩΓΗ"))
{
    // A borderless window under the windows shown after it.
    setBorderless(true);
    setDesignArea(0, 0, 4680, 3135);
    setBackColor(RGB(224, 224, 224));
    // The top of 5520 lies below the design area's height of 3135.
    Command1 = control<Button>(*this, translate("Eisagogiki", "Συνέχισε"), 1680,
                               5520, 3855, 615);
    Command1->setFont({model::desktop().greekSerifFamily(), 15.75, false});
    // Taken after placing the button and setting its font, so it holds the rectangle as placed.
    continueDesigned = Command1->rect();
}

Apotelesma::Apotelesma()
    : Form(translate("Apotelesma", "CYLINDRICAL SOURCES"))
{
    setDesignArea(60, 345, 4680, 4110);
    Command1
        = control<Button>(*this, translate("Apotelesma", "END"), 0, 0, 1095, 495);
    Command2 = control<Button>(*this, translate("Apotelesma", "ZOOM"), 0, 480, 855,
                               495);
    Command3 = control<Button>(*this, translate("Apotelesma", "BACK"), 0, 3720,
                               735, 435);
    Command4 = control<Button>(*this, translate("Apotelesma", " CALCULATIONS"),
                               3000, 0, 1575, 615);
    piges2 = control<CheckBox>(*this, translate("Apotelesma", "TWO sources"), 1320,
                               0, 1695, 255);
    xromata = control<CheckBox>(*this, translate("Apotelesma", "colored"), 1320,
                                240, 1095, 375);
    xaitham = control<CheckBox>(
        *this, translate("Apotelesma", "Al Haytham's method"), 0, 3240, 1215, 375);
    synolikofos = control<OptionButton>(
        *this, translate("Apotelesma", "TOTAL LIGHT"), 360, 1080, 1215, 495);
    epimerous = control<OptionButton>(*this, translate("Apotelesma", "PARTIAL"),
                                      360, 1560, 1335, 615);
    // TOTAL LIGHT is the option chosen at start.
    synolikofos->setValue(true);
    // The arguments after the size are minimum, maximum, large change and starting value. The
    // radius starts at 50 within 5 to 100.
    aktina = scrollBar(*this, kHorizontal, 1320, 600, 1695, 255, 5, 100, 10, 50);
    xkentro = scrollBar(*this, kHorizontal, 1320, 840, 1695, 255, 30, -30, 5, 0);
    ykentro = scrollBar(*this, kHorizontal, 1320, 3480, 1695, 255, 100, -100, 10, 0);
    // Starting at 0, the hidden second source sits at y = −2R, which is −100 for the starting
    // radius. The bar stays hidden until piges2 shows it.
    ykentro2 = scrollBar(*this, kHorizontal, 1320, 3720, 1695, 255, 100, -100, 20, 0);
    ykentro2->setVisible(false);
    megethos = scrollBar(*this, kVertical, 120, 1080, 255, 1455, 10, 100, 10, 30);
    // The range is −300 to 300, starting at 100. The bar is hidden until the zoom view shows it,
    // and sceneFrame later moves its left edge.
    thesiy = scrollBar(*this, kVertical, 4680, 120, 255, 3135, -300, 300, 20, 100);
    thesiy->setVisible(false);
    // Labels 1, 2, 3 and 5 carry placeholder captions until the load handler writes their values.
    Label1 = control<Label>(*this, std::string("Label1"), 3000, 3360, 855, 255);
    Label2 = control<Label>(*this, std::string("Label2"), 3000, 960, 855, 255);
    Label3 = control<Label>(*this, std::string("Label3"), 3000, 600, 975, 375);
    Label4 = control<Label>(*this, translate("Apotelesma", "Obstacle's size"), 120,
                            2640, 735, 495);
    Label5 = control<Label>(*this, std::string("Label5"), 3000, 3720, 975, 375);
    Label4->setWordWrap(true);
    setTabOrder({thesiy,  megethos,    Command1,  Command2, Command3, aktina,  xkentro,
              ykentro, piges2,      ykentro2,  xromata,  Label1,   Label2,  Label3,
              Label4,  synolikofos, epimerous, xaitham,  Label5,   Command4});
}

Grafiki::Grafiki()
    : Form(translate("Grafiki", "Intensity of light for linear source"))
{
    setDesignArea(60, 345, 4680, 3195);
    eikona = add<PictureBox>();
    // The picture box is larger than the graph window's design area.
    place(*eikona, 120, 120, 5655, 3975);
    eikona->setBackColor(RGB(224, 224, 224));
}

Linearsource::Linearsource()
    : Form(translate("Linearsource", "Linear Source"))
{
    setDesignArea(60, 405, 4680, 3135);
    // Each linear-source bar also runs from a higher minimum down to 1.
    thesiothoni = scrollBar(*this, kHorizontal, 0, 2640, 1815, 255, 100, 1, 10, 30);
    thesiempodio = scrollBar(*this, kHorizontal, 0, 2160, 1815, 255, 100, 1, 1, 15);
    diastasiemp = scrollBar(*this, kHorizontal, 0, 2880, 1815, 255, 30, 1, 1, 10);
    diastasipigis = scrollBar(*this, kHorizontal, 0, 2400, 1815, 255, 30, 1, 1, 15);
    Label1 = control<Label>(*this, std::string("Label1"), 1800, 2160, 1935, 255);
    Label2 = control<Label>(*this, std::string("Label2"), 1800, 2400, 1815, 255);
    Label3 = control<Label>(*this, std::string("Label3"), 1800, 2640, 1935, 255);
    Label4 = control<Label>(*this, std::string("Label4"), 1800, 2880, 1935, 255);
    setTabOrder(
        {diastasipigis, diastasiemp, thesiempodio, thesiothoni, Label1, Label2, Label3, Label4});
    // Each bar's value as its label shows it: the positions left of the source negated, the
    // half-sizes doubled.
    thesiempodio->setShownScale(-1);
    thesiothoni->setShownScale(-1);
    diastasiemp->setShownScale(2);
    diastasipigis->setShownScale(2);
}

Diagrlinear::Diagrlinear()
    : Form(translate("Diagrlinear", "INTENSITY OF LIGHT "))
{
    setDesignArea(60, 405, 4680, 3135);
}

// Each accessor builds its window through use, so calling it is enough to bring the window into
// being.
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

void addCreatedHandler(std::function<void(FormId)> handler)
{
    g_created.push_back(std::move(handler));
}

void addDestroyingHandler(std::function<void(FormId)> handler)
{
    g_destroying.push_back(std::move(handler));
}

// Unlike the accessors, this never creates a window. A window not yet used gives null.
model::Form *formOf(FormId id)
{
    switch (id) {
    case FormId::eisagogiki:
        return g_eisagogiki;
    case FormId::apotelesma:
        return g_apotelesma;
    case FormId::grafiki:
        return g_grafiki;
    case FormId::linearsource:
        return g_linearsource;
    case FormId::diagrlinear:
        return g_diagrlinear;
    }
    // Reached only for a value outside the five enumerators.
    return nullptr;
}

bool isLoaded(FormId id)
{
    return formOf(id) != nullptr;
}

// Windows are dropped from the last FormId to the first. Each destroying handler runs while its
// window still exists, before the delete.
void unloadAll()
{
    // Each pointer is cleared before its window goes, so that nothing run by the destruction
    // finds a window half taken down.
    const auto drop = [](auto *&slot, FormId id) {
        if (!slot)
            return;
        for (const auto &destroying : g_destroying)
            destroying(id);
        delete std::exchange(slot, nullptr);
    };
    drop(g_diagrlinear, FormId::diagrlinear);
    drop(g_linearsource, FormId::linearsource);
    drop(g_grafiki, FormId::grafiki);
    drop(g_apotelesma, FormId::apotelesma);
    drop(g_eisagogiki, FormId::eisagogiki);
    // Resetting the flag means a newly created result window starts in the standard view.
    zoomflag = 0;
}

} // namespace forms
