// SPDX-License-Identifier: GPL-3.0-or-later
// The control events of the cylindrical-sources window and the choice of redraw by view.
#include "apotelesma_events.h"

#include "cylindrical/scene.h"
#include "cylindrical/scene_parts.h"
#include "cylindrical/zoom.h"
#include "forms/forms.h"
#include "kernel/pointlight.h"
#include "kernel/places.h"
#include "model/desktop.h"
#include "model/format.h"
#include "views.h"

namespace handlers {

using model::format;

namespace {

forms::Apotelesma &a()
{
    return forms::apotelesma();
}
void clsEikona()
{
    forms::grafiki().eikona->cls();
}
void clsApotelesma()
{
    a().cls();
}

} // namespace

// Any zoomflag other than 0 or −1 draws nothing.
void redraw()
{
    if (forms::zoomflag == 0)
        cylindrical::allagi();
    else if (forms::zoomflag == -1)
        cylindrical::allagimegenthysis();
}

// Unlike redraw, any non-zero flag counts as the zoom view here, and the whole view is built
// rather than the scene alone.
void rebuild()
{
    if (forms::zoomflag == 0)
        ypologismoi();
    else
        cylindrical::megenthysi();
}

// Each caption is taken from the bar's starting value. Label5 is hidden until piges2 shows it,
// together with ykentro2.
void apotelesma_Form_Load()
{
    auto &f = a();
    f.Label1->setCaption(model::translate("Apotelesma", "Y = ")
                         + format(f.ykentro->value(), "0"));
    f.Label2->setCaption(model::translate("Apotelesma", "X=")
                         + format(f.xkentro->value(), "0"));
    f.Label3->setCaption(model::translate("Apotelesma", "R=")
                         + format(f.aktina->value(), "0"));
    f.Label5->setCaption(model::translate("Apotelesma", "Yc2=")
                         + format(f.ykentro2->value(), "0"));
    f.Label5->setVisible(false);
}

void writeRadiusLabel()
{
    a().Label3->setCaption(model::translate("Apotelesma", "R=") + format(a().aktina->value(), "0"));
}

void writeXLabel()
{
    a().Label2->setCaption(model::translate("Apotelesma", "X=")
                           + format(a().xkentro->value(), "0"));
}

void writeYLabel()
{
    a().Label1->setCaption(model::translate("Apotelesma", "Y=")
                           + format(a().ykentro->value(), "0"));
}

void writeYcLabel()
{
    a().Label5->setCaption(model::translate("Apotelesma", "Yc = ")
                           + format(a().ykentro2->value(), "0"));
}

void writeBarLabels()
{
    writeRadiusLabel();
    writeXLabel();
    writeYLabel();
    writeYcLabel();
}

// In the zoom view the graph and the radius label are left as they are, and only the scene is
// cleared before it is drawn again.
void aktina_Change()
{
    clsApotelesma();
    if (forms::zoomflag == 0) {
        clsEikona();
        writeRadiusLabel();
    }
    redraw();
}

void xkentro_Change()
{
    clsEikona();
    writeXLabel();
    clsApotelesma();
    redraw();
}

void ykentro_Change()
{
    clsEikona();
    writeYLabel();
    clsApotelesma();
    redraw();
}

// The label is written after the redraw. It therefore shows the bar's value after any overlap
// correction has rewritten it, replacing the caption that correction wrote.
void ykentro2_Change()
{
    clsEikona();
    clsApotelesma();
    redraw();
    writeYcLabel();
}

void megethos_Change()
{
    clsEikona();
    clsApotelesma();
    redraw();
}

// Visibility follows the bar's current state, not the check box's value, so each click flips it.
void piges2_Click()
{
    auto &f = a();
    const bool shown = f.ykentro2->isVisible();
    f.ykentro2->setVisible(!shown);
    f.Label5->setVisible(!shown);
    clsEikona();
    clsApotelesma();
    redraw();
}

void xromata_Click()
{
    clsApotelesma();
    redraw();
}

void xaitham_Click()
{
    clsEikona();
    clsApotelesma();
    redraw();
}

void synolikofos_Click()
{
    clsApotelesma();
    clsEikona();
    redraw();
}

// This clears the graph window itself rather than its picture box, and rebuilds the whole view
// instead of redrawing the scene.
void epimerous_Click()
{
    clsApotelesma();
    forms::grafiki().cls();
    rebuild();
}

void Command1_Click()
{
    model::endProgram();
}

// The flag is set before the build, so every handler from now on redraws the zoom scene.
void Command2_Click()
{
    auto &f = a();
    f.thesiy->setVisible(true);
    f.synolikofos->setVisible(false);
    f.epimerous->setVisible(false);
    f.setWidthTw(model::screenWidth());
    f.setHeightTw(model::screenHeight());
    f.setTopTw(0);
    f.setLeftTw(0);
    forms::zoomflag = -1;
    forms::grafiki().setVisible(false);
    cylindrical::megenthysi();
}

// Only the controls, flag and graph window are switched back here. The window's size is not set.
void Command3_Click()
{
    auto &f = a();
    f.synolikofos->setVisible(true);
    f.epimerous->setVisible(true);
    f.thesiy->setVisible(false);
    forms::zoomflag = 0;
    forms::grafiki().setVisible(true);
    ypologismoi();
}

void Command4_Click()
{
    rebuild();
}

void thesiy_Change()
{
    clsEikona();
    clsApotelesma();
    auto &f = a();
    // R is read before the redraw. Overlap correction writes only ykentro and ykentro2, so this
    // value and m stay current.
    const double R = f.aktina->value();
    model::setControlLeft(*f.thesiy, cylindrical::kExaminedPointBarX);
    const double m = f.megethos->value();

    redraw();
    // The redraw may have pushed overlapping sources apart and written their bars: the value is
    // that of the sources where it drew them.
    const double x = f.xkentro->value(), y = f.ykentro->value();
    // y2 uses the same mapping as readScene: the bar's value minus 2R.
    const double x2 = x, y2 = f.ykentro2->value() - 2 * R;

    const double px = kernel::kScreenX, py = f.thesiy->value();

    // The relative photometric light, or under Al Haytham's method the ratio of angles times
    // d/d0 (not the zoom build's d0/d).
    kernel::CylindricalScene scene;
    scene.r = R;
    scene.m = m;
    scene.sources = {{x, y}, {x2, y2}};
    const auto value = [&](std::size_t k) {
        const kernel::PointLight light = kernel::lightAt(scene, k, py);
        return f.xaitham->value() == 1 ? light.arcTimesDistance : light.relative;
    };
    // With two sources the printed value is the mean of both. With one, only source 0 counts.
    const double v = f.piges2->value() == 1 ? (value(0) + value(1)) / 2 : value(0);
    // Printed at (kScreenX, py) in the result window's current frame, over the redrawn scene.
    model::printAt(f, px, py, format(v, "0.00"));
}

} // namespace handlers
