// Opening the item gallery with every catalogue item discovered (every tile in colour, the ultra
// tiles and filter present), from the main menu's change of screen to the gallery's first frame
// (budget 150 ms). "Own" counts our build, update and draw calls (the draw calls land in a context
// that only counts them); "SoftwareRaster" draws the first frame with SDL's software rasteriser.
// Also the grid's rebuild alone and one frame with every tier and category shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/testing/harness.h"
#include "shell/game_app.h"
#include "screens/gallery/item_gallery.h"

#include "counting_context.h"

namespace {

using bench::CountingContext;

struct Session {
    std::unique_ptr<orvane::Game> game;
    std::unique_ptr<eng::Harness> harness;
    CountingContext counting;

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
            eng::draw_tree(harness->tree().root(), counting);
    }
};

void open_gallery(benchmark::State& state, bool raster) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        (void)s->harness->goto_scene("main/item_gallery");
        s->draw(raster);
        state.PauseTiming();
        if (!s->gallery() || !s->gallery()->ultra_unlocked())
            state.SkipWithError("the gallery did not open whole");
        s.reset();
        state.ResumeTiming();
    }
}
void BM_OpenGalleryEverythingFound_Own(benchmark::State& state) {
    open_gallery(state, false);
}
void BM_OpenGalleryEverythingFound_SoftwareRaster(benchmark::State& state) {
    open_gallery(state, true);
}
BENCHMARK(BM_OpenGalleryEverythingFound_Own)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenGalleryEverythingFound_SoftwareRaster)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    for (auto _ : state) {
        s.harness->app().step_frame();
        s.draw(false);
    }
}
BENCHMARK(BM_FrameEverythingShown_Own)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
