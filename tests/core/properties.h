// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold of the core after any user event, read from the controls and from the
// operations the surfaces recorded: the drawings of the cylindrical sources as
// support/drawing_checks.h checks them; two sources that are on never overlap; the views show and
// hide their controls; the labels tell their bars; the linear source's screen stays left of its
// obstacle, its shadow edges pass through the ends of the source and of the obstacle and its
// diagram is the light of the scene its bars set. The expected numbers come from the kernel.
//
// Names in this file: none transliterated beyond the controls' names.
#pragma once

#include "support/drawing_checks.h"

#include "forms/forms.h"
#include "kernel/linear.h"
#include "model/format.h"
#include "model/surface.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace coretest {

using model::DrawOp;
using model::RGB;
using testsupport::Drawn;
using testsupport::drawing::number;
using testsupport::drawing::readState;
using testsupport::drawing::State;
/// The checks of the cylindrical sources' drawings; each failure is appended to `out`.
using SceneChecker = testsupport::drawing::Checker;

inline bool finite(const DrawOp &op)
{
    for (const double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end})
        if (!std::isfinite(v))
            return false;
    return true;
}

/// What the controls of both scenes hold: the views' visibility, two sources that are on apart,
/// labels that tell their bars (the radius label the value it last showed), the linear source's
/// screen left of its obstacle. Returns an empty string when all holds.
inline std::string controlViolations(int radiusShown)
{
    using model::format;
    std::string out;
    const auto fail = [&](const std::string &what) {
        out += what + "; ";
    };
    auto &a = forms::apotelesma();

    if (forms::zoomflag != 0 && forms::zoomflag != -1)
        fail("zoomflag " + std::to_string(forms::zoomflag));
    const bool zoom = forms::zoomflag == -1;
    if (a.thesiy->isVisible() != zoom)
        fail("the examined point's bar shown in the wrong view");
    if (a.synolikofos->isVisible() == zoom || a.epimerous->isVisible() == zoom)
        fail("the option buttons shown in the wrong view");
    if (forms::isLoaded(forms::FormId::grafiki) && forms::grafiki().isVisible() == zoom)
        fail("the graph window shown in the wrong view");
    if (a.ykentro2->isVisible() != a.Label5->isVisible())
        fail("the second source's bar and label apart");
    if (a.ykentro2->isVisible() != (a.piges2->value() == 1))
        fail("the second source's bar shown while the second source is off, or hidden while on");

    const double R = a.aktina->value(), y = a.ykentro->value();
    const double y2 = a.ykentro2->value() - 2 * R;
    if (a.piges2->value() == 1 && std::fabs(y2 - y) < 2 * R)
        fail("two sources that overlap: centres " + number(y) + " and " + number(y2) + ", radius "
             + number(R));

    const std::string ys = format(y, "0");
    const std::string l1 = a.Label1->caption();
    if (l1 != "Y = " + ys && l1 != "Y=" + ys && l1 != "yc = " + ys)
        fail("Label1 '" + l1 + "' for ykentro " + ys);
    if (a.Label2->caption() != "X=" + format(a.xkentro->value(), "0"))
        fail("Label2 '" + a.Label2->caption() + "'");
    if (a.Label3->caption() != "R=" + format(radiusShown, "0"))
        fail("Label3 '" + a.Label3->caption() + "' where R=" + std::to_string(radiusShown)
             + " was last shown");
    // The second source's label tells its bar, or the centre an overlap moved it to (which a
    // later change of the radius moves without a word).
    const std::string l5 = a.Label5->caption(), y2s = format(a.ykentro2->value(), "0");
    if (l5.rfind("Yc2 =", 0) != 0 && l5 != "Yc = " + y2s && l5 != "Yc2=" + y2s)
        fail("Label5 '" + l5 + "' for ykentro2 " + y2s);

    if (forms::isLoaded(forms::FormId::linearsource)) {
        auto &l = forms::linearsource();
        const int s = -l.thesiothoni->value(), p = -l.thesiempodio->value();
        if (!(s < p && p < 0))
            fail("the linear source's screen at " + std::to_string(s)
                 + " not left of its obstacle at " + std::to_string(p));
        if (l.Label1->caption() != "Obstacle's Position = " + format(p, "0")
            || l.Label2->caption()
                != "Source's Dimension = " + format(2 * l.diastasipigis->value(), "0")
            || l.Label3->caption() != "Screen's Position = " + format(s, "0")
            || l.Label4->caption()
                != "Obstacle's Dimension=" + format(2 * l.diastasiemp->value(), "0"))
            fail("a linear-source label does not tell its bar");
    }
    return out;
}

/// The linear source's drawings as they stand: the source, the obstacle and the screen where
/// the bars put them, the two edges of the full shadow through the ends of the source and of
/// the obstacle on the same side, reaching past the obstacle towards the screen, and the
/// diagram's curve, the fraction of the source each point of the screen sees, symmetric about
/// the axis. Returns an empty string when all holds.
inline std::string linearViolations(const std::vector<DrawOp> &scene,
                                    const std::vector<DrawOp> &diagram)
{
    std::string out;
    const auto fail = [&](const std::string &what) {
        out += what + "; ";
    };
    auto &l = forms::linearsource();
    const double s = -l.thesiothoni->value(), p = -l.thesiempodio->value();
    const double h = l.diastasiemp->value(), L = l.diastasipigis->value();
    const auto isLine = [](const DrawOp &op, double x1, double y1, double x2, double y2) {
        return op.kind == DrawOp::Line
            && ((op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
                || (op.x1 == x2 && op.y1 == y2 && op.x2 == x1 && op.y2 == y1));
    };
    bool source = false, obstacle = false, screen = false;
    for (const DrawOp &op : scene) {
        source |= isLine(op, 0, L, 0, -L) && op.colour == RGB(255, 0, 0);
        obstacle |= isLine(op, p, -h, p, h);
        screen |= isLine(op, s, -40, s, 40);
    }
    if (!source)
        fail("no source from " + number(-L) + " to " + number(L));
    if (!obstacle)
        fail("no obstacle at " + number(p) + " from " + number(-h) + " to " + number(h));
    if (!screen)
        fail("no screen at " + number(s));
    for (const int side : {1, -1}) {
        bool edge = false;
        for (const DrawOp &op : scene) {
            if (op.kind != DrawOp::Line || op.x1 == op.x2)
                continue;
            const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
            const auto off = [&](double x, double y) {
                return std::fabs(dx * (y - op.y1) - dy * (x - op.x1)) / std::hypot(dx, dy);
            };
            edge
                |= off(0, side * L) < 1e-9 && off(p, side * h) < 1e-9 && std::min(op.x1, op.x2) < p;
        }
        if (!edge)
            fail(std::string("no edge of the full shadow through the ")
                 + (side > 0 ? "upper" : "lower") + " ends");
    }

    std::map<double, double> curve;
    for (const DrawOp &op : diagram)
        if (op.kind == DrawOp::Line && op.y1 - op.y2 == 0.5 && op.y1 >= -40 && op.y1 <= 40)
            curve[op.y1] = op.x1;
    if (curve.size() != 161)
        fail("a diagram of " + std::to_string(curve.size()) + " samples");
    for (const auto &[y, f] : curve) {
        if (!(f >= 0 && f <= 1)) {
            fail("the diagram at " + number(y) + " outside [0, 1]: " + number(f));
            break;
        }
        const auto mirror = curve.find(-y);
        if (mirror != curve.end() && std::fabs(mirror->second - f) > 1e-12) {
            fail("the diagram is not symmetric at " + number(y));
            break;
        }
    }
    for (const double y : {-40.0, -10.0, 0.0, 7.5, 40.0})
        if (curve.count(y) && std::fabs(curve[y] - kernel::grammiki(s, y, h, -h, p, L)) > 1e-12)
            fail("the diagram at " + number(y) + " is not the light of the scene the bars set");
    return out;
}

} // namespace coretest
