// SPDX-License-Identifier: GPL-3.0-or-later
// Whole builds and redraws of the cylindrical-sources views, drawing included, on a 1920 × 1080
// offscreen screen: what one click costs the user.
#include "app/shown.h"
#include "app/wiring.h"
#include "cylindrical/graph.h"
#include "cylindrical/intensity.h"
#include "cylindrical/scene.h"
#include "cylindrical/zoom.h"
#include "forms/forms.h"
#include "handlers/apotelesma_events.h"
#include "handlers/views.h"
#include "linear/linearsource.h"
#include "platform/application.h"
#include "platform/form.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void setOptions(bool two, bool extras)
{
    auto &a = forms::apotelesma();
    for (model::CheckBox *c : {a.piges2, a.xromata, a.xaitham}) {
        c->click.setBlocked(true);
        c->setValue(c == a.piges2 ? two : extras);
        c->click.setBlocked(false);
    }
}

void standardView()
{
    forms::zoomflag = 0;
    handlers::ypologismoi();
}

void zoomView()
{
    app::shown(forms::apotelesma().Command2)->click(); // ZOOM
}

void BM_Build(benchmark::State &state)
{
    const bool zoom = state.range(0), two = state.range(1);
    standardView();
    if (zoom)
        zoomView();
    setOptions(two, two);
    for (auto _ : state) {
        if (zoom)
            cylindrical::megenthysi();
        else
            handlers::ypologismoi();
    }
    state.SetLabel(std::string(zoom ? "zoom" : "standard")
                   + (two ? ", two sources, colored, Al Haytham" : ", one source"));
    setOptions(false, false);
    app::shown(forms::apotelesma().Command3)->click(); // BACK
}

// One press of a button that builds a whole view, from its handler to the finished drawing,
// with two coloured sources under Al Haytham's method: CALCULATIONS, ZOOM (pressed in the zoom
// view, where it builds again), BACK, PARTIAL and TOTAL LIGHT.
void BM_Button(benchmark::State &state)
{
    auto &a = forms::apotelesma();
    standardView();
    setOptions(true, true);
    QAbstractButton *buttons[]
        = {app::shown(a.Command4), app::shown(a.Command2), app::shown(a.Command3),
           app::shown(a.epimerous), app::shown(a.synolikofos)};
    const char *names[] = {"CALCULATIONS", "ZOOM", "BACK", "PARTIAL", "TOTAL LIGHT"};
    const int which = int(state.range(0));
    if (which == 1)
        zoomView();
    for (auto _ : state)
        buttons[which]->click();
    state.SetLabel(names[which]);
    setOptions(false, false);
    app::shown(a.Command3)->click();
}

// One scroll-bar step, from the handler to the finished drawing.
void BM_ScrollBarStep(benchmark::State &state)
{
    const bool zoom = state.range(0);
    standardView();
    if (zoom)
        zoomView();
    setOptions(true, true);
    platform::ScrollBar &bar = *app::shown(forms::apotelesma().megethos);
    int v = 30;
    for (auto _ : state) {
        v = v == 30 ? 31 : 30;
        bar.setValue(v);
    }
    state.SetLabel(zoom ? "zoom view" : "standard view");
    setOptions(false, false);
    app::shown(forms::apotelesma().Command3)->click();
}

// One step of a dragged thumb on each bar, from the value under the thumb to the finished
// drawing, in the standard view with two coloured sources under Al Haytham's method.
void BM_DragStep(benchmark::State &state)
{
    auto &a = forms::apotelesma();
    auto &l = forms::linearsource();
    model::ScrollBar *bars[]
        = {a.aktina,      a.xkentro,      a.ykentro,     a.ykentro2,     a.megethos,
           l.thesiothoni, l.thesiempodio, l.diastasiemp, l.diastasipigis};
    const char *names[] = {"aktina",      "xkentro",      "ykentro",     "ykentro2",     "megethos",
                           "thesiothoni", "thesiempodio", "diastasiemp", "diastasipigis"};
    standardView();
    setOptions(true, true);
    model::ScrollBar &bar = *bars[state.range(0)];
    const int start = bar.value();
    const int other = start == bar.min() ? start + (bar.max() > bar.min() ? 1 : -1)
                                         : start + (bar.max() > bar.min() ? -1 : 1);
    int v = start;
    for (auto _ : state) {
        v = v == start ? other : start;
        bar.drag(v);
    }
    bar.change.setBlocked(true);
    bar.release();
    bar.setValue(start);
    bar.change.setBlocked(false);
    state.SetLabel(names[state.range(0)]);
    setOptions(false, false);
    app::shown(a.Command3)->click();
}

// The parts of a build, for finding where its time goes.
void BM_Part(benchmark::State &state)
{
    standardView();
    auto &a = forms::apotelesma();
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            cylindrical::entasimias(200, 0, 0, 50, 100, 30);
            break;
        case 1:
            linear::grammikipigi();
            break;
        case 2:
            cylindrical::axones(*forms::grafiki().eikona, 1, -1, 400, -400);
            break;
        case 3:
            cylindrical::allagi();
            break;
        }
    }
    const char *names[] = {"intensity, one source", "linear source", "graph axes", "scene redraw"};
    state.SetLabel(names[state.range(0)]);
    (void)a;
}

BENCHMARK(BM_Part)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Button)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollBarStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
