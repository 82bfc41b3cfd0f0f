// The machine screen under load: a run under way with the inventory panel open over a ledger of every
// catalogue item (202 tiles). Prints the median and the worst CPU time per frame of our update (one
// headless frame) and our draw (the traversal and every node's draw calls into a context that only
// counts them), the same from pressing the intake to the panel standing open over every tile the first
// time, and apart from that the software rasteriser's first picture of the open panel (each tile
// picture rasterised once). Budgets: 1 ms median per frame, 100 ms for the panel.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/core/draw_context.h"
#include "engine/platform/canvas.h"
#include "engine/platform/harness.h"
#include "game/game_app.h"
#include "game/item_base.h"
#include "game/item_manager.h"
#include "game/orvane.h"
#include "game/orvane_install.h"
#include "game/player_hud.h"

namespace {

using Clock = std::chrono::steady_clock;

class CountingContext : public eng::DrawContext {
public:
    void draw_texture(const eng::Texture&, const eng::Rect2&, const eng::Rect2&, const eng::Transform2D&,
                      const eng::Color&, bool) override {
        ++calls;
    }
    void draw_rect(const eng::Rect2&, const eng::Transform2D&, const eng::Color&, bool, double) override {
        ++calls;
    }
    void draw_geometry(const eng::Texture*, std::span<const eng::Vertex>, std::span<const int>,
                       const eng::Transform2D&, const eng::Color&) override {
        ++calls;
    }
    void push_clip_rect(const eng::Rect2&) override {}
    void pop_clip_rect() override {}
    long calls = 0;
};

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool ok(const eng::Check& c, const char* what) {
    if (!c) std::fprintf(stderr, "machine_frame: %s: %s\n", what, c.message.c_str());
    return bool(c);
}

}  // namespace

int main() {
    std::unique_ptr<orvane::Game> game;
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
    int code = 0;
    {
        eng::Harness h(o);
        if (!h.started() || !game) {
            std::fprintf(stderr, "machine_frame: the game did not start: %s\n", h.start_error().c_str());
            return 1;
        }
        h.advance(1.2);
        auto* items = orvane::player_hud_of(h.find("player_hud"))->item_manager();
        const size_t tiles = items->tiles().size();

        // Pressing the intake: the panel slides in, drawn every frame of the slide. Our own work is timed
        // with draw calls into a counting context; the software rasteriser's first draw of the standing
        // panel (every tile picture rasterised once) is timed on its own.
        CountingContext slide_context;
        const auto press = Clock::now();
        if (!ok(h.click("Doors/IntakePlatform"), "press the intake")) return 1;
        eng::draw_tree(h.tree().root(), slide_context);
        while (items->slide && items->slide->is_running()) {
            h.app().step_frame();
            eng::draw_tree(h.tree().root(), slide_context);
        }
        const double panel_ms = ms_since(press);
        const auto raster = Clock::now();
        h.app().capture_canvas();
        const double raster_ms = ms_since(raster);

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

        CountingContext context;
        std::vector<double> frames;
        for (int i = 0; i < 240 && m.is_refining; ++i) {  // four seconds of the five-second run
            const auto t = Clock::now();
            h.app().step_frame();
            eng::draw_tree(h.tree().root(), context);
            frames.push_back(ms_since(t));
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
        std::printf("  draw calls per frame  %.0f\n",
                    frames.empty() ? 0.0 : double(context.calls) / frames.size());
        std::printf(
            "  intake pressed to the panel standing, first time, our update and draw calls over the %d "
            "frames "
            "of its slide  %.1f ms  budget <= 100 ms  %s\n",
            int(orvane::ItemManager::SLIDE_SECONDS * 60), panel_ms, panel_ms <= 100.0 ? "within" : "OVER");
        std::printf(
            "  then the software rasteriser's first picture of it (each tile picture rasterised once)  %.1f "
            "ms\n",
            raster_ms);
        if (frames.size() < 200) code = 1;
        game->take_down_screen();
        game.reset();
    }
    return code;
}
