// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a build of the cylindrical-sources view in the desktop program, drawing included,
// on a 1920 × 1080 offscreen screen, for finding where a build's time goes. The builds, buttons
// and steps themselves are scene_steps.cpp's, which bench_scene runs here too.
#include "cylindrical/graph.h"
#include "cylindrical/intensity.h"
#include "cylindrical/scene.h"
#include "forms/forms.h"
#include "handlers/views.h"
#include "linear/linearsource.h"

#include <benchmark/benchmark.h>

namespace {

// The parts of a build, for finding where its time goes.
void BM_Part(benchmark::State &state)
{
    forms::zoomflag = 0;
    handlers::ypologismoi();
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
}

BENCHMARK(BM_Part)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
