// SPDX-License-Identifier: GPL-3.0-or-later
// The intensity curves and band.
#include "intensity.h"

#include "scene_parts.h"

#include "forms/forms.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/tangents.h"
#include "model/format.h"

#include <cmath>
#include <vector>

namespace cylindrical {

using model::RGB;

namespace {

// A colour component from a light value: Int(255·value), at most 255 (and, against rounding,
// at least 0).
int component(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? 255 : 0;
    const double c = std::floor(255 * value);
    return c > 255 ? 255 : c < 0 ? 0 : int(c);
}

// The sampling grid of the screen: from the top edge of the cylindrical-sources window down to
// just above its bottom edge, in steps of a 500th of the top.
struct Grid
{
    double top, bottom, step;
    std::vector<double> heights; ///< every sample of a pass, top first
    double after; ///< the first height at or below the bottom edge
};

Grid grid()
{
    const double ky = stretchOf(forms::apotelesma()).ky;
    Grid g {kFrameHalf * ky, -kFrameHalf * ky, kFrameHalf * ky / 500, {}, 0};
    double y = g.top;
    // The bound on the count guards a degenerate window against an endless pass.
    while (y > g.bottom && g.heights.size() < 100000) {
        g.heights.push_back(y);
        y -= g.step;
    }
    g.after = y;
    return g;
}

// One source as the curves see it: the relative photometric light, the ratio of angles and the
// ratio rescaled by the distance, at each height of the screen line x = xs.
// The foot point's light, the same at every height, is computed once.
struct Source
{
    Source(double xs, double cx, double cy, double R, double xo, double m)
        : xs(xs)
        , cx(cx)
        , cy(cy)
        , R(R)
        , xo(xo)
        , m(m)
        , foot(kernel::photometricFoot(xs, cx, cy, R, xo))
    {
    }
    double xs, cx, cy, R, xo, m, foot;

    double relative(double y) const
    {
        return kernel::relativePhotometric(xs, y, cx, cy, R, xo, m, foot);
    }
    double A(double y) const { return kernel::logosgonion(xs, y, cx, cy, R, xo, m); }
    /// The rescaled ratio at y from the ratio A there.
    double rescaled(double y, double A) const
    {
        return kernel::timesDistanceRatio(A, xs, y, cx, cy);
    }
};

void printValue(model::Surface &a, double xs, double value)
{
    model::printAt(a, xs, 0, model::format(value, "0.00"));
}

} // namespace

void entasimias(double xs, double cx, double cy, double R, double xo, double m)
{
    auto &a = forms::apotelesma();
    auto &e = *forms::grafiki().eikona;
    const Grid g = grid();
    const double F = kernel::kataskevi(cx, cy, R, xs, g.top, xo, m).logos;
    const Source src(xs, cx, cy, R, xo, m);
    const int cF = component(F);
    e.setForeColor(RGB(0, 0, 0));

    std::vector<double> A(g.heights.size());
    double previous = g.top;
    for (size_t i = 0; i < g.heights.size(); ++i) {
        const double y = g.heights[i];
        e.pset(src.relative(y), y, RGB(0, 0, 255));
        e.setDrawWidth(1);
        A[i] = src.A(y);
        e.pset(A[i], y, RGB(255, 255, 255));
        e.setDrawWidth(1);
        e.pset(0, y, RGB(155, 155, 0));
        a.lineBox(xs + 50, y, xs + 150, previous, RGB(cF, cF, cF));
        previous = y;
    }
    printValue(a, xs, src.A(g.after));

    e.pset(F, g.top, RGB(255, 0, 0));
    a.setDrawWidth(1);
    const bool haitham = forms::apotelesma().xaitham->value() == 1;
    previous = g.top;
    for (size_t i = 0; i < g.heights.size(); ++i) {
        const double y = g.heights[i];
        double w = A[i];
        if (haitham) {
            w = src.rescaled(y, A[i]);
            e.pset(w, y, RGB(255, 255, 0));
        }
        a.setDrawWidth(1);
        const int c = component(w);
        if (forms::apotelesma().xromata->value() == 0)
            a.lineBox(xs + 77, y, xs + 150, previous, RGB(c, c, c));
        else
            a.lineBox(xs + 75, y, xs + 150, previous, RGB(c, 0, 0));
        previous = y;
    }
    a.lineBox(xs + xs / 100, -350, xs + 75, 350, a.backColor());
}

void entasidyo(double xs, double cx, double cy, double cx2, double cy2, double R, double xo,
               double m)
{
    auto &a = forms::apotelesma();
    auto &e = *forms::grafiki().eikona;
    const Grid g = grid();
    const double F = kernel::kataskevi(cx, cy, R, xs, g.top, xo, m).logos;
    const Source one(xs, cx, cy, R, xo, m);
    const Source two(xs, cx2, cy2, R, xo, m);

    for (const double y : g.heights) {
        const double p1 = one.relative(y), p2 = two.relative(y);
        if (a.epimerous->value()) {
            e.pset(p1, y, RGB(0, 0, 255));
            e.pset(p2, y, RGB(25, 200, 180));
        }
        if (a.synolikofos->value())
            e.pset((p1 + p2) / 2, y, RGB(255, 0, 255));
        e.setDrawStyle(2);
    }
    const bool haitham = a.xaitham->value() == 1;
    printValue(a, xs,
               haitham ? (one.A(g.after) + two.A(g.after)) / 2 : (one.A(g.after) + two.A(0)) / 2);

    e.pset(F, g.top, RGB(255, 0, 0));
    a.setDrawWidth(1);
    double previous = g.top;
    for (const double y : g.heights) {
        double w1 = one.A(y), w2 = two.A(y);
        if (haitham) {
            w1 = one.rescaled(y, w1);
            w2 = two.rescaled(y, w2);
            e.pset((w1 + w2) / 2, y, RGB(255, 255, 0));
        }
        if (a.xromata->value() == 0) {
            const int c = component((w1 + w2) / 2);
            a.lineBox(xs + 75, y, xs + 150, previous, RGB(c, c, c));
        } else {
            a.lineBox(xs + 75, y, xs + 150, previous, RGB(component(w1), component(w2), 0));
        }
        previous = y;
    }
}

} // namespace cylindrical
