// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-source scene and the captions of its four scroll bars.
#include "linearsource.h"

#include "diagram.h"
#include "forms/forms.h"
#include "model/desktop.h"
#include "model/format.h"

namespace linear {

using model::format;
using model::RGB;

std::string obstaclePosition(double p)
{
    return model::translate("Linearsource", "Obstacle's Position = ") + format(p, "0");
}

std::string sourceDimension(double L)
{
    return model::translate("Linearsource", "Source's Dimension = ")
        + format(2 * L, "0");
}

std::string screenPosition(double s)
{
    return model::translate("Linearsource", "Screen's Position = ") + format(s, "0");
}

std::string obstacleDimension(double h)
{
    return model::translate("Linearsource", "Obstacle's Dimension=")
        + format(2 * h, "0");
}

void placeControls()
{
    auto &f = forms::linearsource();
    const double base = 8;
    const std::pair<model::ScrollBar *, model::Label *> rows[] = {
        {f.thesiempodio, f.Label1},
        {f.diastasipigis, f.Label2},
        {f.thesiothoni, f.Label3},
        {f.diastasiemp, f.Label4},
    };
    double top = base - 20;
    for (const auto &[bar, label] : rows) {
        model::setControlTop(*bar, top);
        model::setControlHeight(*bar, 5);
        model::setControlTop(*label, top);
        model::setControlHeight(*label, 5);
        top -= 5;
    }
}

void grammikipigi()
{
    auto &f = forms::linearsource();

    // The screen's bar stops at −100, so the obstacle may go no further than −99. Moving its
    // bar back redraws everything, nested, and nothing is left to do here.
    if (f.thesiempodio->value() >= 100) {
        f.thesiempodio->setValue(99);
        return;
    }

    const double p = -f.thesiempodio->value();
    f.Label1->setCaption(obstaclePosition(p));
    const double L = f.diastasipigis->value();
    f.Label2->setCaption(sourceDimension(L));
    double s = -f.thesiothoni->value();
    if (s >= p) {
        s = p - 1;
        f.thesiothoni->setValue(int(-s));
    }
    f.Label3->setCaption(screenPosition(s));
    const double h = f.diastasiemp->value();
    f.Label4->setCaption(obstacleDimension(h));

    f.scale(-100, 40, 10, -40);
    placeControls();

    f.setDrawWidth(3);
    f.line(0, L, 0, -L, RGB(255, 0, 0));
    f.setDrawWidth(2);
    f.line(p, -h, p, h);

    model::printAt(f, s, 18, model::translate("Linearsource", "Screen"));
    model::printAt(f, p, 0, model::translate("Linearsource", "Obstacle"));
    f.setForeColor(RGB(255, 0, 0));
    model::printAt(f, 0, L, model::translate("Linearsource", " Source"));
    f.setForeColor(RGB(0, 0, 0));

    // The edges of the full shadow: the lines through each end of the source and the obstacle's
    // end on the same side. They cross on the axis at a = p·L/(L − h) unless L = h.
    if (L > h) {
        const double a = p + p * h / (L - h);
        f.line(a, 0, 0, L);
        f.line(a, 0, 0, -L);
    } else if (L < h) {
        const double a = p + p * h / (L - h);
        const double m = -L / a;
        f.line(p, h, -100, h + m * (-100 - p));
        f.line(p, -h, -100, -h - m * (-100 - p));
    } else {
        f.line(p, h, -100, h);
        f.line(p, -h, -100, -h);
    }

    f.line(s, -40, s, 40);

    drawDiagram(forms::diagrlinear(), s, p, h, L);

    model::printAt(f, -100, 35,
                      model::translate(
                          "Linearsource",
                          "In the form in left we have a linear Source, an Obstacle and a Screen"));
    model::printAt(
        f, -100, 30,
        model::translate(
            "Linearsource",
            "In the right we may observe the light intensity according to Al Haytham"));
}

} // namespace linear
