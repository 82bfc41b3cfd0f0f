// The machine screen under load: a run under way with the inventory panel open over a ledger of every
// catalogue item (202 tiles). Prints the median and the worst CPU time per frame of our update (one
// headless frame) and our draw (the traversal and every node's draw calls through the real Renderer
// on the headless canvas, with the time inside SDL's drawing calls taken out and printed apart).
// Budget: 1 ms median per frame.
//
// Also, in fresh games, the first opening of the panel from the press of the intake to the panel
// standing over every tile (budget 100 ms): our calls over the slide, then the software rasteriser's
// first picture of the open panel. The screen's own first picture comes before the press, as in a
// window. The tiles' pictures are rasterised ahead on a worker thread when the screen opens; the
// opening is measured "cold", with those rasters thrown away before the screen's first picture (the
// player pressed the instant it appeared), and "warm", once the worker is done.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/orvane.h"
#include "screens/machine/orvane_install.h"
#include "shell/game_app.h"
#include "shell/parts/item_base.h"
#include "state/globals.h"

#include "sdl_draw_clock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the warm-up to end, then keeps (warm) or throws away (cold) what it made.
void settle_warm_up(eng::App& app, bool keep) {
    eng::TextureCache& cache = app.renderer()->textures();
    (void)cache.warmer().wait_idle(std::chrono::seconds(30));
    if (!keep)
        while (cache.warmer().take_any()) {
        }
}

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool ok(const eng::Check& c, const char* what) {
    if (!c) std::fprintf(stderr, "machine_frame: %s: %s\n", what, c.message.c_str());
    return bool(c);
}

eng::Harness::Options machine_options(std::unique_ptr<orvane::Game>& game) {
    eng::Harness::Options o;
    o.scene = orvane::ORVANE_SCREEN;
    o.test_screens = false;
    o.install = [&game](eng::App& app) {
        orvane::Game::installer(game)(app);
        if (!game) return;
        game->globals.set_tutorial_done(true);
        game->globals.set_power(int64_t(1000));
        eng::Value list = game->globals.item_list();
        list.map()->clear();
        for (const auto& item : game->item_data.arr())
            if (!item.code.empty())
                list.map()->set(item.code, eng::Value::map_of({{"item_code", item.code}, {"amount", 2}}));
    };
    return o;
}

// The first opening of the panel in a fresh game. The screen's first software picture is drawn
// before the press, as a window shows the screen before the player can press anything (it holds the
// closed panel's tiles in view too: the panel waits faded out, its pictures prepared).
struct FirstOpening {
    double warm_up_ms = 0;    // the screen built to the worker done (warm only)
    double screen_ms = 0;     // the screen's first software picture
    double panel_ms = 0;      // the press to the panel standing, our update and draw calls
    double panel_sdl_ms = 0;  // SDL's drawing calls over those frames
    double raster_ms = 0;     // then the software rasteriser's first picture of the open panel
    double press_to_panel() const { return panel_ms + raster_ms; }
};

bool first_opening(bool warm, FirstOpening& out) {
    std::unique_ptr<orvane::Game> game;
    const auto built = Clock::now();
    eng::Harness h(machine_options(game));
    if (!h.started() || !game) return false;
    h.advance(1.2);
    settle_warm_up(h.app(), warm);
    out.warm_up_ms = warm ? ms_since(built) : 0;
    auto t = Clock::now();
    h.app().capture_canvas();
    out.screen_ms = ms_since(t);
    auto* items = orvane::player_hud_of(h.find("player_hud"))->item_manager();
    bool pressed = false;
    const bench::Split slide = bench::timed([&] {
        if (!(pressed = ok(h.click("Doors/IntakePlatform"), "press the intake"))) return;
        bench::draw_frame(h.app());
        while (items->slide && items->slide->is_running()) {
            h.app().step_frame();
            bench::draw_frame(h.app());
        }
    });
    if (!pressed) return false;
    out.panel_ms = slide.own_s * 1e3;
    out.panel_sdl_ms = slide.sdl_s * 1e3;
    t = Clock::now();
    h.app().capture_canvas();
    out.raster_ms = ms_since(t);
    game->take_down_screen();
    game.reset();
    return true;
}

// The smallest and largest of a figure over runs.
template <class F>
std::pair<double, double> spread(const std::vector<FirstOpening>& runs, F f) {
    double lo = 1e300, hi = 0;
    for (const auto& r : runs) {
        lo = std::min(lo, f(r));
        hi = std::max(hi, f(r));
    }
    return {lo, hi};
}

}  // namespace

int main() {
    // Cold and warm in turn, so a busy spell of the machine falls on both.
    std::vector<FirstOpening> cold, warm;
    for (int i = 0; i < 3; ++i)
        for (bool w : {false, true}) {
            FirstOpening f;
            if (!first_opening(w, f)) {
                std::fprintf(stderr, "machine_frame: the first opening did not run\n");
                return 1;
            }
            (w ? warm : cold).push_back(f);
        }
    std::unique_ptr<orvane::Game> game;
    int code = 0;
    {
        eng::Harness h(machine_options(game));
        if (!h.started() || !game) {
            std::fprintf(stderr, "machine_frame: the game did not start: %s\n", h.start_error().c_str());
            return 1;
        }
        h.advance(1.2);
        auto* items = orvane::player_hud_of(h.find("player_hud"))->item_manager();
        const size_t tiles = items->tiles().size();

        // Into the run with the panel open; the first opening is measured above, in fresh games.
        if (!ok(h.click("Doors/IntakePlatform"), "press the intake")) return 1;
        h.advance(0.4);

        // A run under way, then the panel open over it for browsing.
        const std::string first = tiles ? items->tiles().front()->root()->name() : std::string("m1a");
        if (!ok(h.click("player_hud/item_manager/Panel/Scroll/Grid/" + first), "choose an item") ||
            !ok(h.click("player_hud/item_manager/Panel/Select"), "select"))
            return 1;
        h.advance(0.4);
        for (int i = 0; i < 3; ++i)
            if (!ok(h.click("dashboard/PointerPivot/pointer"), "turn the dial")) return 1;
        h.advance(1.2);
        if (!ok(h.click("dashboard/Confirm"), "confirm")) return 1;
        if (!ok(h.click("player_hud/Inventory"), "open the inventory")) return 1;
        h.advance(0.5);
        auto& m = *dynamic_cast<orvane::Orvane*>(h.scene()->controller());

        std::vector<double> frames;
        long calls = 0;
        double sdl_ms = 0;
        for (int i = 0; i < 240 && m.is_refining; ++i) {  // four seconds of the five-second run
            const bench::Split t = bench::timed([&] {
                h.app().step_frame();
                bench::draw_frame(h.app());
            });
            frames.push_back(t.own_s * 1e3);
            sdl_ms += t.sdl_s * 1e3;
            calls += h.app().renderer()->draw_calls();
        }
        if (std::getenv("MACHINE_FRAME_TRACE"))
            for (size_t i = 0; i < frames.size(); ++i)
                if (frames[i] > 2.0) std::printf("  frame %zu took %.2f ms\n", i, frames[i]);
        // The panel's first frame lays out every tile's texts once; the frames after it are the steady state.
        const double first_frame = frames.empty() ? 0 : frames.front();
        std::vector<double> steady(frames.begin() + (frames.empty() ? 0 : 1), frames.end());
        std::sort(frames.begin(), frames.end());
        std::sort(steady.begin(), steady.end());
        const double median = frames.empty() ? 0 : frames[frames.size() / 2];
        const double worst = frames.empty() ? 0 : frames.back();
        const double steady_worst = steady.empty() ? 0 : steady.back();
        std::printf("machine screen, a run under way with the inventory panel open, %zu tiles:\n", tiles);
        std::printf(
            "  CPU per frame (update + draw calls, %zu frames)  median %.3f ms  worst %.3f ms  "
            "budget median <= 1 ms  %s\n",
            frames.size(), median, worst, median <= 1.0 ? "within" : "OVER");
        std::printf("  the first frame with the panel open  %.3f ms; worst of the frames after it  %.3f ms\n",
                    first_frame, steady_worst);
        std::printf("  draw calls per frame  %.0f; SDL's software drawing of them, apart  %.3f ms a frame\n",
                    frames.empty() ? 0.0 : double(calls) / frames.size(),
                    frames.empty() ? 0.0 : sdl_ms / frames.size());
        const auto print = [](const char* what, const std::vector<FirstOpening>& runs) {
            const auto screen = spread(runs, [](const FirstOpening& f) { return f.screen_ms; });
            const auto own = spread(runs, [](const FirstOpening& f) { return f.panel_ms; });
            const auto slide_sdl = spread(runs, [](const FirstOpening& f) { return f.panel_sdl_ms; });
            const auto raster = spread(runs, [](const FirstOpening& f) { return f.raster_ms; });
            const auto total = spread(runs, [](const FirstOpening& f) { return f.press_to_panel(); });
            std::printf("  %s, %zu runs:\n", what, runs.size());
            std::printf("    the screen's first software picture, before the press  %.1f-%.1f ms\n",
                        screen.first, screen.second);
            std::printf(
                "    intake pressed to the panel standing: our update and draw calls over the %d frames of "
                "its "
                "slide  %.1f-%.1f ms, then the software rasteriser's first picture of it  %.1f-%.1f ms, "
                "together  %.1f-%.1f ms  budget <= 100 ms  %s\n",
                int(orvane::ItemManager::SLIDE_SECONDS * 60), own.first, own.second, raster.first,
                raster.second, total.first, total.second, total.second <= 100.0 ? "within" : "OVER");
            std::printf(
                "    (SDL's software drawing of the slide's frames, apart from our calls  %.1f-%.1f ms)\n",
                slide_sdl.first, slide_sdl.second);
        };
        print(
            "first opening, the tile pictures' warm-up thrown away (pressed the instant the screen appeared)",
            cold);
        print("first opening once the tile pictures' warm-up is done", warm);
        const auto warm_up = spread(warm, [](const FirstOpening& f) { return f.warm_up_ms; });
        std::printf("    the screen built and 1.2 s of headless play to the warm-up done  %.1f-%.1f ms\n",
                    warm_up.first, warm_up.second);
        if (frames.size() < 200) code = 1;
        game->take_down_screen();
        game.reset();
    }
    return code;
}
