// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests and the pictures out, on a 1920 × 1080 offscreen screen:
// the readout for one point (hit test, kernel work and text) and the SVG of the standard view.
//
// Names in this file (transliterated Greek):
//   ypologismoi   υπολογισμοί   "calculations": build of the standard view
//   apotelesma    αποτέλεσμα    "result": the cylindrical-sources window
//   piges2        πηγές 2       "two sources" check box
#include "app/export.h"
#include "app/readout.h"
#include "app/shown.h"
#include "app/wiring.h"
#include "cylindrical/scene.h"
#include "forms/forms.h"
#include "handlers/views.h"
#include "platform/application.h"
#include "platform/form.h"

#include <benchmark/benchmark.h>

namespace {

void standardView(bool two)
{
    auto &a = forms::apotelesma();
    a.piges2->click.setBlocked(true);
    a.piges2->setValue(two);
    a.piges2->click.setBlocked(false);
    forms::zoomflag = 0;
    handlers::ypologismoi();
}

void BM_Readout(benchmark::State &state)
{
    const bool two = state.range(0);
    standardView(two);
    auto &a = forms::apotelesma();
    const QPointF pos = platform::toQt(a.toPixels(300, 50));
    for (auto _ : state)
        benchmark::DoNotOptimize(app::readoutAt(forms::FormId::apotelesma, &app::shown(a), pos));
    state.SetLabel(two ? "band, two sources" : "band, one source");
}

void BM_SvgOfStandardView(benchmark::State &state)
{
    standardView(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(app::svgOf(app::shown(forms::apotelesma())));
}

void BM_PngOfStandardView(benchmark::State &state)
{
    standardView(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(app::pngOf(app::shown(forms::apotelesma())));
}

BENCHMARK(BM_Readout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SvgOfStandardView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngOfStandardView)->Unit(benchmark::kMillisecond);

} // namespace
