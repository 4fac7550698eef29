// SPDX-License-Identifier: GPL-3.0-or-later
// main() of bench_core: the benchmarks of scene_steps.cpp on the core alone, no window on any
// screen, every window keeping its drawing as it stands as the desktop program's do.
//
// Names in this file: none transliterated.
#include "forms/forms.h"
#include "handlers/connect.h"
#include "handlers/eisagogiki.h"
#include "model/surface.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    model::Surface::setRecordingCurrentDrawingByDefault(true);
    handlers::connectHandlers();
    handlers::eisagogiki_Command1_Click();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::unloadAll();
    return 0;
}
