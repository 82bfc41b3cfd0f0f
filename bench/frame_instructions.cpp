// Our own work per headless frame, counted in instructions: the machine screen at rest, and the
// machine screen with the inventory panel open over a ledger of every catalogue item (202 tiles) and
// over half of them, the pointer resting on the screen each time. A headless frame is what the game
// does between two pictures: events, frame hooks, the tree's step and the pointer's hover.
//
// Run under callgrind (scripts/bench does) with collection off at start: each case collects over N
// frames and over M frames and dumps each count apart, so a frame's cost is (count N - count M) / (N - M),
// free of the start-up and of whatever a single frame costs once. Without valgrind the collection
// requests do nothing and the program prints the wall time per frame of the same cases.
//
//   frame_instructions [N M]    (default 120 60)
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/testing/harness.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/orvane_install.h"
#include "shell/game_app.h"
#include "shell/parts/item_base.h"
#include "state/globals.h"

namespace {

using Clock = std::chrono::steady_clock;

// The machine screen with the tutorial behind, power to spare and `every`-th item of the catalogue in
// the ledger (1: all 202 of them).
eng::Harness::Options machine_options(std::unique_ptr<orvane::Game>& game, int every) {
    eng::Harness::Options o;
    o.scene = orvane::ORVANE_SCREEN;
    o.test_screens = false;
    o.install = [&game, every](eng::App& app) {
        orvane::Game::installer(game)(app);
        if (!game) return;
        game->globals.set_tutorial_done(true);
        game->globals.set_power(int64_t(1000));
        eng::Value list = game->globals.item_list();
        list.map()->clear();
        int n = 0;
        for (const auto& item : game->item_data.arr())
            if (!item.code.empty() && n++ % every == 0)
                list.map()->set(item.code, eng::Value::map_of({{"item_code", item.code}, {"amount", 2}}));
    };
    return o;
}

// Steps `frames` headless frames with collection on and dumps the count under `name`; returns the
// wall time per frame in microseconds.
double measure(eng::Harness& h, const std::string& name, int frames) {
    const auto t = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < frames; ++i) h.app().step_frame();
    CALLGRIND_TOGGLE_COLLECT;
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t).count() / frames;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    return us;
}

// One case: N frames then M frames of the same steady state.
bool run_case(const std::string& name, int every, bool panel, int n, int m) {
    std::unique_ptr<orvane::Game> game;
    {
        eng::Harness h(machine_options(game, every));
        if (!h.started() || !game) {
            std::fprintf(stderr, "frame_instructions: the game did not start: %s\n", h.start_error().c_str());
            return false;
        }
        h.advance(1.2);
        std::string rest = "Doors/IntakePlatform";
        size_t tiles = 0;
        if (panel) {
            if (!h.click("Doors/IntakePlatform")) {
                std::fprintf(stderr, "frame_instructions: the intake did not open the panel\n");
                return false;
            }
            h.advance(1.0);
            auto* items = orvane::player_hud_of(h.find("player_hud"))->item_manager();
            tiles = items->tiles().size();
            if (tiles)
                rest = "player_hud/item_manager/Panel/Scroll/Grid/" + items->tiles().front()->root()->name();
        }
        if (!h.hover(rest))
            std::fprintf(stderr, "frame_instructions: could not rest the pointer on %s\n", rest.c_str());
        h.advance(0.5);
        const double us_n = measure(h, name + "/" + std::to_string(n), n);
        const double us_m = measure(h, name + "/" + std::to_string(m), m);
        std::printf(
            "%s: %zu tiles, pointer resting on %s, wall time per headless frame  %.1f us (N)  %.1f us (M)\n",
            name.c_str(), tiles, rest.c_str(), us_n, us_m);
        game->take_down_screen();
        game.reset();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    eng::set_log_print_level(eng::LogLevel::error);
    const int n = argc > 2 ? std::atoi(argv[1]) : 120;
    const int m = argc > 2 ? std::atoi(argv[2]) : 60;
    if (n <= m || m <= 0) {
        std::fprintf(stderr, "frame_instructions: N must be larger than M, both positive\n");
        return 2;
    }
    bool ok = run_case("machine_at_rest", 1, false, n, m);
    ok = run_case("panel_202", 1, true, n, m) && ok;
    ok = run_case("panel_101", 2, true, n, m) && ok;
    return ok ? 0 : 1;
}
