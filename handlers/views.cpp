// SPDX-License-Identifier: GPL-3.0-or-later
// The standard view's build over both scenes.
#include "views.h"

#include "cylindrical/scene.h"
#include "cylindrical/scene_parts.h"
#include "forms/forms.h"
#include "linear/linearsource.h"
#include "model/desktop.h"

namespace handlers {

namespace {

// The linear source's window below `apotelesma` and its diagram below the graph, each down to
// the bottom of the screen.
void placeLinearSource()
{
    const auto &a = forms::apotelesma();
    const auto &g = forms::grafiki();
    const double SH = model::screenHeight();
    auto &ls = forms::linearsource();
    ls.setTopTw(a.topTw() + a.heightTw());
    ls.setHeightTw(SH - a.heightTw());
    ls.setWidthTw(a.widthTw());
    ls.setLeftTw(0);
    ls.showForm();
    auto &dl = forms::diagrlinear();
    dl.setTopTw(ls.topTw());
    dl.setWidthTw(ls.widthTw());
    dl.setHeightTw(SH - g.heightTw());
    dl.setLeftTw(g.leftTw());
    dl.showForm();
}

} // namespace

void placeControlsInUnits()
{
    if (forms::isLoaded(forms::FormId::linearsource) && forms::linearsource().isVisible())
        linear::placeControls();
    if (forms::isLoaded(forms::FormId::apotelesma) && forms::zoomflag == -1)
        model::setControlLeft(*forms::apotelesma().thesiy, cylindrical::kExaminedPointBarX);
}

void ypologismoi()
{
    // The linear source's windows are placed and shown between the opening and the drawing, so
    // that they come up before the cylindrical sources' windows are brought to the front.
    const double ky = cylindrical::openStandardView();
    placeLinearSource();
    cylindrical::drawStandardView(ky);
    linear::grammikipigi();
}

} // namespace handlers
