// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the benchmarks that draw: the program's windows on a 1920 × 1080 offscreen screen,
// wired as in the program, then every benchmark.
//
// Names in this file: none transliterated.

#include "app/wiring.h"
#include "platform/application.h"
#include "platform/form.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SKIAFOTO_OFFSCREEN_CONFIG);
    platform::Application application(argc, argv);
    platform::applyLook();
    app::wireForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
