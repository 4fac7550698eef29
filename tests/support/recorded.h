// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that read what a surface recorded: a surface of the model (a window, a
// picture box) or the widget that shows one.
#pragma once

#include "model/surface.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace testsupport {

using model::DrawOp;

inline std::vector<DrawOp> opsWhere(const model::Surface &s,
                                    const std::function<bool(const DrawOp &)> &pred)
{
    std::vector<DrawOp> out;
    for (const DrawOp &op : s.ops())
        if (pred(op))
            out.push_back(op);
    return out;
}

inline std::vector<DrawOp> opsOf(const model::Surface &s, DrawOp::Kind kind)
{
    return opsWhere(s, [kind](const DrawOp &op) { return op.kind == kind; });
}

/// Whether the surface recorded a line from (x1, y1) to (x2, y2), within tol.
inline bool hasLine(const model::Surface &s, double x1, double y1, double x2, double y2,
                    double tol = 1e-6)
{
    for (const DrawOp &op : s.ops())
        if (op.kind == DrawOp::Line && std::fabs(op.x1 - x1) <= tol && std::fabs(op.y1 - y1) <= tol
            && std::fabs(op.x2 - x2) <= tol && std::fabs(op.y2 - y2) <= tol)
            return true;
    return false;
}

/// Whether every coordinate the surface recorded is a finite number.
inline bool allFinite(const model::Surface &s)
{
    for (const DrawOp &op : s.ops())
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end})
            if (!std::isfinite(v))
                return false;
    return true;
}

// The same for the widget that shows a surface: what its model recorded.
inline std::vector<DrawOp> opsWhere(const platform::Surface &s,
                                    const std::function<bool(const DrawOp &)> &pred)
{
    return opsWhere(s.model(), pred);
}
inline std::vector<DrawOp> opsOf(const platform::Surface &s, DrawOp::Kind kind)
{
    return opsOf(s.model(), kind);
}
inline bool hasLine(const platform::Surface &s, double x1, double y1, double x2, double y2,
                    double tol = 1e-6)
{
    return hasLine(s.model(), x1, y1, x2, y2, tol);
}
inline bool allFinite(const platform::Surface &s)
{
    return allFinite(s.model());
}

} // namespace testsupport
