// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts of user events on the core: each step is what the user does with one control (a bar's
// thumb dragged and released, a check box clicked, an option chosen, a button pressed), and says
// what the event draws, so that the checks know what to expect of it.
//
// Names in this file: none transliterated beyond the controls' names.
#pragma once

#include "properties.h"

#include "forms/forms.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace coretest {

struct Step
{
    std::string what;
    std::function<void()> act;
    Drawn drawn;
};

struct Script
{
    std::string name;
    std::vector<Step> steps;
};

/// GoogleTest names a script by its name.
inline void PrintTo(const Script &script, std::ostream *os)
{
    *os << script.name;
}

using forms::Apotelesma;
using forms::Linearsource;

enum class End { Min, Max };

/// CONTINUE on the introduction: the standard view is built.
inline Step continueOn()
{
    return {"CONTINUE", [] { forms::eisagogiki().Command1->press(); }, Drawn::Build};
}

inline Step press(model::Button *Apotelesma::*button, const std::string &what, Drawn drawn)
{
    return {what, [button] { (forms::apotelesma().*button)->press(); }, drawn};
}
inline Step zoom()
{
    return press(&Apotelesma::Command2, "ZOOM", Drawn::Build);
}
inline Step back()
{
    return press(&Apotelesma::Command3, "BACK", Drawn::Build);
}
inline Step calculations()
{
    return press(&Apotelesma::Command4, "CALCULATIONS", Drawn::Build);
}

/// The user's click on a check box: its value turns over.
inline Step click(model::CheckBox *Apotelesma::*box, const std::string &what)
{
    return {what, [box] { (forms::apotelesma().*box)->toggle(); }, Drawn::Redraw};
}
inline Step twoSources()
{
    return click(&Apotelesma::piges2, "TWO sources");
}
inline Step coloured()
{
    return click(&Apotelesma::xromata, "colored");
}
inline Step alHaytham()
{
    return click(&Apotelesma::xaitham, "Al Haytham's method");
}
/// PARTIAL rebuilds the view; TOTAL LIGHT redraws it.
inline Step partial()
{
    return {"PARTIAL", [] { forms::apotelesma().epimerous->choose(); }, Drawn::Build};
}
inline Step total()
{
    return {"TOTAL LIGHT", [] { forms::apotelesma().synolikofos->choose(); }, Drawn::Redraw};
}

/// A scroll bar of one window, by its name.
template<class Form> struct Bar
{
    model::ScrollBar *Form::*bar;
    const char *name;
    Drawn drawn; ///< what its change draws
};

template<class Form> model::ScrollBar &barOf(const Bar<Form> &b);
template<> inline model::ScrollBar &barOf(const Bar<Apotelesma> &b)
{
    return *(forms::apotelesma().*b.bar);
}
template<> inline model::ScrollBar &barOf(const Bar<Linearsource> &b)
{
    return *(forms::linearsource().*b.bar);
}

/// The thumb dragged to a value and released: the scene follows at each value it passes, and the
/// release runs the bar's change once more.
template<class Form> Step drag(const Bar<Form> &b, int value)
{
    return {std::string(b.name) + " dragged to " + std::to_string(value),
            [b, value] {
                model::ScrollBar &bar = barOf(b);
                bar.drag(value);
                bar.release();
            },
            b.drawn};
}

template<class Form> Step dragToEnd(const Bar<Form> &b, End end)
{
    return {std::string(b.name)
                + (end == End::Min ? " dragged to its Min end" : " dragged to its Max end"),
            [b, end] {
                model::ScrollBar &bar = barOf(b);
                bar.drag(end == End::Min ? bar.min() : bar.max());
                bar.release();
            },
            b.drawn};
}

/// The thumb held at a value, not yet released: the scene follows it.
template<class Form> Step hold(const Bar<Form> &b, int value)
{
    return {std::string(b.name) + " held at " + std::to_string(value),
            [b, value] { barOf(b).drag(value); }, b.drawn};
}

/// The thumb let go where it was held.
template<class Form> Step release(const Bar<Form> &b)
{
    return {std::string(b.name) + " released", [b] { barOf(b).release(); }, b.drawn};
}

/// Arrow clicks, each one step towards the Min end (−1) or the Max end (+1).
template<class Form> Step arrows(const Bar<Form> &b, int direction, int times)
{
    return {std::string(b.name) + " " + std::to_string(times) + " arrow clicks towards its "
                + (direction < 0 ? "Min" : "Max") + " end",
            [b, direction, times] {
                for (int i = 0; i < times; ++i)
                    barOf(b).arrow(direction);
            },
            b.drawn};
}

// The bars by name. The linear source's leave the cylindrical sources' drawing as it stands.
inline const Bar<Apotelesma> aktina {&Apotelesma::aktina, "aktina", Drawn::Redraw};
inline const Bar<Apotelesma> xkentro {&Apotelesma::xkentro, "xkentro", Drawn::Redraw};
inline const Bar<Apotelesma> ykentro {&Apotelesma::ykentro, "ykentro", Drawn::Redraw};
inline const Bar<Apotelesma> ykentro2 {&Apotelesma::ykentro2, "ykentro2", Drawn::Redraw};
inline const Bar<Apotelesma> megethos {&Apotelesma::megethos, "megethos", Drawn::Redraw};
inline const Bar<Apotelesma> thesiy {&Apotelesma::thesiy, "thesiy", Drawn::ExaminedPoint};
inline const Bar<Linearsource> thesiothoni {&Linearsource::thesiothoni, "thesiothoni",
                                            Drawn::Nothing};
inline const Bar<Linearsource> thesiempodio {&Linearsource::thesiempodio, "thesiempodio",
                                             Drawn::Nothing};
inline const Bar<Linearsource> diastasiemp {&Linearsource::diastasiemp, "diastasiemp",
                                            Drawn::Nothing};
inline const Bar<Linearsource> diastasipigis {&Linearsource::diastasipigis, "diastasipigis",
                                              Drawn::Nothing};

} // namespace coretest
