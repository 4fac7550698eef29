// SPDX-License-Identifier: GPL-3.0-or-later
// Whole builds and redraws of the cylindrical-sources views, a button's press and a step of a
// scroll bar, each from the control's event to the finished drawing: what one click costs the
// user. The same steps run on the core alone (bench_core) and in the desktop program, whose
// windows paint every operation (bench_scene): the difference is what the front end adds.
#include "cylindrical/zoom.h"
#include "forms/forms.h"
#include "handlers/views.h"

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

void back()
{
    setOptions(false, false);
    forms::apotelesma().Command3->press();
}

void BM_Build(benchmark::State &state)
{
    const bool zoom = state.range(0), two = state.range(1);
    standardView();
    if (zoom)
        forms::apotelesma().Command2->press();
    setOptions(two, two);
    for (auto _ : state) {
        if (zoom)
            cylindrical::megenthysi();
        else
            handlers::ypologismoi();
    }
    state.SetLabel(std::string(zoom ? "zoom" : "standard")
                   + (two ? ", two sources, colored, Al Haytham" : ", one source"));
    back();
}

// CALCULATIONS, ZOOM (pressed in the zoom view), BACK, PARTIAL and TOTAL LIGHT with two coloured
// sources under Al Haytham's method.
void BM_Button(benchmark::State &state)
{
    auto &a = forms::apotelesma();
    standardView();
    setOptions(true, true);
    const char *names[] = {"CALCULATIONS", "ZOOM", "BACK", "PARTIAL", "TOTAL LIGHT"};
    const int which = int(state.range(0));
    if (which == 1)
        a.Command2->press();
    for (auto _ : state) {
        switch (which) {
        case 0:
            a.Command4->press();
            break;
        case 1:
            a.Command2->press();
            break;
        case 2:
            a.Command3->press();
            break;
        case 3:
            a.epimerous->choose();
            break;
        case 4:
            a.synolikofos->choose();
            break;
        }
    }
    state.SetLabel(names[which]);
    back();
}

void BM_ScrollBarStep(benchmark::State &state)
{
    const bool zoom = state.range(0);
    standardView();
    if (zoom)
        forms::apotelesma().Command2->press();
    setOptions(true, true);
    auto &bar = *forms::apotelesma().megethos;
    int v = 30;
    for (auto _ : state) {
        v = v == 30 ? 31 : 30;
        bar.setValue(v);
    }
    state.SetLabel(zoom ? "zoom view" : "standard view");
    back();
}

// One step of a dragged thumb on each bar, in the standard view with two coloured sources under
// Al Haytham's method.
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
    back();
}

BENCHMARK(BM_Build)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Button)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollBarStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

