// CPU time per frame on the stress screen (500 moving sprites, 50 labels, one label's text new each
// frame): our update (one headless frame: events, frame hooks, the tree's step, hover) and our draw
// (the ordered traversal and every node's draw calls through the real Renderer: texture cache look-ups,
// raster sizes, uploads). The frame is drawn on the headless canvas and the time inside SDL's drawing
// calls is taken out of the figure (reported apart as sdl_draw_us), so the figure is ours and not the
// rasteriser's; the second benchmark is the whole frame with SDL's software rasteriser and the
// canvas read back, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/testing/harness.h"

#include "sdl_draw_clock.h"

namespace {

eng::Harness& stress_screen() {
    static eng::Harness h({.scene = "test/stress"});
    if (!h.started() || h.tree().current_scene_path() != "test/stress") {
        std::fprintf(stderr, "engine_frame: the stress screen did not start: %s\n", h.start_error().c_str());
        std::exit(1);
    }
    return h;
}

void StressScreen_UpdateAndDraw(benchmark::State& state) {
    eng::Harness& h = stress_screen();
    double sdl_s = 0;
    long calls = 0;
    for (auto _ : state) {
        const bench::Split t = bench::timed([&] {
            h.app().step_frame();
            bench::draw_frame(h.app());
        });
        state.SetIterationTime(t.own_s);
        sdl_s += t.sdl_s;
        calls += h.app().renderer()->draw_calls();
    }
    const double n = std::max(1.0, double(state.iterations()));
    state.counters["draw_calls_per_frame"] = double(calls) / n;
    state.counters["sdl_draw_us"] = sdl_s * 1e6 / n;
}
BENCHMARK(StressScreen_UpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseManualTime();

void StressScreen_UpdateAndSoftwareRaster(benchmark::State& state) {
    eng::Harness& h = stress_screen();
    for (auto _ : state) {
        h.app().step_frame();
        benchmark::DoNotOptimize(h.app().capture_canvas());
    }
}
BENCHMARK(StressScreen_UpdateAndSoftwareRaster)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
