// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that read what a window, a picture box or another surface of the model
// recorded, without the widget that shows it.
//
// Names in this file: none transliterated.
#pragma once

#include "model/surface.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <vector>

namespace testsupport {

/// A surface of the model: a window, a picture box or a surface on its own.
template<class S>
concept ModelSurface = std::derived_from<S, model::Surface>;

template<ModelSurface S> std::vector<model::DrawOp> opsOf(const S &s, model::DrawOp::Kind kind)
{
    std::vector<model::DrawOp> out;
    for (const model::DrawOp &op : s.ops())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

template<ModelSurface S>
std::vector<model::DrawOp> opsWhere(const S &s,
                                    const std::function<bool(const model::DrawOp &)> &pred)
{
    std::vector<model::DrawOp> out;
    for (const model::DrawOp &op : s.ops())
        if (pred(op))
            out.push_back(op);
    return out;
}

/// Whether the surface recorded a line from (x1, y1) to (x2, y2), within tol.
template<ModelSurface S>
bool hasLine(const S &s, double x1, double y1, double x2, double y2, double tol = 1e-6)
{
    for (const model::DrawOp &op : s.ops())
        if (op.kind == model::DrawOp::Line && std::fabs(op.x1 - x1) <= tol
            && std::fabs(op.y1 - y1) <= tol && std::fabs(op.x2 - x2) <= tol
            && std::fabs(op.y2 - y2) <= tol)
            return true;
    return false;
}

/// Whether every coordinate the surface recorded is a finite number.
template<ModelSurface S> bool allFinite(const S &s)
{
    for (const model::DrawOp &op : s.ops())
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end})
            if (!std::isfinite(v))
                return false;
    return true;
}

} // namespace testsupport
