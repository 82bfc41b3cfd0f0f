// Pictures of the HUD and the inventory panel for a person to look at; not run by CTest (DISABLED_).
// Run: ORVANE_SHOTS=DIR hud_tests --gtest_also_run_disabled_tests --gtest_filter='*Look*'
#include <cstdlib>

#include "hud_fixture.h"

namespace orvane::testing {
namespace {

class HudLook : public GameTest {
protected:
    void shot(const std::string& name) {
        const char* dir = std::getenv("ORVANE_SHOTS");
        ASSERT_OK(h().screenshot(std::filesystem::path(dir ? dir : "/tmp") / (name + ".png")));
    }
};

TEST_F(HudLook, DISABLED_HudPanelAndPauseMenu) {
    boot("main/research_team", [](TestGame& g) {
        g.globals->set_reputation(120);
        eng::ValueMap& m = *g.globals->item_list().map();
        for (const ItemRecord& r : g.item_data->arr())
            if (!r.code.empty()) add_item(m, r.code, int64_t(r.code[1] - '0'));
    });
    h().advance(1.0);
    shot("hud");
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.5);
    ItemManager* im = items();
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Scroll/Grid/" + im->tiles()[7]->root()->name()));
    h().advance(0.2);
    shot("inventory_panel");
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.5);
    ASSERT_OK(h().click("player_hud/Pause"));
    h().advance(0.6);
    shot("pause_menu");
}

}  // namespace
}  // namespace orvane::testing
