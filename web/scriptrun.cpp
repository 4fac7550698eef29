// SPDX-License-Identifier: GPL-3.0-or-later
// Runs scripts of the user's events on the core alone and writes, after every step, the scene's
// values and every window's drawing as it stands, each number with the 17 digits that give it
// back exactly: the same program built for this machine and for WebAssembly must write the same
// operations.
//
// Names in this file (transliterated Greek, the controls the scripts move): aktina, xkentro,
// ykentro, ykentro2, megethos, thesiy, piges2, xromata, xaitham, synolikofos, epimerous,
// thesiothoni, thesiempodio, diastasiemp, diastasipigis.
#include "forms/forms.h"
#include "handlers/connect.h"
#include "handlers/scenestate.h"
#include "handlers/views.h"
#include "model/surface.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs fixed scripts of user events against the core and prints, after each step, the scene's
// values and the drawing of six surfaces, so that a native build and a WebAssembly build can be
// compared line by line. scripts() builds each script as a list of named steps, and every script
// opens with the same CONTINUE press. main connects the handlers first. It then runs each step,
// writes the output and, between scripts, unloads the forms and clears forms::zoomflag. With
// --time it instead prints the timings from timeBuilds and stops. The last line is
// model::Surface::nonFiniteCount().
struct Step
{
    const char *what;
    std::function<void()> act;
};

// The form is looked up each time a step's lambda runs, not captured when the script is built, so
// steps reach whatever forms::apotelesma() returns at that moment.
forms::Apotelesma &a()
{
    return forms::apotelesma();
}
forms::Linearsource &l()
{
    return forms::linearsource();
}

// Drags a thumb to a value one step at a time, as a hand does, and lets it go.
void dragTo(model::ScrollBar *bar, int value)
{
    // The sign picks the direction. Moving from 43 to 40 drags through 42, 41 and 40. If the thumb
    // already sits at value, no drag happens and only release is sent.
    const int step = value > bar->value() ? 1 : -1;
    for (int v = bar->value(); v != value; v += step)
        bar->drag(v + step);
    bar->release();
}

struct Script
{
    const char *name;
    std::vector<Step> steps;
};

std::vector<Script> scripts()
{
    // Every script includes this step first.
    const Step start {"CONTINUE", [] {
                          forms::eisagogiki().Command1->press();
                      }};
    std::vector<Script> all;
    // Every bar of the cylindrical sources to both of its ends.
    Script ends {"every bar to its ends", {start}};
    // Pointers to members let one loop make two steps per bar, Min then Max, giving eight steps
    // after start. Each lambda dereferences a() only when the step runs.
    for (auto member : {&forms::Apotelesma::aktina, &forms::Apotelesma::xkentro,
                        &forms::Apotelesma::ykentro, &forms::Apotelesma::megethos}) {
        ends.steps.push_back({"to Min", [member] {
                                  (a().*member)->setValue((a().*member)->min());
                              }});
        ends.steps.push_back({"to Max", [member] {
                                  (a().*member)->setValue((a().*member)->max());
                              }});
    }
    all.push_back(ends);
    all.push_back({"two sources, overlapping and pushed apart",
                   {start,
                    {"TWO sources",
                     [] {
                         a().piges2->toggle();
                     }},
                    {"radius to 90",
                     [] {
                         dragTo(a().aktina, 90);
                     }},
                    {"second source into the first",
                     [] {
                         // The second source's centre moves toward the first until they overlap.
                         dragTo(a().ykentro2, 40);
                     }},
                    {"first source down",
                     [] {
                         // There are eight separate single arrow steps, not one jump of eight.
                         for (int i = 0; i < 8; ++i)
                             a().ykentro->arrow(1);
                     }},
                    {"CALCULATIONS", [] {
                         a().Command4->press();
                     }}}});
    all.push_back({"coloured sources under Al Haytham's method",
                   {start,
                    {"TWO sources",
                     [] {
                         a().piges2->toggle();
                     }},
                    {"colored",
                     [] {
                         a().xromata->toggle();
                     }},
                    {"Al Haytham's method",
                     [] {
                         a().xaitham->toggle();
                     }},
                    {"PARTIAL",
                     [] {
                         a().epimerous->choose();
                     }},
                    {"CALCULATIONS",
                     [] {
                         a().Command4->press();
                     }},
                    {"TOTAL LIGHT", [] {
                         a().synolikofos->choose();
                     }}}});
    all.push_back({"zoom with the examined point moved",
                   {start,
                    {"ZOOM",
                     [] {
                         a().Command2->press();
                     }},
                    {"examined point dragged",
                     [] {
                         dragTo(a().thesiy, 160);
                     }},
                    {"examined point paged",
                     [] {
                         a().thesiy->page(-1);
                     }},
                    {"obstacle smaller",
                     [] {
                         a().megethos->arrow(-1);
                     }},
                    {"BACK", [] {
                         a().Command3->press();
                     }}}});
    all.push_back({"the linear source's pushes",
                   {start,
                    {"obstacle to the left end",
                     [] {
                         l().thesiempodio->setValue(l().thesiempodio->min());
                     }},
                    {"screen towards the obstacle",
                     [] {
                         l().thesiothoni->page(1);
                     }},
                    {"source larger",
                     [] {
                         dragTo(l().diastasipigis, 30);
                     }},
                    {"obstacle larger",
                     [] {
                         dragTo(l().diastasiemp, 25);
                     }},
                    {"obstacle back", [] {
                         dragTo(l().thesiempodio, 20);
                     }}}});
    return all;
}

// Prints a header with the surface's name and its op count, then one line per op. Every double
// uses %.17g so it reads back exactly and the two builds' text can match. Font and text are joined
// by '|' at the end of the line, so spaces in the text do not shift the fields before them.
void write(const model::Surface &s, const char *name)
{
    const std::vector<model::DrawOp> ops = s.drawingAsItStands();
    std::printf("surface %s %zu\n", name, ops.size());
    for (const model::DrawOp &op : ops)
        std::printf(
            "%d %.17g %.17g %.17g %.17g %.17g %d %.17g %.17g %u %d %u %d %d %.17g %d %s|%s\n",
            int(op.kind), op.x1, op.y1, op.x2, op.y2, op.radius, int(op.arc), op.start, op.end,
            unsigned(op.colour), int(op.filled), unsigned(op.fillColour), op.width, op.style,
            op.fontSize, int(op.bold), op.font.c_str(), op.text.c_str());
}

// Prints fifteen fields in a fixed order; synolikofos and zoom are cast to int for %d.
void write(const handlers::SceneState &s)
{
    std::printf("scene %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", s.aktina, s.xkentro,
                s.ykentro, s.ykentro2, s.megethos, s.thesiy, s.piges2, s.xromata, s.xaitham,
                int(s.synolikofos), int(s.zoom), s.thesiothoni, s.thesiempodio, s.diastasiemp,
                s.diastasipigis);
}

// The time of a standard build and of a drag step on the core alone, the best of five rounds of
// 100: what the same C++ costs here and compiled for WebAssembly.
void timeBuilds()
{
    using Clock = std::chrono::steady_clock;
    forms::eisagogiki().Command1->press();
    // Runs act 100 times per round and keeps the lowest per-call time in milliseconds over 5
    // rounds. Starting from 1e300 means the first round always sets fastest.
    const auto best = [](const std::function<void()> &act) {
        double fastest = 1e300;
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            for (int i = 0; i < 100; ++i)
                act();
            fastest = std::min(
                fastest, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 100);
        }
        return fastest;
    };
    const double build = best(handlers::ypologismoi);
    int v = 50;
    // Alternating between 50 and 51 makes every call move the thumb instead of repeating the same
    // value. The thumb is released once, after all 500 calls.
    const double drag = best([&v] {
        v = v == 50 ? 51 : 50;
        a().aktina->drag(v);
    });
    a().aktina->release();
    std::printf("standard build %.3f ms, drag step %.4f ms\n", build, drag);
    // The forms are unloaded after timing, as the script runner does between scripts.
    forms::unloadAll();
}

} // namespace

int main(int argc, char **argv)
{
    handlers::connectHandlers();
    // Only the first argument is checked; any other argument runs the scripts.
    if (argc > 1 && std::string(argv[1]) == "--time") {
        timeBuilds();
        return 0;
    }
    for (const Script &script : scripts()) {
        std::printf("script %s\n", script.name);
        for (const Step &step : script.steps) {
            // The step acts first and is named afterwards, so each block of output shows the state
            // that step produced.
            step.act();
            std::printf("step %s\n", step.what);
            // Output order is fixed: scene, then apotelesma, grafiki's eikona, grafiki,
            // linearsource and diagrlinear. Reordering these changes the text that both builds
            // must match.
            write(handlers::currentScene());
            write(forms::apotelesma(), "apotelesma");
            write(*forms::grafiki().eikona, "eikona");
            write(forms::grafiki(), "grafiki");
            write(forms::linearsource(), "linearsource");
            write(forms::diagrlinear(), "diagrlinear");
        }
        // Each script begins without the previous script's loaded forms or zoom flag; the zoom
        // script presses BACK, but the flag is cleared here regardless.
        forms::unloadAll();
        forms::zoomflag = 0;
    }
    // The count is printed once, after every script has run.
    std::printf("nonfinite %llu\n",
                static_cast<unsigned long long>(model::Surface::nonFiniteCount()));
    return 0;
}
