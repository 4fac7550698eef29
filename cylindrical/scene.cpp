// SPDX-License-Identifier: GPL-3.0-or-later
// The standard view and what it shares with the zoom view.
#include "scene.h"

#include "graph.h"
#include "intensity.h"
#include "rays.h"
#include "scene_parts.h"

#include "forms/forms.h"
#include "platform/format.h"

#include <cmath>

namespace cylindrical {

using platform::RGB;

namespace {

void quarter()
{
    auto &a = forms::apotelesma();
    a.setWidthTw(platform::screenWidth() / 2);
    a.setHeightTw(platform::screenHeight() / 2);
    a.setLeftTw(0);
    a.setTopTw(0);
    a.cls();
}

// The outline of the sources, a polygon of 100 chords each, over the discs repainted at every
// step: an uncoloured second source ends as a near-white disc that keeps only its last chord.
void outline(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.setFillStyle(0);
    for (int i = 1; i <= 100; ++i) {
        if (!s.two) {
            a.setForeColor(kBlack);
            if (s.coloured)
                redDisc(s);
            chord(s.x, s.y, s.R, i);
        } else {
            if (s.coloured)
                redDisc(s);
            chord(s.x, s.y, s.R, i);
            secondDisc(s, RGB(250, 250, 250));
            chord(s.x2, s.y2, s.R, i);
        }
    }
}

} // namespace

double sceneFrame()
{
    auto &a = forms::apotelesma();
    const double W = a.widthTw(), H = a.heightTw();
    const double kx = (W + H) / H, ky = (W + H) / W;
    a.scale(-200 * kx, 200 * ky, 200 * kx, -200 * ky);
    platform::setControlLeft(*a.thesiy, 350);
    return ky;
}

Scene readScene()
{
    const auto &a = forms::apotelesma();
    Scene s;
    s.R = a.aktina->value();
    s.x = a.xkentro->value();
    s.y = a.ykentro->value();
    s.x2 = s.x;
    s.y2 = a.ykentro2->value() - 2 * s.R;
    s.m = a.megethos->value();
    s.py = a.thesiy->value();
    s.two = a.piges2->value() == 1;
    s.coloured = a.xromata->value() == 1;
    return s;
}

void redDisc(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.setFillColor(kRed);
    a.setForeColor(kRed);
    a.circle(s.x, s.y, s.R, kRed);
}

void secondDisc(const Scene &s, platform::Colour uncolouredOutline)
{
    auto &a = forms::apotelesma();
    if (s.coloured) {
        a.setFillColor(kGreen);
        a.setForeColor(kGreen);
        a.circle(s.x2, s.y2, s.R, kGreen);
    } else {
        a.setFillColor(RGB(250, 250, 250));
        a.circle(s.x2, s.y2, s.R, uncolouredOutline);
    }
}

void chord(double x, double y, double R, int i)
{
    const double pi = 4 * std::atan(1.0);
    const double a1 = 2 * pi * i / 100, a0 = 2 * pi * (i - 1) / 100;
    forms::apotelesma().line(x + R * std::cos(a1), y + R * std::sin(a1), x + R * std::cos(a0),
                             y + R * std::sin(a0));
}

void raysOfSources(const Scene &s)
{
    auto &a = forms::apotelesma();
    if (!s.two) {
        a.setForeColor(s.coloured ? kRed : kBlack);
        aktines(s.x, s.y, s.R, 200, s.py, s.m);
    } else if (!s.coloured) {
        aktines(s.x, s.y, s.R, 200, s.py, s.m);
        aktines(s.x2, s.y2, s.R, 200, s.py, s.m);
    } else {
        a.setForeColor(kRed);
        aktines(s.x, s.y, s.R, 200, s.py, s.m);
        a.setForeColor(kGreen);
        aktines(s.x2, s.y2, s.R, 200, s.py, s.m);
    }
}

double secondAboveOrBelow(double y, double y2bar, double R)
{
    // Above the first source when its bar is at 0 or below and can stand for that centre;
    // otherwise below it, where the bar always can (its value is then the first source's y).
    const double above = y + 2 * R;
    return y2bar <= 0 && above + 2 * R <= 100 ? above : y - 2 * R;
}

void overlapCorrection(Scene &s)
{
    if (!(std::fabs(s.y2 - s.y) < 2 * s.R))
        return;
    auto &a = forms::apotelesma();
    // The second bar stands for a centre 2R below its value, and it always takes the value that
    // stands for the moved centre, so that every later view, band and value finds the source
    // where this drawing shows it.
    if (a.ykentro2->value() <= 0 || s.y - 2 * s.R >= 0) {
        s.y2 = secondAboveOrBelow(s.y, a.ykentro2->value(), s.R);
        a.ykentro2->setValue(int(std::lround(s.y2 + 2 * s.R)));
        a.Label5->setCaption(QStringLiteral("Yc2 =") + platform::format(s.y2, "0"));
    } else {
        s.y = s.y2 + 2 * s.R;
        a.ykentro->setValue(int(s.y));
        a.Label1->setCaption(QStringLiteral("yc = ") + platform::format(s.y, "0"));
        a.Label5->setCaption(QStringLiteral("Yc2 =") + platform::format(s.y2, "0"));
    }
}

double openStandardView()
{
    quarter();
    forms::grafiki().setVisible(true);
    auto &g = forms::grafiki();
    const double ky = sceneFrame();
    graphFrame(g, ky);
    graphFrame(*g.eikona, ky);
    return ky;
}

void drawStandardView(double ky)
{
    auto &a = forms::apotelesma();
    auto &g = forms::grafiki();
    auto &e = *g.eikona;
    Scene s = readScene();
    a.setFillColor(RGB(100, 100, 100));
    a.circle(s.x, s.y, s.R, RGB(220, 220, 220));
    outline(s);
    raysOfSources(s);
    a.setForeColor(kBlack);
    a.line(100, s.m, 100, -s.m);
    a.showForm();
    g.showForm();

    e.setForeColor(kBlack);
    e.line(-1, 0, 1, 0);
    e.line(0, -400, 0, 400);
    axones(e, 1, -1, 400, -400);
    a.line(200, -300, 200, 300);
    e.pset(0, 200 * ky, kRed);
    if (s.two)
        entasidyo(200, s.x, s.y, s.x2, s.y2, s.R, 100, s.m);
    else
        entasimias(200, s.x, s.y, s.R, 100, s.m);
}

void allagi()
{
    openStandardView();
    auto &a = forms::apotelesma();
    Scene s = readScene();
    a.setFillColor(RGB(220, 220, 220));
    a.circle(s.x, s.y, s.R, RGB(100, 100, 100));
    if (s.two)
        overlapCorrection(s);
    outline(s);
    raysOfSources(s);
    a.setForeColor(kBlack);
    a.line(100, s.m, 100, -s.m);
    a.showForm();
}

} // namespace cylindrical
