// SPDX-License-Identifier: GPL-3.0-or-later
// The model's user frame and twips, with Qt's points and sizes.
//
// Names in this file: none transliterated.
#pragma once

#include "model/desktop.h"
#include "model/userframe.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace platform {

using model::Frame;
using model::kTwipsPerInch;
using model::pixelsToTwips;
using model::screenDpi;
using model::twipsToPixels;
using model::UserFrame;

inline QPointF toQt(model::PointF p)
{
    return {p.x, p.y};
}
inline QPoint toQt(model::Point p)
{
    return {p.x, p.y};
}
inline QSize toQt(model::Size s)
{
    return {s.width, s.height};
}
inline QRect toQt(const model::Rect &r)
{
    return {r.left, r.top, r.width, r.height};
}

/// Logical dots per inch of the primary screen as Qt reports it (96 on the machines we know).
double qtScreenDpi();

} // namespace platform
