// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the kernel's hot path: one pass of the light along the screen as the intensity
// curves compute it (about a thousand heights, each with the photometric light and the ratio of
// angles), and Legendre's F(φ, k) alone.
//
// Names in this file (transliterated Greek):
//   fotometriko   φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών    "ratio of angles": the visible fraction of the facing arc
//   elliptikoF    ελλειπτικό F    "elliptic F": Legendre's F(φ, k)
#include "kernel/angles.h"
#include "kernel/elliptic.h"
#include "kernel/photometry.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

// The start scene: source (0, 0) of radius 50, obstacle on x = 100 from −30 to 30, screen on
// x = 200. The grid of one pass for a window of a quarter of a 1920 × 1080 screen:
// ytop = 200·(W + H)/W, step ytop/500, from ytop down while y > −ytop.
constexpr double kTop = 200 * (1 + 1080.0 / 1920);

void screenProfile(benchmark::State &state)
{
    const double step = kTop / 500;
    int samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (double y = kTop; y > -kTop; y -= step) {
            benchmark::DoNotOptimize(kernel::fotometriko(200, y, 0, 0, 50, 100, 30));
            benchmark::DoNotOptimize(kernel::logosgonion(200, y, 0, 0, 50, 100, 30));
            ++samples;
        }
    }
    state.counters["heights"] = samples;
}
BENCHMARK(screenProfile)->Unit(benchmark::kMicrosecond);

void photometricProfile(benchmark::State &state)
{
    const double step = kTop / 500;
    for (auto _ : state)
        for (double y = kTop; y > -kTop; y -= step)
            benchmark::DoNotOptimize(kernel::fotometriko(200, y, 0, 0, 50, 100, 30));
}
BENCHMARK(photometricProfile)->Unit(benchmark::kMicrosecond);

void angleRatioProfile(benchmark::State &state)
{
    const double step = kTop / 500;
    for (auto _ : state)
        for (double y = kTop; y > -kTop; y -= step)
            benchmark::DoNotOptimize(kernel::logosgonion(200, y, 0, 0, 50, 100, 30));
}
BENCHMARK(angleRatioProfile)->Unit(benchmark::kMicrosecond);

void legendreF(benchmark::State &state)
{
    // Amplitudes across [π/4, π/2] and the modulus 0.8 of the start scene's foot point.
    double phi = std::numbers::pi / 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kernel::elliptikoF(phi, 0.8));
        phi += 0.001;
        if (phi > std::numbers::pi / 2)
            phi = std::numbers::pi / 4;
    }
}
BENCHMARK(legendreF);

} // namespace
