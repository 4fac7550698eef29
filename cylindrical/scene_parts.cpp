// SPDX-License-Identifier: GPL-3.0-or-later
// What the standard and the zoom view share.
#include "scene_parts.h"

#include "rays.h"

#include "forms/forms.h"
#include "kernel/places.h"
#include "model/desktop.h"
#include "model/format.h"

#include <cmath>
#include <numbers>

namespace cylindrical {

using kernel::kObstacleX;
using kernel::kScreenX;
using model::RGB;

// For a 6000 × 4000 twip window, kx = 10000/4000 = 2.5 and ky = 10000/6000 ≈ 1.67. The frame then
// spans 1000 units over 6000 twips and about 667 units over 4000, so one unit is 6 twips along
// both axes.
Stretch stretchOf(const model::Form &window)
{
    const double W = window.widthTw(), H = window.heightTw();
    return {(W + H) / H, (W + H) / W};
}

// The top is given as +200·ky and the bottom as −200·ky, so y grows upward. thesiy is placed after
// the scale is set, so its 350 is read in the new frame.
double sceneFrame()
{
    auto &a = forms::apotelesma();
    const auto [kx, ky] = stretchOf(a);
    a.scale(-kFrameHalf * kx, kFrameHalf * ky, kFrameHalf * kx, -kFrameHalf * ky);
    model::setControlLeft(*a.thesiy, kExaminedPointBarX);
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
    // With the bar at 0 and R = 50, y2 = −100. A first source at y = 0 then just touches the
    // second, since |0 − (−100)| = 2R.
    s.y2 = a.ykentro2->value() - 2 * s.R;
    s.m = a.megethos->value();
    s.py = a.thesiy->value();
    // Each check box counts as set only when its value is exactly 1.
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

void secondDisc(const Scene &s, model::Colour uncolouredOutline)
{
    auto &a = forms::apotelesma();
    if (s.coloured) {
        a.setFillColor(kGreen);
        a.setForeColor(kGreen);
        a.circle(s.x2, s.y2, s.R, kGreen);
    } else {
        // The foreground is left untouched here, so later chords keep whatever colour the caller
        // set.
        a.setFillColor(RGB(250, 250, 250));
        a.circle(s.x2, s.y2, s.R, uncolouredOutline);
    }
}

void chord(double x, double y, double R, int i)
{
    const double pi = std::numbers::pi;
    // Chord i joins the points at angles 2π(i−1)/100 and 2πi/100. Running i from 1 to 100 closes
    // the polygon at angle 2π = 0.
    const double a1 = 2 * pi * i / 100, a0 = 2 * pi * (i - 1) / 100;
    forms::apotelesma().line(x + R * std::cos(a1), y + R * std::sin(a1), x + R * std::cos(a0),
                             y + R * std::sin(a0));
}

void underFirstChord(const Scene &s)
{
    // With two sources the foreground stays as the caller left it.
    if (!s.two)
        forms::apotelesma().setForeColor(kBlack);
    if (s.coloured)
        redDisc(s);
}

void outline(const Scene &s, const std::function<void()> &underFirst,
             std::optional<model::Colour> secondOutline)
{
    auto &a = forms::apotelesma();
    a.setFillStyle(0);
    // Both sources use the same index i, so their chords are drawn interleaved, one of each per
    // step.
    for (int i = 1; i <= 100; ++i) {
        underFirst();
        chord(s.x, s.y, s.R, i);
        if (s.two) {
            // The outline colour is read at this step, after underFirst may have changed the
            // foreground.
            secondDisc(s, secondOutline.value_or(a.foreColor()));
            chord(s.x2, s.y2, s.R, i);
        }
    }
}

void raysOfSources(const Scene &s)
{
    auto &a = forms::apotelesma();
    if (!s.two) {
        a.setForeColor(s.coloured ? kRed : kBlack);
        aktines(s.x, s.y, s.R, kScreenX, s.py, s.m);
    } else if (!s.coloured) {
        aktines(s.x, s.y, s.R, kScreenX, s.py, s.m);
        aktines(s.x2, s.y2, s.R, kScreenX, s.py, s.m);
    } else {
        a.setForeColor(kRed);
        aktines(s.x, s.y, s.R, kScreenX, s.py, s.m);
        a.setForeColor(kGreen);
        aktines(s.x2, s.y2, s.R, kScreenX, s.py, s.m);
    }
}

void obstacle(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.setForeColor(kBlack);
    a.line(kObstacleX, s.m, kObstacleX, -s.m);
    a.showForm();
}

namespace {

double secondAboveOrBelow(double y, double y2bar, double R)
{
    // Above the first source when its bar is at 0 or below and can stand for that centre;
    // otherwise below it, where the bar always can (its value is then the first source's y).
    const double above = y + 2 * R;
    // Example: y = 0, R = 20, bar at −10. Then above = 40 and 40 + 40 ≤ 100, so the second centre
    // goes to 40. With R = 30, above = 60 and 60 + 60 > 100, so it goes to −60 instead.
    return y2bar <= 0 && above + 2 * R <= 100 ? above : y - 2 * R;
}

} // namespace

Scene shownScene()
{
    Scene s = readScene();
    // The comparison is strict: centres exactly 2R apart (touching) count as apart and are left
    // alone.
    if (s.two && std::fabs(s.y - s.y2) < 2 * s.R)
        s.y2 = secondAboveOrBelow(s.y, forms::apotelesma().ykentro2->value(), s.R);
    return s;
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
        // This writes y2 + 2R, the inverse of readScene's mapping, rounded to the bar's whole
        // steps.
        a.ykentro2->setValue(int(std::lround(s.y2 + 2 * s.R)));
        a.Label5->setCaption(model::translate("Apotelesma", "Yc2 =")
                             + model::format(s.y2, "0"));
    } else {
        s.y = s.y2 + 2 * s.R;
        a.ykentro->setValue(int(s.y));
        a.Label1->setCaption(model::translate("Apotelesma", "yc = ")
                             + model::format(s.y, "0"));
        a.Label5->setCaption(model::translate("Apotelesma", "Yc2 =")
                             + model::format(s.y2, "0"));
    }
}

} // namespace cylindrical
