// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom view.
#include "zoom.h"

#include "intensity.h"
#include "scene_parts.h"

#include "forms/forms.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "platform/format.h"

#include <cmath>

namespace cylindrical {

using platform::RGB;

namespace {

constexpr platform::Colour kDisc = RGB(220, 220, 220);

// The frame and the first disc, common to both procedures; returns ky.
double frameAndFirstDisc(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.cls();
    const double ky = sceneFrame();
    a.setFillColor(kDisc);
    a.circle(s.x, s.y, s.R, RGB(100, 100, 100));
    return ky;
}

void obstacle(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.setForeColor(kBlack);
    a.line(100, s.m, 100, -s.m);
    a.showForm();
}

// Al Haytham's ratio of angles at the examined point; under his method rescaled by d0/d, the
// build's own value, which differs on purpose from the position handler's A·d/d0.
double valueAtPoint(double cx, double cy, const Scene &s, bool haitham)
{
    if (!haitham)
        return kernel::logosgonion(200, s.py, cx, cy, s.R, 100, s.m);
    return kernel::ratioOverDistanceRatio(200, s.py, cx, cy, s.R, 100, s.m);
}

} // namespace

void megenthysi()
{
    auto &a = forms::apotelesma();
    Scene s = readScene();
    const double ky = frameAndFirstDisc(s);
    if (s.two && std::fabs(s.y - s.y2) < 2 * s.R)
        s.y2 = secondAboveOrBelow(s.y, a.ykentro2->value(), s.R);
    a.setFillStyle(0);
    for (int i = 1; i <= 100; ++i) {
        if (!s.two) {
            a.setForeColor(kBlack);
            if (s.coloured)
                redDisc(s);
            a.setFillColor(kDisc);
            a.circle(s.x, s.y, s.R, a.foreColor());
            chord(s.x, s.y, s.R, i);
        } else {
            if (s.coloured)
                redDisc(s);
            chord(s.x, s.y, s.R, i);
            secondDisc(s, RGB(250, 250, 250));
            chord(s.x2, s.y2, s.R, i);
        }
    }
    raysOfSources(s);
    obstacle(s);

    const bool haitham = a.xaitham->value() == 1;
    double v = valueAtPoint(s.x, s.y, s, haitham);
    if (s.two)
        v = (v + valueAtPoint(s.x2, s.y2, s, haitham)) / 2;
    a.setCurrentX(200);
    a.setCurrentY(s.py);
    a.print(platform::format(v, "0.00"));

    forms::grafiki().eikona->pset(0, 200 * ky, kRed);
    if (s.two)
        entasidyo(200, s.x, s.y, s.x2, s.y2, s.R, 100, s.m);
    else
        entasimias(200, s.x, s.y, s.R, 100, s.m);
}

void allagimegenthysis()
{
    auto &a = forms::apotelesma();
    Scene s = readScene();
    frameAndFirstDisc(s);
    if (s.two)
        overlapCorrection(s);
    a.setFillStyle(0);
    for (int i = 1; i <= 100; ++i) {
        if (!s.two) {
            a.setFillColor(RGB(150, 150, 150));
            a.setForeColor(RGB(150, 150, 150));
            if (s.coloured)
                redDisc(s);
            a.setFillColor(kDisc);
            a.circle(s.x, s.y, s.R, a.foreColor());
            chord(s.x, s.y, s.R, i);
        } else {
            if (s.coloured) {
                redDisc(s);
            } else {
                a.setFillColor(kDisc);
                a.circle(s.x, s.y, s.R, a.foreColor());
            }
            chord(s.x, s.y, s.R, i);
            secondDisc(s, a.foreColor());
            chord(s.x2, s.y2, s.R, i);
        }
    }
    raysOfSources(s);
    obstacle(s);
}

} // namespace cylindrical
