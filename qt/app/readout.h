// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests, as a tooltip on the screen line and band of the
// cylindrical-sources window, on the graph's picture box, and on the linear source's screen and
// diagram; its texts are the core's (handlers/readout.h).
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"

#include <QPointF>
#include <QString>

#include <optional>

class QWidget;

namespace app {

/// The height the pointer at `pos` (the widget's logical pixels) reads on the surface `w` of
/// the window `id`, when it rests on a place that has a readout; nothing elsewhere.
std::optional<double> readoutHeight(forms::FormId id, QWidget *w, QPointF pos);

/// The readout for the pointer at `pos` on the surface `w` of the window `id`, or an empty
/// string where there is none. Computed on demand: nothing runs while the pointer moves.
QString readoutAt(forms::FormId id, QWidget *w, QPointF pos);

/// Shows the readout as a tooltip on the window's surfaces from now on.
void attachReadout(forms::FormId id);

} // namespace app
