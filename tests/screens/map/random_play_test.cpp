// Clicking the map, its prompt, the HUD, the inventory panel and the pause menu at random for many
// simulated minutes with a fixed seed: nothing the player holds changes by browsing and travelling,
// the game is paused exactly while a pause menu or a question is open, and nothing is logged as an
// error.
#include <random>

#include "../hud/hud_fixture.h"
#include "screens/map/game_map.h"

namespace orvane::testing {
namespace {

class RandomPlayTest : public GameTest {};

TEST_F(RandomPlayTest, BrowsingAndTravellingKeepTheLedgerAndThePauseConsistent) {
    boot(
        "main/game_map",
        [](TestGame& g) {
            g.globals->set_research_level(4);  // every category held: no grant changes the ledger
            eng::ValueMap& m = *g.globals->item_list().map();
            for (const char* code : {"b1a", "r1a", "c1a", "m6a"}) add_item(m, code, 2);
        },
        [](eng::App& app, TestGame&) {
            app.tree().register_scene("main/game_map", std::string(GameMap::LAYOUT));
        });
    const std::vector<std::string> ledger_before = ledger();

    const std::vector<std::string> map_parts = {"camera/buttons/orvane",
                                                "camera/buttons/hallway",
                                                "camera/buttons/keltra_291",
                                                "camera/buttons/keltra_038",
                                                "camera/buttons/testing_zone",
                                                "action_box/Panel/Confirm",
                                                "action_box/Panel/Decline",
                                                "HUD/player_hud/Inventory",
                                                "HUD/player_hud/Pause",
                                                "HUD/player_hud/Pausemenu/Panel/Resume",
                                                "HUD/player_hud/item_manager/Panel/Close",
                                                "HUD/player_hud/item_manager/Panel/Select"};
    const std::vector<std::string> screen_parts = {"player_hud/Map",
                                                   "player_hud/Inventory",
                                                   "player_hud/Pause",
                                                   "player_hud/Pausemenu/Panel/Resume",
                                                   "player_hud/item_manager/Panel/Close",
                                                   "Beneath"};
    std::mt19937 rng(20261230);
    int clicks = 0;
    for (int step = 0; step < 1500; ++step) {
        const bool on_map = h().tree().current_scene_path() == "main/game_map";
        const auto& parts = on_map ? map_parts : screen_parts;
        const std::string& part = parts[rng() % parts.size()];
        if (h().click(part)) ++clicks;
        h().advance(0.05 + 0.05 * double(rng() % 10));
        SCOPED_TRACE("step " + std::to_string(step) + " after " + part);

        ASSERT_EQ(ledger(), ledger_before);
        const bool now_on_map = h().tree().current_scene_path() == "main/game_map";
        PlayerHud* p = hud(now_on_map ? "HUD/player_hud" : "player_hud");
        ASSERT_TRUE(p);
        bool question_open = false;
        if (now_on_map) {
            question_open = h().is_visible("action_box/Panel");
            // The HUD hides exactly while the question is open.
            ASSERT_EQ(h().is_visible("HUD"), !question_open);
        }
        ASSERT_EQ(h().tree().is_paused(), p->pausemenu_open() || question_open);
        ASSERT_GE(p->power, 0);
        ASSERT_LE(p->power, double(p->max_power));
    }
    EXPECT_GT(clicks, 300);                             // the walk really played
    EXPECT_GT(game().shell->scene_changes.size(), 4u);  // and travelled back and forth
}

}  // namespace
}  // namespace orvane::testing
