// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction screen.
#include "eisagogiki.h"

#include "forms/forms.h"
#include "kernel/numeric.h"
#include "kernel/tangents.h"
#include "model/desktop.h"
#include "views.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace handlers {

using model::RGB;

namespace {

constexpr model::Colour kRed = RGB(255, 0, 0);

// The texts of the introduction, from the top: their heights (fractions of the frame's height),
// their sizes in points and the texts themselves.
struct Line
{
    double at;
    double size;
    const char *text;
};
const Line kTexts[] = {
    {1.00, 15, SKIAFOTO_TRANSLATE_NOOP("Eisagogiki", "A HISTORICAL APPROACH TO SKIAFOTO PHENOMENA")},
    {0.95, 13,
     SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                       "Al Haytham's theory for the shadows gives us a way introduce "
                       "photometric quantities")},
    {0.90, 13,
     SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                       "We may consider as the amount of light, the percentage of the Source "
                       "which illuminates "
                       "a region")},
    {0.85, 13, SKIAFOTO_TRANSLATE_NOOP("Eisagogiki", "We consider two cases")},
    {0.80, 14,
     SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                       "a) In the lower part (next screen) the case of a LINEAR SOURCE")},
    {0.75, 14, SKIAFOTO_TRANSLATE_NOOP("Eisagogiki", "that was studied by Al Haytham around 1000 AD.")},
    {0.71, 14, SKIAFOTO_TRANSLATE_NOOP("Eisagogiki", "b) Cylindrical Sources (Next Screen)")},
    {0.62, 13,
     SKIAFOTO_TRANSLATE_NOOP(
         "Eisagogiki",
         "The percentage of the Sourceς that illuminates a region is the ratio of the angle φ "
         "which is defined")},
    {0.58, 13,
     SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                       "by the two extrem rays that illuminate the point of the Screen,")},
    {0.54, 13,
     SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                       " to the angle θ that would subtend the two tangent rays if the "
                       "Obstacle did not exist")},
};

// The citation block and the credits line at the foot of the page.
const char *const kFoot[] = {
    SKIAFOTO_TRANSLATE_NOOP(
        "Eisagogiki",
        "To read further: Ibn al-Haytham's treatise on shadows, «Περί της φύσεως των σκιών»"),
    SKIAFOTO_TRANSLATE_NOOP("Eisagogiki",
                      "and his Book of Optics (Kitab al-Manazir), on the straight-line "
                      "propagation of light"),
    SKIAFOTO_TRANSLATE_NOOP("Eisagogiki", "«Ευθύγραμμη διάδοση του φωτός, σκιά και παρασκιά»"),
    SKIAFOTO_TRANSLATE_NOOP(
        "Eisagogiki",
        "Skiafoto, written by the Skiafoto contributors; free software under the GNU GPL"),
};

} // namespace

void eisagogiki_Form_Load()
{
    auto &f = forms::eisagogiki();
    f.Command1->setCaption(model::translate("Eisagogiki", "CONTINUE"));
    const double SW = model::screenWidth(), SH = model::screenHeight();
    f.setTopTw(0);
    f.setWidthTw(SW);
    f.setHeightTw(SH);
    f.setLeftTw(0);
    const double T = 100 * (SW + SH) / SW;
    const double Xr = 100 * (SW + SH) / SH;
    f.scale(0, T, Xr, 0);
    f.setFontName(model::desktop().greekSerifFamily());
    f.setFontBold(false);

    for (const Line &t : kTexts) {
        f.setFontSize(t.size);
        model::printAt(f, 0, t.at * T, model::translate("Eisagogiki", t.text));
    }

    const double Cx = 0.70 * Xr, Cy = 0.25 * T, r = 0.10 * T;
    const double Px = 0.90 * Xr, Py = 0.45 * T;
    const double Qx = 0.85 * Xr, Qy = 0.39 * T;
    f.circle(Cx, Cy, r);
    f.setDrawWidth(3);
    f.pset(Px, Py);
    const kernel::epafes t = kernel::simeiaepafis(Cx, Cy, r, Px, Py);
    f.line(t.x1, t.y1, Px, Py);
    f.line(t.x2, t.y2, Px, Py);
    f.line(0.85 * Xr, 0.25 * T, Qx, Qy);

    f.setDrawWidth(1);
    const kernel::tomes m = kernel::efaptomenes(Cx, Cy, r, Px, Py, Qx, Qy);
    const bool second
        = kernel::apostasi(Qx, Qy, m.x2, m.y2) <= kernel::apostasi(Qx, Qy, m.x1, m.y1);
    const double Ex = second ? m.x2 : m.x1, Ey = second ? m.y2 : m.y1;
    f.setDrawWidth(2);
    f.line(Px, Py, Ex, Ey, kRed);

    const bool firstHigher = t.y1 > t.y2;
    const double Ux = firstHigher ? t.x1 : t.x2, Uy = firstHigher ? t.y1 : t.y2;
    const double Ly = firstHigher ? t.y2 : t.y1;

    // The horizontal distances are taken without sign: in this diagram E lies on the right half
    // of the source and U on its left half, so the arctangents give the true polar angles.
    const double a1 = std::atan((Ey - Cy) / std::fabs(Ex - Cx));
    const double a2 = std::numbers::pi - std::atan((Uy - Cy) / std::fabs(Ux - Cx));
    f.setDrawWidth(3);
    f.circle(Cx, Cy, r, kRed, a1, a2);
    f.setDrawWidth(1);
    f.line(Ux, Uy, Px, Py, kRed);

    f.setFontSize(19);
    f.setFontBold(true);
    model::printAt(f, 1.025 * (Ux + Px) / 2, 5.2 * (Ly + Py) / 9, std::string("θ"));
    f.setForeColor(kRed);
    model::printAt(f, 0.95 * (Ux + Px) / 2, 5.4 * (Ly + Py) / 9, std::string("φ"));
    f.setForeColor(RGB(0, 0, 0));

    f.setFontSize(13);
    model::printAt(f, Cx - 0.75 * r, Cy + r / 5,
                      model::translate("Eisagogiki", "Light Source"));
    model::printAt(f, Px, Py, model::translate("Eisagogiki", "point "));
    model::printAt(f, Px, (0.39 * T + Py) / 2,
                      model::translate("Eisagogiki", "Screen"));
    model::printAt(f, 0.85 * Xr, (0.25 * T + 0.39 * T) / 2,
                      model::translate("Eisagogiki", "Obstacle"));
    f.line(0.90 * Xr, 0, 0.90 * Xr, 100);

    f.setFontSize(9);
    double y = 26;
    for (const char *text : kFoot) {
        model::printAt(f, 3, y, model::translate("Eisagogiki", text));
        y -= 4;
    }
}

std::vector<std::string> eisagogikiTexts()
{
    const auto trimmed = [](std::string s) {
        const auto first = s.find_first_not_of(' ');
        const auto last = s.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    };
    std::vector<std::string> lines;
    for (const Line &t : kTexts)
        lines.push_back(trimmed(model::translate("Eisagogiki", t.text)));
    for (const char *text : kFoot)
        lines.push_back(model::translate("Eisagogiki", text));
    return lines;
}

void eisagogiki_Command1_Click()
{
    // No window manager stacks the introduction: it goes under the windows about to be shown
    // itself, before the window manager stacks them, and stays there, since nothing raises it.
    forms::eisagogiki().lower();
    ypologismoi();
}

} // namespace handlers
