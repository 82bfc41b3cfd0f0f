// CPU time per frame on the stress screen (500 moving sprites, 50 labels, one label's text new each
// frame): our update (one headless frame: events, frame hooks, the tree's step, hover) and our draw
// (the ordered traversal and every node's draw calls). The draw calls land in a context that only
// counts them, so the figure is ours and not the rasteriser's; the second benchmark adds SDL's
// software rasteriser of the headless canvas, for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/testing/harness.h"

#include "counting_context.h"

namespace {

using bench::CountingContext;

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
    CountingContext context;
    for (auto _ : state) {
        h.app().step_frame();
        eng::draw_tree(h.tree().root(), context);
    }
    state.counters["draw_calls_per_frame"] = double(context.calls) / double(state.iterations());
}
BENCHMARK(StressScreen_UpdateAndDraw)->Unit(benchmark::kMicrosecond);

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
