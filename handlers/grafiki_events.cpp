// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's load.
#include "grafiki_events.h"

#include "cylindrical/graph.h"
#include "cylindrical/scene_parts.h"
#include "forms/forms.h"
#include "model/desktop.h"

namespace handlers {

void grafiki_Form_Load()
{
    auto &g = forms::grafiki();
    g.setWidthTw(model::screenWidth() / 2);
    g.setHeightTw(model::screenHeight() / 2);
    g.setTopTw(0);
    // Its left edge is apotelesma's width, read as it stands when this load runs.
    g.setLeftTw(forms::apotelesma().widthTw());
    // Read after the size is set, because k comes from this window's own width and height; the
    // same k frames both the window and its eikona.
    const double k = cylindrical::stretchOf(g).ky;
    cylindrical::graphFrame(g, k);
    cylindrical::graphFrame(*g.eikona, k);
}

} // namespace handlers
