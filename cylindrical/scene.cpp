// SPDX-License-Identifier: GPL-3.0-or-later
// The standard view.
#include "scene.h"

#include "graph.h"
#include "intensity.h"
#include "scene_parts.h"

#include "forms/forms.h"
#include "kernel/places.h"
#include "model/desktop.h"

namespace cylindrical {

using kernel::kObstacleX;
using kernel::kScreenX;
using model::RGB;

namespace {

// Sizes `apotelesma` to the top-left quarter of the screen, in twips, and clears it.
void quarter()
{
    auto &a = forms::apotelesma();
    a.setWidthTw(model::screenWidth() / 2);
    a.setHeightTw(model::screenHeight() / 2);
    a.setLeftTw(0);
    a.setTopTw(0);
    a.cls();
}

void standardOutline(const Scene &s)
{
    outline(
        s, [&] { underFirstChord(s); }, RGB(250, 250, 250));
}

} // namespace

// Sizes and clears `apotelesma` and shows `grafiki` before sceneFrame gives ky. That ky then sets
// the frames of both `grafiki` and `eikona`. The caller passes the returned ky to
// drawStandardView.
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

// The ky passed in must be the one returned by openStandardView. The red dot marks the graph's
// top, y = kFrameHalf·ky, which is the top sample of the intensity passes.
void drawStandardView(double ky)
{
    auto &a = forms::apotelesma();
    auto &g = forms::grafiki();
    auto &e = *g.eikona;
    Scene s = readScene();
    a.setFillColor(RGB(100, 100, 100));
    a.circle(s.x, s.y, s.R, RGB(220, 220, 220));
    standardOutline(s);
    raysOfSources(s);
    obstacle(s);
    g.showForm();

    e.setForeColor(kBlack);
    e.line(-1, 0, 1, 0);
    e.line(0, -400, 0, 400);
    axones(e, 1, -1, 400, -400);
    a.line(kScreenX, -300, kScreenX, 300);
    e.pset(0, kFrameHalf * ky, kRed);
    if (s.two)
        entasidyo(kScreenX, s.x, s.y, s.x2, s.y2, s.R, kObstacleX, s.m);
    else
        entasimias(kScreenX, s.x, s.y, s.R, kObstacleX, s.m);
}

// Reopens and clears the view, then redraws the scene with the source's fill and outline greys
// swapped, correcting the overlap when there are two sources. Unlike drawStandardView, it draws no
// graph or intensity.
void allagi()
{
    openStandardView();
    auto &a = forms::apotelesma();
    Scene s = readScene();
    a.setFillColor(RGB(220, 220, 220));
    a.circle(s.x, s.y, s.R, RGB(100, 100, 100));
    if (s.two)
        overlapCorrection(s);
    standardOutline(s);
    raysOfSources(s);
    obstacle(s);
}

} // namespace cylindrical
