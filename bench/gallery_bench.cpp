// Opening the item gallery with every catalogue item discovered (every tile in colour, the ultra
// tiles and filter present), from the main menu's change of screen to the gallery's first frame
// (budget 150 ms). "Own" counts our build, update and draw calls: the frame is drawn through the real
// Renderer on the headless canvas and the time inside SDL's drawing calls is taken out (reported apart
// as sdl_draw_ms); "SoftwareRaster" is the whole of it, the frame drawn and read back.
// Also the grid's rebuild alone and one frame with every tier and category shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/core/draw_context.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/testing/harness.h"
#include "screens/gallery/item_gallery.h"
#include "shell/game_app.h"

#include "sdl_draw_clock.h"

namespace {

struct Session {
    std::unique_ptr<orvane::Game> game;
    std::unique_ptr<eng::Harness> harness;

    Session() {
        eng::set_log_print_level(eng::LogLevel::error);
        eng::Harness::Options options;
        options.install = orvane::Game::installer(game);
        options.test_screens = false;
        options.scene = "game/main_menu";
        harness = std::make_unique<eng::Harness>(std::move(options));
        // Every item discovered, written as the slot the gallery reads.
        eng::ValueList& found = *game->globals.item_discovered().list();
        found.clear();
        for (const orvane::ItemRecord& r : game->item_data.arr())
            if (!r.code.empty()) found.emplace_back(r.code);
        game->save.save_name = std::string(orvane::ItemGallery::SAVE_NAME);
        game->save.update_save();
    }
    ~Session() {
        game.reset();
        harness.reset();
    }
    orvane::ItemGallery* gallery() {
        return dynamic_cast<orvane::ItemGallery*>(harness->scene()->controller());
    }
    void draw(bool raster) {
        if (raster)
            harness->app().capture_canvas();
        else
            bench::draw_frame(harness->app());
    }
};

void open_gallery(benchmark::State& state, bool raster) {
    double sdl_s = 0;
    for (auto _ : state) {
        auto s = std::make_unique<Session>();
        const bench::Split t = bench::timed([&] {
            (void)s->harness->goto_scene("main/item_gallery");
            s->draw(raster);
        });
        state.SetIterationTime(raster ? t.own_s + t.sdl_s : t.own_s);
        sdl_s += t.sdl_s;
        if (!s->gallery() || !s->gallery()->ultra_unlocked())
            state.SkipWithError("the gallery did not open whole");
        s.reset();
    }
    if (!raster) state.counters["sdl_draw_ms"] = sdl_s * 1e3 / std::max<double>(1, state.iterations());
}
void BM_OpenGalleryEverythingFound_Own(benchmark::State& state) {
    open_gallery(state, false);
}
void BM_OpenGalleryEverythingFound_SoftwareRaster(benchmark::State& state) {
    open_gallery(state, true);
}
BENCHMARK(BM_OpenGalleryEverythingFound_Own)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_OpenGalleryEverythingFound_SoftwareRaster)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();

void BM_RebuildGrid(benchmark::State& state) {
    Session s;
    (void)s.harness->goto_scene("main/item_gallery");
    for (auto _ : state) {
        s.gallery()->init_items();
        s.gallery()->get_filtered_items();
    }
}
BENCHMARK(BM_RebuildGrid)->Unit(benchmark::kMillisecond);

void BM_FrameEverythingShown_Own(benchmark::State& state) {
    Session s;
    (void)s.harness->goto_scene("main/item_gallery");
    (void)s.harness->click("Filters/All");
    (void)s.harness->click("Categories/All");
    double sdl_s = 0;
    for (auto _ : state) {
        const bench::Split t = bench::timed([&] {
            s.harness->app().step_frame();
            s.draw(false);
        });
        state.SetIterationTime(t.own_s);
        sdl_s += t.sdl_s;
    }
    state.counters["sdl_draw_us"] = sdl_s * 1e6 / std::max<double>(1, state.iterations());
}
BENCHMARK(BM_FrameEverythingShown_Own)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
