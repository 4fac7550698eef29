// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction screen, on the whole screen or read a column at a time.
#include "eisagogiki.h"

#include "forms/forms.h"
#include "kernel/numeric.h"
#include "kernel/tangents.h"
#include "model/desktop.h"
#include "views.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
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

// In a column, a text that goes on the sentence of the text before it joins its paragraph.
constexpr bool kTextContinues[] = {false, false, false, false, false, true, false, false, true, true};
constexpr bool kFootContinues[] = {false, true, false, false};
static_assert(std::size(kTextContinues) == std::size(kTexts));
static_assert(std::size(kFootContinues) == std::size(kFoot));

// The column's margins and the gaps between its parts, in pixels.
constexpr double kMargin = 10;
constexpr double kGap = 14;
// Rows of text this many times the font's pixel size apart: room for any serif face's accents.
constexpr double kRowHeight = 1.3;

// The diagram in a column, on the frame of a 4 : 3 screen's introduction (T = 75, Xr = 100),
// within x from kDiagramLeft to the screen line at 0.90·Xr and y from kDiagramBottom to
// kDiagramTop; at most kMostPixelsPerUnit pixels a unit, where the source's radius is about
// as large as on a desktop's screen.
constexpr double kT = 75, kXr = 100;
constexpr double kDiagramLeft = 61, kDiagramBottom = 9, kDiagramTop = 37;
constexpr double kMostPixelsPerUnit = 14;

double pixelsOfPoints(double points)
{
    return points * model::screenDpi() / 72.0;
}

std::string trimmed(std::string s)
{
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The diagram of the two angles on the frame of an introduction's screen T high and Xr wide:
// the source, the obstacle, the point of the screen, the tangent rays and the extreme rays, the
// arc of the source that lights the point, φ and θ, the labels and the screen line from the
// height `low` to `high`. Each point is drawn where X and Y place it and the radii k times as
// large: on the whole screen its own frame, in a column a frame of pixels.
template <class ToX, class ToY>
void drawDiagram(forms::Eisagogiki &f, double T, double Xr, ToX X, ToY Y, double k, double low,
                 double high)
{
    const double Cx = 0.70 * Xr, Cy = 0.25 * T, r = 0.10 * T;
    const double Px = 0.90 * Xr, Py = 0.45 * T;
    const double Qx = 0.85 * Xr, Qy = 0.39 * T;
    f.circle(X(Cx), Y(Cy), r * k);
    f.setDrawWidth(3);
    f.pset(X(Px), Y(Py));
    const kernel::epafes t = kernel::simeiaepafis(Cx, Cy, r, Px, Py);
    f.line(X(t.x1), Y(t.y1), X(Px), Y(Py));
    f.line(X(t.x2), Y(t.y2), X(Px), Y(Py));
    f.line(X(0.85 * Xr), Y(0.25 * T), X(Qx), Y(Qy));

    f.setDrawWidth(1);
    const kernel::tomes m = kernel::efaptomenes(Cx, Cy, r, Px, Py, Qx, Qy);
    const bool second
        = kernel::apostasi(Qx, Qy, m.x2, m.y2) <= kernel::apostasi(Qx, Qy, m.x1, m.y1);
    const double Ex = second ? m.x2 : m.x1, Ey = second ? m.y2 : m.y1;
    f.setDrawWidth(2);
    f.line(X(Px), Y(Py), X(Ex), Y(Ey), kRed);

    const bool firstHigher = t.y1 > t.y2;
    const double Ux = firstHigher ? t.x1 : t.x2, Uy = firstHigher ? t.y1 : t.y2;
    const double Ly = firstHigher ? t.y2 : t.y1;

    // The horizontal distances are taken without sign: in this diagram E lies on the right half
    // of the source and U on its left half, so the arctangents give the true polar angles.
    const double a1 = std::atan((Ey - Cy) / std::fabs(Ex - Cx));
    const double a2 = std::numbers::pi - std::atan((Uy - Cy) / std::fabs(Ux - Cx));
    f.setDrawWidth(3);
    f.circle(X(Cx), Y(Cy), r * k, kRed, a1, a2);
    f.setDrawWidth(1);
    f.line(X(Ux), Y(Uy), X(Px), Y(Py), kRed);

    f.setFontSize(19);
    f.setFontBold(true);
    model::printAt(f, X(1.025 * (Ux + Px) / 2), Y(5.2 * (Ly + Py) / 9), std::string("θ"));
    f.setForeColor(kRed);
    model::printAt(f, X(0.95 * (Ux + Px) / 2), Y(5.4 * (Ly + Py) / 9), std::string("φ"));
    f.setForeColor(RGB(0, 0, 0));

    f.setFontSize(13);
    model::printAt(f, X(Cx - 0.75 * r), Y(Cy + r / 5), model::translate("Eisagogiki", "Light Source"));
    model::printAt(f, X(Px), Y(Py), model::translate("Eisagogiki", "point "));
    model::printAt(f, X(Px), Y((0.39 * T + Py) / 2), model::translate("Eisagogiki", "Screen"));
    model::printAt(f, X(0.85 * Xr), Y((0.25 * T + 0.39 * T) / 2),
                   model::translate("Eisagogiki", "Obstacle"));
    f.line(X(0.90 * Xr), Y(low), X(0.90 * Xr), Y(high));
}

// The introduction read a column's width at a time, scrolled upwards (a phone): each text at its
// own size wrapped to the column, one paragraph below the other; the diagram below them, as
// large as the column lets it be; the citation and the credits; CONTINUE last. The window is as
// long as that takes, and no shorter than the screen, which it still covers. Laid out twice:
// first to find the window's length, then drawn on a frame of pixels, origin bottom left.
class Column
{
public:
    Column(forms::Eisagogiki &form, double width)
        : m_f(form)
        , m_width(width)
        , m_family(model::desktop().greekSerifFamily())
    {
    }

    // The whole column; its length in pixels.
    double lay(bool draw)
    {
        m_draw = draw;
        m_top = kMargin;
        texts(std::begin(kTexts), std::end(kTexts));
        m_top += kGap;
        diagram();
        m_top += kGap;
        m_f.setForeColor(RGB(0, 0, 0));
        // In bold, as on the whole screen, where the diagram's labels leave the font bold.
        for (std::size_t i = 0; i < std::size(kFoot);) {
            std::string paragraph = model::translate("Eisagogiki", kFoot[i]);
            for (++i; i < std::size(kFoot) && kFootContinues[i]; ++i)
                paragraph.append(" ").append(model::translate("Eisagogiki", kFoot[i]));
            text(paragraph, 9, true);
            m_top += 0.3 * pixelsOfPoints(9);
        }
        m_top += kGap;
        const model::Rect designed = m_f.continueDesigned;
        const int width = int(std::min(double(designed.width), m_width - 2 * kMargin));
        if (draw)
            m_f.Command1->setRect({int(std::lround((m_width - width) / 2)), int(std::lround(m_top)),
                                   width, designed.height});
        return m_top + designed.height + kMargin;
    }

    void setHeight(double height) { m_height = height; }

private:
    void texts(const Line *from, const Line *to)
    {
        m_f.setFontBold(false);
        for (const Line *t = from; t != to;) {
            const double size = t->size;
            std::string paragraph = trimmed(model::translate("Eisagogiki", t->text));
            for (++t; t != to && kTextContinues[t - kTexts]; ++t)
                paragraph.append(" ").append(trimmed(model::translate("Eisagogiki", t->text)));
            text(paragraph, size, false);
            // The title, and the explanation of the ratio, stand apart as on the whole screen.
            const bool apart = t == kTexts + 1 || t == kTexts + 7;
            m_top += (apart ? 0.8 : 0.35) * pixelsOfPoints(size);
        }
    }

    // A paragraph wrapped at spaces to the column, a row below the other.
    void text(const std::string &paragraph, double points, bool bold)
    {
        m_f.setFontSize(points);
        m_f.setFontBold(bold);
        const double room = m_width - 2 * kMargin;
        std::string row;
        const auto flush = [&] {
            if (m_draw)
                model::printAt(m_f, kMargin, m_height - m_top, row);
            m_top += kRowHeight * pixelsOfPoints(points);
            row.clear();
        };
        std::size_t at = 0;
        while (at < paragraph.size()) {
            std::size_t end = paragraph.find(' ', at);
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(at, end - at);
            at = end + 1;
            if (word.empty())
                continue;
            if (!row.empty() && widthOf(std::string(row).append(" ").append(word), points, bold) > room)
                flush();
            if (!row.empty())
                row.append(" ");
            row.append(word);
        }
        if (!row.empty())
            flush();
    }

    double widthOf(const std::string &text, double points, bool bold) const
    {
        return model::desktop().textWidthPx(m_family, points, bold, text);
    }

    void diagram()
    {
        const std::string source = model::translate("Eisagogiki", "Light Source");
        const std::string point = model::translate("Eisagogiki", "point ");
        const std::string screen = model::translate("Eisagogiki", "Screen");
        const std::string obstacle = model::translate("Eisagogiki", "Obstacle");
        // The labels' left ends, as drawDiagram() places them.
        const double Cx = 0.70 * kXr, r = 0.10 * kT, Px = 0.90 * kXr, Qx = 0.85 * kXr;
        // As many pixels a unit as the column holds with the labels right of the screen and the
        // obstacle.
        const double room = m_width - 2 * kMargin;
        struct Label
        {
            double x;
            double width;
        };
        const Label labels[] = {{Px, widthOf(point, 13, true)},
                                {Px, widthOf(screen, 13, true)},
                                {Qx, widthOf(obstacle, 13, true)},
                                {Cx - 0.75 * r, widthOf(source, 13, true)}};
        double k = kMostPixelsPerUnit;
        double right = Px - kDiagramLeft;
        for (const Label &l : labels)
            k = std::min(k, (room - l.width) / (l.x - kDiagramLeft));
        k = std::max(k, 1.0);
        for (const Label &l : labels)
            right = std::max(right, l.x - kDiagramLeft + l.width / k);
        const double left = kMargin + std::max(0.0, (room - right * k) / 2);
        const double top = m_top;
        m_top += (kDiagramTop - kDiagramBottom) * k;
        if (!m_draw)
            return;
        const auto X = [&](double x) { return left + (x - kDiagramLeft) * k; };
        const auto Y = [&](double y) { return m_height - top - (kDiagramTop - y) * k; };
        drawDiagram(m_f, kT, kXr, X, Y, k, kDiagramBottom, kDiagramTop);
    }

    forms::Eisagogiki &m_f;
    double m_width;
    std::string m_family;
    bool m_draw = false;
    double m_top = 0; // the next row's top, in pixels from the window's top
    double m_height = 0; // the window's client area's height, in pixels
};

void layColumn(forms::Eisagogiki &f, double width)
{
    f.setTopTw(0);
    f.setLeftTw(0);
    f.setWidthTw(model::screenWidth());
    Column column(f, width);
    const double length = column.lay(false);
    f.setHeightTw(std::max(model::screenHeight(), model::pixelsToTwips(std::ceil(length))));
    column.setHeight(f.pixelHeight());
    f.scale(0, f.pixelHeight(), f.pixelWidth(), 0);
    f.setFontName(model::desktop().greekSerifFamily());
    f.setForeColor(RGB(0, 0, 0));
    f.setDrawWidth(1);
    column.lay(true);
}

} // namespace

void eisagogiki_Form_Load()
{
    auto &f = forms::eisagogiki();
    f.Command1->setCaption(model::translate("Eisagogiki", "CONTINUE"));
    // Narrower than the screen, the introduction is read a column at a time.
    const double column = model::desktop().columnWidthPx();
    if (column > 0 && column < model::desktop().screenWidthPx()) {
        layColumn(f, column);
        return;
    }
    f.Command1->setRect(f.continueDesigned);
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

    const auto same = [](double v) { return v; };
    drawDiagram(f, T, Xr, same, same, 1.0, 0.0, 100.0);

    f.setFontSize(9);
    double y = 26;
    for (const char *text : kFoot) {
        model::printAt(f, 3, y, model::translate("Eisagogiki", text));
        y -= 4;
    }
}

std::vector<std::string> eisagogikiTexts()
{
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
