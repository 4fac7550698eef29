// SPDX-License-Identifier: GPL-3.0-or-later
// The model's colours as Qt paints them.
//
// Names in this file: none transliterated.
#pragma once

#include "model/colour.h"

#include <QColor>

namespace platform {

using model::Colour;
using model::RGB;

QColor toQColor(Colour c);

} // namespace platform
