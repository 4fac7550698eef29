// SPDX-License-Identifier: GPL-3.0-or-later
// The linear source's light diagram.
#include "diagram.h"

#include "kernel/linear.h"
#include "kernel/numeric.h"
#include "model/format.h"

#include <cmath>

namespace linear {

namespace {

void dotted(model::Surface &t, double x1, double y1, double x2, double y2)
{
    t.setDrawStyle(2);
    t.line(x1, y1, x2, y2);
    t.setDrawStyle(0);
}

void yMark(model::Surface &t, double yk, double dx, double xmax, double xmin)
{
    t.line(-dx / 5, yk, dx / 5, yk);
    dotted(t, dx / 5, yk, xmax, yk);
    dotted(t, -dx / 5, yk, xmin, yk);
}

} // namespace

void diagramma(model::Surface &t, double xmax, double xmin, double ymax, double ymin)
{
    t.line(xmin, 0, xmax, 0);
    t.line(0, 1.5 * ymin, 0, 1.5 * ymax);

    const double X = kernel::largerMagnitude(xmax, xmin);
    const double dx = std::floor(X) / 10;
    const double Y = kernel::largerMagnitude(ymax, ymin);
    const double dy = Y / 10;
    // Steps of zero (magnitudes below 1, or a zero range) would never end the passes below.
    if (!(dx > 0) || !(dy > 0) || !std::isfinite(X) || !std::isfinite(Y))
        return;

    for (int k = 0; k * dx <= xmax; k += 2) {
        const double xk = k * dx;
        t.line(xk, -dy / 5, xk, dy / 5);
        dotted(t, xk, 1.5 * Y, xk, -1.5 * Y);
        model::printAt(t, xk, dy / 8, model::format(xk, "0.0"));
    }

    // Each pass visits the next step while the previous one is short of one and a half times
    // the range, so its last visited step may lie beyond it.
    double previous = 0;
    for (int k = 0; k == 0 || previous < 1.5 * ymax; ++k) {
        const double yk = k * dy;
        if (k % 2 == 0) {
            yMark(t, yk, dx, xmax, xmin);
            if (k != 0)
                model::printAt(t, -0.4 * dx, yk + dy, model::format(yk, "0.0"));
        }
        previous = yk;
    }
    previous = 0;
    for (int k = 0; k == 0 || previous > 1.5 * ymin; ++k) {
        const double yk = -k * dy;
        if (k % 2 == 0) {
            yMark(t, yk, dx, xmax, xmin);
            if (k != 0)
                model::printAt(t, -0.4 * dx, yk, model::format(yk, "0.0"));
        }
        previous = yk;
    }
}

void drawDiagram(model::Surface &t, double s, double p, double h, double L)
{
    t.scale(-0.1, 40, 1.1, -40);
    double previousF = kernel::grammiki(s, -40.5, h, -h, p, L);
    double previousY = -40.5;
    t.line(-0.1, 0, 1.1, 0);
    t.line(0, 40, 0, -40);
    diagramma(t, 1, 0, 40, -40);
    for (int k = 0; k <= 160; ++k) {
        const double y = -40 + 0.5 * k;
        const double f = kernel::grammiki(s, y, h, -h, p, L);
        t.line(f, y, previousF, previousY);
        previousF = f;
        previousY = y;
    }
}

} // namespace linear
