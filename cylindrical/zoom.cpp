// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom view.
#include "zoom.h"

#include "intensity.h"
#include "scene_parts.h"

#include "forms/forms.h"
#include "kernel/pointlight.h"
#include "kernel/places.h"
#include "model/format.h"

#include <cmath>

namespace cylindrical {

using kernel::kObstacleX;
using kernel::kScreenX;
using model::RGB;

namespace {

constexpr model::Colour kDisc = RGB(220, 220, 220);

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

// The first source's disc, light grey, outlined in the foreground colour.
void greyDisc(const Scene &s)
{
    auto &a = forms::apotelesma();
    a.setFillColor(kDisc);
    a.circle(s.x, s.y, s.R, a.foreColor());
}

// The ratio of angles at the examined point from the source numbered k; under Al Haytham's
// method rescaled by d0/d, the build's own value, which differs on purpose from the position
// handler's A·d/d0.
double valueAtPoint(const Scene &s, std::size_t k, bool haitham)
{
    kernel::CylindricalScene scene;
    scene.r = s.R;
    scene.m = s.m;
    scene.sources = {{s.x, s.y}, {s.x2, s.y2}};
    const kernel::PointLight light = kernel::lightAt(scene, k, s.py);
    return haitham ? light.arcOverDistance : light.arc;
}

} // namespace

void megenthysi()
{
    auto &a = forms::apotelesma();
    const Scene s = shownScene();
    const double ky = frameAndFirstDisc(s);
    // A lone source's chords lie over its grey disc too.
    outline(
        s,
        [&] {
            underFirstChord(s);
            if (!s.two)
                greyDisc(s);
        },
        RGB(250, 250, 250));
    raysOfSources(s);
    obstacle(s);

    const bool haitham = a.xaitham->value() == 1;
    double v = valueAtPoint(s, 0, haitham);
    if (s.two)
        v = (v + valueAtPoint(s, 1, haitham)) / 2;
    model::printAt(a, kScreenX, s.py, model::format(v, "0.00"));

    forms::grafiki().eikona->pset(0, kFrameHalf * ky, kRed);
    if (s.two)
        entasidyo(kScreenX, s.x, s.y, s.x2, s.y2, s.R, kObstacleX, s.m);
    else
        entasimias(kScreenX, s.x, s.y, s.R, kObstacleX, s.m);
}

void allagimegenthysis()
{
    auto &a = forms::apotelesma();
    Scene s = readScene();
    frameAndFirstDisc(s);
    if (s.two)
        overlapCorrection(s);
    // A lone source's chords are grey; an uncoloured first source of two is repainted grey
    // under each chord, and the second is outlined in the foreground colour of the moment.
    outline(
        s,
        [&] {
            if (!s.two) {
                a.setFillColor(RGB(150, 150, 150));
                a.setForeColor(RGB(150, 150, 150));
            }
            if (s.coloured)
                redDisc(s);
            if (!s.two || !s.coloured)
                greyDisc(s);
        },
        std::nullopt);
    raysOfSources(s);
    obstacle(s);
}

} // namespace cylindrical
