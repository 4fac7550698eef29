// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of the drawing that one user event made, in every state: each source that is on
// has its disc, its shadow lines and its curves, and a source that is off has none; every line
// to the screen touches a source and either reaches the examined point or passes an end of the
// obstacle, dotted where it bounds the full light and solid where it bounds the full shadow; the
// band's colours and the curves follow the light of the sources they belong to; the value printed
// at the examined point is the light there. The expected numbers come from the kernel.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "model/format.h"
#include "model/surface.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

/// What the event that drew was: a build draws the band and the curves; the examined point's
/// handler prints the light at the point; the linear source's events leave the cylindrical
/// sources' drawing as it stands.
enum class Drawn { Nothing, Redraw, Build, ExaminedPoint };

namespace drawing {

using model::DrawOp;
using model::RGB;

struct Source
{
    double x, y;
};

struct State
{
    double R, m, py;
    bool two, coloured, haitham, partial, zoom;
    Source one, second; ///< second: where the second bar puts it, on or off
};

inline State readState()
{
    auto &a = forms::apotelesma();
    State s;
    s.R = a.aktina->value();
    s.m = a.megethos->value();
    s.py = a.thesiy->value();
    s.two = a.piges2->value() == 1;
    s.coloured = a.xromata->value() == 1;
    s.haitham = a.xaitham->value() == 1;
    s.partial = a.epimerous->value();
    s.zoom = forms::zoomflag == -1;
    s.one = {double(a.xkentro->value()), double(a.ykentro->value())};
    s.second = {s.one.x, a.ykentro2->value() - 2 * s.R};
    return s;
}

// The operations a surface recorded since it was last cleared.
inline std::vector<DrawOp> sinceLastCls(const model::Surface &surface)
{
    const auto &ops = surface.ops();
    size_t first = ops.size();
    while (first > 0 && ops[first - 1].kind != DrawOp::Cls)
        --first;
    if (first == 0 && (ops.empty() || ops.front().kind != DrawOp::Cls))
        return {};
    return {ops.begin() + long(first), ops.end()};
}

inline std::string number(double v)
{
    return std::to_string(v);
}

inline int component(double value)
{
    const double c = std::floor(255 * value);
    return c > 255 ? 255 : c < 0 ? 0 : int(c);
}

inline bool nearColour(model::Colour c, int r, int g, int b)
{
    const auto near = [](int x, int y) {
        return std::abs(x - y) <= 1;
    };
    return near(model::red(c), r) && near(model::green(c), g) && near(model::blue(c), b);
}

// The light each source gives a screen point, as the band and the curves show it.
inline double ratio(const State &s, const Source &src, double y)
{
    return s.haitham ? kernel::ratioTimesDistanceRatio(200, y, src.x, src.y, s.R, 100, s.m)
                     : kernel::logosgonion(200, y, src.x, src.y, s.R, 100, s.m);
}

inline double relative(const State &s, const Source &src, double y)
{
    return kernel::relativePhotometric(200, y, src.x, src.y, s.R, 100, s.m);
}

class Checker
{
public:
    Checker(const State &s, std::string &out)
        : s(s)
        , out(out)
    {
    }

    void scene(const std::vector<DrawOp> &ops)
    {
        std::vector<Source> on {s.one};
        if (s.two)
            on.push_back(s.second);
        // Discs.
        for (size_t i = 0; i < on.size(); ++i) {
            bool disc = false, colouredDisc = false;
            for (const DrawOp &op : ops)
                if (isDiscOf(op, on[i])) {
                    disc = true;
                    colouredDisc |= op.filled && op.fillColour == (i == 0 ? kRed : kGreen);
                }
            if (!disc)
                fail("no disc for source " + std::to_string(i + 1));
            if (s.coloured && !colouredDisc)
                fail("source " + std::to_string(i + 1) + " not in its colour");
        }
        const bool secondApart = std::fabs(s.second.y - s.one.y) > 1e-9;
        if (!s.two && secondApart)
            for (const DrawOp &op : ops)
                if (isDiscOf(op, s.second)) {
                    fail("a disc for the second source, which is off");
                    break;
                }

        // The obstacle.
        bool obstacle = false;
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::Line && op.x1 == 100 && op.x2 == 100) {
                obstacle = true;
                if (std::fabs(std::fabs(op.y1) - s.m) > 1e-9 || std::fabs(op.y1 + op.y2) > 1e-9)
                    fail("obstacle from " + number(op.y1) + " to " + number(op.y2));
            }
        if (!obstacle)
            fail("no obstacle");

        // Rays to the examined point and shadow lines through the obstacle's ends.
        std::vector<std::map<int, int>> throughEnd(on.size());
        for (const DrawOp &op : ops) {
            if (op.kind != DrawOp::Line || op.x2 != 200 || op.x1 >= 200)
                continue;
            std::vector<int> owners;
            for (size_t i = 0; i < on.size(); ++i)
                if (touches(op, on[i]))
                    owners.push_back(int(i));
            if (owners.empty()) {
                fail("a line to the screen from (" + number(op.x1) + ", " + number(op.y1)
                     + ") that touches no source");
                continue;
            }
            // A tangent common to two touching sources, at their point of contact, belongs to
            // both; its colour and style are those of either.
            const int owner = owners.front();
            const bool shared = owners.size() > 1;
            if (s.coloured && !shared && op.colour != (owner == 0 ? kRed : kGreen))
                fail("a line of source " + std::to_string(owner + 1) + " not in its colour");
            if (std::fabs(op.y2 - s.py) <= 1e-6 * (1 + std::fabs(s.py)))
                continue; // a ray to the examined point
            const double atObstacle = op.y1 + (op.y2 - op.y1) * (100 - op.x1) / (op.x2 - op.x1);
            const double tol = 1e-6 * (1 + std::fabs(op.y2 - op.y1));
            int end = 0;
            if (std::fabs(atObstacle - s.m) <= tol)
                end = 1;
            else if (std::fabs(atObstacle + s.m) <= tol)
                end = -1;
            if (end == 0) {
                fail("a line from source " + std::to_string(owner + 1)
                     + " that reaches neither the examined point nor an end of the obstacle");
                continue;
            }
            for (const int i : owners)
                ++throughEnd[size_t(i)][end];
            if (op.x1 < 100 && !shared) {
                // Left of the obstacle the line runs rightwards; the source lies above it or
                // below. A line through the upper end with the source above bounds the full light.
                const Source &c = on[size_t(owner)];
                const double cross
                    = (100 - op.x1) * (c.y - op.y1) - (end * s.m - op.y1) * (c.x - op.x1);
                const bool dotted = (cross > 0) == (end > 0);
                if ((op.style == 2) != dotted)
                    fail(std::string(dotted ? "solid" : "dotted") + " where the boundary of the "
                         + (dotted ? "full light" : "full shadow") + " is");
            }
        }
        for (size_t i = 0; i < on.size(); ++i)
            for (const int end : {1, -1})
                if (std::hypot(100 - on[i].x, end * s.m - on[i].y) > s.R + 1e-6
                    && throughEnd[i][end] == 0)
                    fail("no shadow line of source " + std::to_string(i + 1) + " through the "
                         + (end > 0 ? "upper" : "lower") + " end");
    }

    void band(const std::vector<DrawOp> &ops, bool required)
    {
        std::vector<const DrawOp *> slabs;
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::Box && op.x2 == 350 && (op.x1 == 275 || op.x1 == 277))
                slabs.push_back(&op);
        if (required && slabs.size() < 100)
            fail("no band");
        for (size_t k = 0; k < slabs.size(); k += 37) {
            const DrawOp &op = *slabs[k];
            const double y = op.y1;
            const double w1 = ratio(s, s.one, y);
            const double w2 = s.two ? ratio(s, s.second, y) : 0;
            bool ok;
            if (!s.two)
                ok = s.coloured
                    ? nearColour(op.colour, component(w1), 0, 0)
                    : nearColour(op.colour, component(w1), component(w1), component(w1));
            else if (s.coloured)
                ok = nearColour(op.colour, component(w1), component(w2), 0);
            else {
                const int c = component((w1 + w2) / 2);
                ok = nearColour(op.colour, c, c, c);
            }
            if (!ok) {
                fail("the band at " + number(y) + " does not follow the light there");
                return;
            }
        }
    }

    void curves(const std::vector<DrawOp> &ops, bool required)
    {
        std::map<model::Colour, std::vector<const DrawOp *>> points;
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::PSet)
                points[op.colour].push_back(&op);
        const auto expect
            = [&](model::Colour colour, const char *name, bool drawn, const auto &value) {
                  const auto &list = points[colour];
                  if (!drawn) {
                      if (!list.empty())
                          fail(std::string("a ") + name + " curve that should not be drawn");
                      return;
                  }
                  if (required && list.size() < 100)
                      fail(std::string("no ") + name + " curve");
                  for (size_t k = 0; k < list.size(); k += 41) {
                      const double y = list[k]->y1;
                      if (std::fabs(list[k]->x1 - value(y)) > 1e-9) {
                          fail(std::string("the ") + name + " curve at " + number(y)
                               + " is not the light of its source");
                          return;
                      }
                  }
              };
        const bool one = !s.two;
        expect(RGB(0, 0, 255), "first source's (blue)", one || s.partial,
               [&](double y) { return relative(s, s.one, y); });
        expect(RGB(25, 200, 180), "second source's", s.two && s.partial,
               [&](double y) { return relative(s, s.second, y); });
        expect(RGB(255, 0, 255), "total light", s.two && !s.partial,
               [&](double y) { return (relative(s, s.one, y) + relative(s, s.second, y)) / 2; });
        if (one)
            expect(RGB(255, 255, 255), "ratio of angles", true, [&](double y) {
                return kernel::logosgonion(200, y, s.one.x, s.one.y, s.R, 100, s.m);
            });
        expect(RGB(255, 255, 0), "Al Haytham's", s.haitham, [&](double y) {
            return s.two ? (ratio(s, s.one, y) + ratio(s, s.second, y)) / 2 : ratio(s, s.one, y);
        });
    }

    void value(const std::vector<DrawOp> &ops, Drawn drawn)
    {
        if (!(drawn == Drawn::ExaminedPoint || (drawn == Drawn::Build && s.zoom)))
            return;
        const DrawOp *text = nullptr;
        for (const DrawOp &op : ops)
            if (op.kind == DrawOp::Print && op.x1 == 200 && op.y1 == s.py)
                text = &op;
        if (!text) {
            fail("no value at the examined point");
            return;
        }
        // The position handler shows the relative photometric light or A·d/d0; the zoom build
        // Al Haytham's ratio or A·d0/d.
        const auto at = [&](const Source &src) {
            if (drawn == Drawn::ExaminedPoint)
                return s.haitham
                    ? kernel::ratioTimesDistanceRatio(200, s.py, src.x, src.y, s.R, 100, s.m)
                    : kernel::relativePhotometric(200, s.py, src.x, src.y, s.R, 100, s.m);
            return s.haitham
                ? kernel::ratioOverDistanceRatio(200, s.py, src.x, src.y, s.R, 100, s.m)
                : kernel::logosgonion(200, s.py, src.x, src.y, s.R, 100, s.m);
        };
        const double v = s.two ? (at(s.one) + at(s.second)) / 2 : at(s.one);
        if (text->text != model::format(v, "0.00") && text->text != model::format(v + 1e-9, "0.00")
            && text->text != model::format(v - 1e-9, "0.00"))
            fail("value " + text->text + " at the examined point, where the light is " + number(v));
    }

private:
    static constexpr model::Colour kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

    bool isDiscOf(const DrawOp &op, const Source &src) const
    {
        return op.kind == DrawOp::Circle && !op.arc && op.radius == s.R && op.x1 == src.x
            && op.y1 == src.y;
    }
    // Whether a line starts on the source's circle and is tangent to it there.
    bool touches(const DrawOp &op, const Source &c) const
    {
        const double tol = 1e-6 * (1 + s.R);
        if (std::fabs(std::hypot(op.x1 - c.x, op.y1 - c.y) - s.R) > tol)
            return false;
        const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
        const double distance
            = std::fabs(dx * (c.y - op.y1) - dy * (c.x - op.x1)) / std::hypot(dx, dy);
        return std::fabs(distance - s.R) <= tol;
    }
    void fail(const std::string &what) { out += what + "; "; }

    const State &s;
    std::string &out;
};

} // namespace drawing

/// Checks what the cylindrical-sources window and the graph's picture box recorded since their
/// operations were last cleared, then clears them. Returns an empty string when all holds.
inline std::string drawingViolations(Drawn drawn)
{
    std::string out;
    auto &a = forms::apotelesma();
    auto &e = *forms::grafiki().eikona;
    const drawing::State s = drawing::readState();
    drawing::Checker check(s, out);
    const auto scene = drawing::sinceLastCls(a);
    if (!scene.empty()) {
        check.scene(scene);
        check.band(scene, drawn == Drawn::Build);
        check.value(scene, drawn);
    }
    check.curves(e.ops(), drawn == Drawn::Build);
    const std::initializer_list<model::Surface *> surfaces
        = {&a, &forms::grafiki(), &e, &forms::linearsource(), &forms::diagrlinear()};
    for (model::Surface *surface : surfaces)
        surface->clearOps();
    return out;
}

} // namespace testsupport
