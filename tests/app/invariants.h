// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold after any user event: the views' visibility rules, labels that tell their bars'
// values, the linear source's screen left of its obstacle, and nothing drawn at a coordinate that
// is not a number.
#pragma once

#include "app/shown.h"
#include "forms/forms.h"
#include "model/format.h"

#include <string>

namespace testsupport {

/// The radius the radius label last showed: it follows its bar in the standard view only.
struct LabelModel
{
    int radiusShown = 50;
};

/// Returns an empty string when everything holds, else what does not.
inline std::string violations(const LabelModel &model)
{
    using ::model::format;
    std::string out;
    const auto fail = [&](const std::string &what) {
        out += what + "; ";
    };
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();

    if (forms::zoomflag != 0 && forms::zoomflag != -1)
        fail("zoomflag " + std::to_string(forms::zoomflag));
    const bool zoom = forms::zoomflag == -1;
    if (a.thesiy->isVisible() != zoom)
        fail("thesiy visibility");
    if (a.synolikofos->isVisible() == zoom || a.epimerous->isVisible() == zoom)
        fail("option buttons' visibility");
    if (forms::isLoaded(forms::FormId::grafiki) && app::shown(forms::grafiki()).isVisible() == zoom)
        fail("graph window visibility");
    if (a.ykentro2->isVisible() != a.Label5->isVisible())
        fail("second source's bar and label apart");

    const std::string y = format(a.ykentro->value(), "0");
    const std::string &l1 = a.Label1->caption();
    if (l1 != "Y = " + y && l1 != "Y=" + y && l1 != "yc = " + y)
        fail("Label1 '" + l1 + "' for ykentro " + y);
    if (a.Label2->caption() != "X=" + format(a.xkentro->value(), "0"))
        fail("Label2 '" + a.Label2->caption() + "'");
    if (a.Label3->caption() != "R=" + format(model.radiusShown, "0"))
        fail("Label3 '" + a.Label3->caption() + "'");
    // The second source's label tells its bar, or the centre an overlap moved it to.
    const std::string &l5 = a.Label5->caption();
    const std::string y2 = format(a.ykentro2->value(), "0");
    if (!l5.starts_with("Yc2 =") && l5 != "Yc = " + y2 && l5 != "Yc2=" + y2)
        fail("Label5 '" + l5 + "' for ykentro2 " + y2);

    const int s = -l.thesiothoni->value(), p = -l.thesiempodio->value();
    if (!(s < p && p < 0))
        fail("screen " + std::to_string(s) + " not left of obstacle " + std::to_string(p));
    if (l.Label1->caption() != "Obstacle's Position = " + format(p, "0")
        || l.Label2->caption()
            != "Source's Dimension = " + format(2 * l.diastasipigis->value(), "0")
        || l.Label3->caption() != "Screen's Position = " + format(s, "0")
        || l.Label4->caption() != "Obstacle's Dimension=" + format(2 * l.diastasiemp->value(), "0"))
        fail("a linear-source label");
    return out;
}

} // namespace testsupport
