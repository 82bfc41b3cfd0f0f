// Opening the inventory panel over a ledger of every catalogue item (202 tiles in the shipped game; the
// "202" in the case names is that figure), the first time in a
// fresh game, on the facility map: from the press of the HUD's inventory button to the frame where
// the panel has slid in (budget 100 ms). "Own" counts our update and draw calls: every frame is drawn
// through the real Renderer on the headless canvas, and the time inside SDL's drawing calls is taken
// out (reported apart as sdl_draw_ms). "SoftwareRaster" is the whole of it, every frame drawn with
// SDL's software rasteriser and read back, as a window without a GPU would. Also the building of the screen
// whose HUD makes the 202 tiles, and one frame with the panel open once everything is prepared.
//
// The tiles' pictures are rasterised ahead on a worker thread when the screen opens. The first-time
// cases throw that work away before the press (the player pressed the instant the map appeared); the
// "_Warm" cases press once the worker is done.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/draw_context.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "rules/inventory_ledger.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "shell/game_app.h"

#include "sdl_draw_clock.h"

namespace {

constexpr const char* HUD = "HUD/player_hud";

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
        eng::ValueMap& ledger = *game->globals.item_list().map();
        for (const orvane::ItemRecord& r : game->item_data.arr())
            if (!r.code.empty()) orvane::add_item(ledger, r.code, 1 + (items_held++ % 9));
    }
    ~Session() {
        game.reset();  // the game takes its screen and services down while the tree lives
        harness.reset();
    }
    void open_map() { (void)harness->goto_scene("main/game_map"); }
    // Waits for the warm-up to end, then keeps or throws away what it made.
    void settle_warm_up(bool keep) {
        eng::TextureCache& cache = harness->app().renderer()->textures();
        (void)cache.warmer().wait_idle(std::chrono::seconds(30));
        if (!keep)
            while (cache.warmer().take_any()) {
            }
    }
    orvane::ItemManager* items() {
        orvane::PlayerHud* hud = orvane::player_hud_of(harness->find(HUD));
        return hud ? hud->item_manager() : nullptr;
    }
    // Draws a frame on the software canvas: read back as a capture does, or only drawn.
    void draw(bool raster) {
        if (raster)
            harness->app().capture_canvas();
        else
            bench::draw_frame(harness->app());
    }
    // Presses the inventory button and draws every frame until the slide has ended.
    void open_panel(bool raster) {
        (void)harness->click(std::string(HUD) + "/Inventory");
        draw(raster);
        orvane::ItemManager* im = items();
        while (im && im->slide && im->slide->is_running()) {
            harness->frames(1);
            draw(raster);
        }
    }
    // One tile per catalogue item but the placeholder.
    size_t items_held = 0;
};

void open_first_time(benchmark::State& state, bool raster, bool warm) {
    double sdl_s = 0;
    for (auto _ : state) {
        auto s = std::make_unique<Session>();
        s->open_map();
        s->harness->advance(1.2);  // past the map's arrival steps
        s->settle_warm_up(warm);
        s->draw(raster);  // the map's first frame, drawn before the player can press
        const bench::Split t = bench::timed([&] { s->open_panel(raster); });
        state.SetIterationTime(raster ? t.own_s + t.sdl_s : t.own_s);
        sdl_s += t.sdl_s;
        if (!s->items() || s->items()->tiles().size() != s->items_held)
            state.SkipWithError("the panel does not hold a tile for every item");
        s.reset();
    }
    if (!raster) state.counters["sdl_draw_ms"] = sdl_s * 1e3 / std::max<double>(1, state.iterations());
}
void BM_OpenPanelFirstTime202_Own(benchmark::State& state) {
    open_first_time(state, false, false);
}
void BM_OpenPanelFirstTime202_SoftwareRaster(benchmark::State& state) {
    open_first_time(state, true, false);
}
void BM_OpenPanelFirstTime202_Own_Warm(benchmark::State& state) {
    open_first_time(state, false, true);
}
void BM_OpenPanelFirstTime202_SoftwareRaster_Warm(benchmark::State& state) {
    open_first_time(state, true, true);
}
BENCHMARK(BM_OpenPanelFirstTime202_Own)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_OpenPanelFirstTime202_SoftwareRaster)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_OpenPanelFirstTime202_Own_Warm)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_OpenPanelFirstTime202_SoftwareRaster_Warm)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

void BM_ScreenWith202TileHud(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        s->open_map();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreenWith202TileHud)->Unit(benchmark::kMillisecond)->Iterations(3);

void frame_with_panel_open(benchmark::State& state, bool raster) {
    Session s;
    s.open_map();
    s.harness->advance(1.2);
    s.open_panel(raster);
    double sdl_s = 0;
    for (auto _ : state) {
        const bench::Split t = bench::timed([&] {
            s.harness->app().step_frame();
            s.draw(raster);
        });
        state.SetIterationTime(raster ? t.own_s + t.sdl_s : t.own_s);
        sdl_s += t.sdl_s;
    }
    if (!raster) state.counters["sdl_draw_us"] = sdl_s * 1e6 / std::max<double>(1, state.iterations());
}
void BM_FrameWithPanelOpen202_Own(benchmark::State& state) {
    frame_with_panel_open(state, false);
}
void BM_FrameWithPanelOpen202_SoftwareRaster(benchmark::State& state) {
    frame_with_panel_open(state, true);
}
BENCHMARK(BM_FrameWithPanelOpen202_Own)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_FrameWithPanelOpen202_SoftwareRaster)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
