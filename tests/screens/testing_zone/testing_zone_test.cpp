// The testing zone as a player uses it: the unfinished-area notice on arrival, putting an item on the
// platform, the question, the scripted and the fallback reactions, declining, and that the item is
// never used up.
#include <functional>
#include <memory>
#include <string>

#include "../../shell/on_screen.h"
#include "shell/dialogue/cutscene_manager.h"
#include "state/globals.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/texture_button.h"
#include "shell/game_app.h"
#include "screens/testing_zone/testing_zone.h"

namespace {

using orvane::TestingZone;

class TestingZoneTest : public eng::HarnessTest {
protected:
    // Opens the zone with this inventory, then lets the unfinished-area notice play out.
    void open(std::initializer_list<std::pair<const char*, int64_t>> ledger = {{"m3f", 1}},
              bool let_notice_play = true) {
        boot({.scene = "game/main_menu",
              .install = [this](eng::App& app) { orvane::Game::installer(game_)(app); },
              .test_screens = false});
        ASSERT_TRUE(game_);
        eng::ValueMap& m = *game_->globals.item_list().map();
        m.clear();
        for (const auto& [code, amount] : ledger)
            m.set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
        ASSERT_OK(h().goto_scene(std::string(TestingZone::PATH)));
        h().frames(2);
        ASSERT_TRUE(zone());
        if (!let_notice_play) return;
        h().advance(1.1);
        ASSERT_TRUE(dialogue().is_showing());
        EXPECT_EQ(dialogue().active_arc(), "wip");
        finish_dialogue();
        EXPECT_FALSE(zone()->in_experiment());
    }
    TestingZone* zone() { return dynamic_cast<TestingZone*>(h().scene()->controller()); }
    orvane::CutsceneManager& dialogue() { return game_->context().cutscene_manager; }
    int64_t held(const char* code) {
        const eng::Value* e = game_->globals.item_list().map()->find(code);
        return e ? e->get("amount").as_int() : 0;
    }
    bool struggling() {
        auto* girl = dynamic_cast<eng::TextureButton*>(h().find("Buttons/Girl"));
        return girl && girl->effects().wobble;
    }
    // Presses on through the dialogue showing until it has gone; the lines it showed.
    std::vector<std::string> finish_dialogue() {
        std::vector<std::string> lines;
        h().advance(0.6);  // the box comes on screen
        for (int i = 0; i < 40 && dialogue().is_showing(); ++i) {
            EXPECT_OK(h().advance_until([&] { return !dialogue().dialogue_box().is_typing(); }, 10));
            lines.push_back(h().text_of("/CutsceneManager/dialogue_box/UI/Content"));
            EXPECT_OK(h().click("/CutsceneManager/dialogue_box/UI/next"));
        }
        h().advance(0.6);
        EXPECT_FALSE(dialogue().is_showing());
        return lines;
    }
    // Puts an item on the platform through the inventory panel.
    void pick(const std::string& code) {
        ASSERT_OK(h().click("Buttons/Platform"));
        h().advance(0.3);
        ASSERT_OK(h().click("player_hud/item_manager/Panel/Scroll/Grid/" + code));
        ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
        h().advance(0.3);
    }

private:
    std::unique_ptr<orvane::Game> game_;  // goes before the harness the base class holds
};

TEST_F(TestingZoneTest, TheStarterMakesTheSubjectStruggleAndStaysInTheInventory) {
    open();
    pick("m3f");
    ASSERT_TRUE(zone()->active_item());
    EXPECT_EQ(zone()->active_item_id(), "m3f");
    EXPECT_FALSE(h().is_enabled("Buttons/Platform"));
    EXPECT_FALSE(h().is_enabled("Buttons/Girl"));
    EXPECT_EQ(h().text_of("action_box/Panel/Message"), "[center]Start experiment?[/center]");

    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_EQ(dialogue().active_arc(), "m3f");
    EXPECT_TRUE(struggling());
    h().advance(0.6);
    // While the reaction plays, the platform takes no press.
    EXPECT_FAILS(h().click("Buttons/Platform"), "disabled");
    const std::vector<std::string> lines = finish_dialogue();
    EXPECT_EQ(lines.size(), 4u);

    EXPECT_FALSE(zone()->active_item());
    EXPECT_FALSE(h().find("Buttons/Platform/item_spawnpoint/active_item"));
    EXPECT_FALSE(struggling());
    EXPECT_TRUE(h().is_enabled("Buttons/Platform"));
    EXPECT_TRUE(h().is_enabled("Buttons/Girl"));
    EXPECT_EQ(held("m3f"), 1);
}

TEST_F(TestingZoneTest, AnyOtherItemGetsTheUnfinishedNoticeAndIsKept) {
    open({{"m3f", 1}, {"m1a", 2}});
    pick("m1a");
    EXPECT_EQ(zone()->active_item_id(), "m1a");
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_EQ(dialogue().active_arc(), "wip");
    EXPECT_FALSE(struggling());
    const std::vector<std::string> lines = finish_dialogue();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("The testing zone is currently a work in progress."), std::string::npos);
    EXPECT_FALSE(zone()->active_item());
    EXPECT_FALSE(zone()->in_experiment());
    EXPECT_EQ(held("m1a"), 2);
}

// The scripted reaction and the fallback one: the item on the platform stays in sight of the box.
class ReactionTest : public TestingZoneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReactionTest, TheItemStaysInSightWhileItsReactionPlays) {
    open({{"m3f", 1}, {"m1a", 1}});
    pick(GetParam());
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    h().advance(0.6);  // the box has come in
    ASSERT_TRUE(dialogue().is_showing());
    ASSERT_TRUE(on_screen::dialogue_box(h()));
    EXPECT_TRUE(h().is_visible("Buttons/Platform/item_spawnpoint/active_item"));
    EXPECT_TRUE(on_screen::in_sight(h(), "Buttons/Platform/item_spawnpoint/active_item"));
    EXPECT_TRUE(on_screen::in_sight(h(), "Buttons/Platform"));
    finish_dialogue();
}

INSTANTIATE_TEST_SUITE_P(Items, ReactionTest, ::testing::Values("m3f", "m1a"));

TEST_F(TestingZoneTest, NoTakesThePictureOffAtOnceAndFreesTheButtons) {
    open();
    pick("m3f");
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    EXPECT_FALSE(zone()->active_item());
    EXPECT_FALSE(zone()->in_experiment());
    EXPECT_FALSE(dialogue().is_showing());
    EXPECT_TRUE(h().is_enabled("Buttons/Platform"));
    // The screen is idle again (once the panel has slid away): the platform opens the inventory.
    h().advance(0.3);
    ASSERT_OK(h().click("Buttons/Platform"));
    h().advance(0.3);
    EXPECT_TRUE(h().is_visible("player_hud/item_manager/Panel/Select"));
}

TEST_F(TestingZoneTest, ANoticeThatCutsInOnAReactionStillEndsTheExperimentCleanly) {
    open({{"m3f", 1}}, false);
    pick("m3f");  // before the unfinished-area notice is due
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_EQ(dialogue().active_arc(), "m3f");
    h().advance(0.8);
    EXPECT_EQ(dialogue().active_arc(), "wip");  // the notice took the box over
    EXPECT_TRUE(zone()->in_experiment());
    finish_dialogue();
    EXPECT_FALSE(zone()->in_experiment());
    EXPECT_FALSE(zone()->active_item());
    EXPECT_FALSE(struggling());
    EXPECT_TRUE(h().is_enabled("Buttons/Platform"));
    EXPECT_EQ(held("m3f"), 1);
}

TEST_F(TestingZoneTest, ClosingTheInventoryWithoutAPickLeavesTheZoneIdle) {
    open();
    ASSERT_OK(h().click("Buttons/Platform"));
    h().advance(0.3);
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.3);
    EXPECT_FALSE(zone()->in_experiment());
    EXPECT_FALSE(zone()->active_item());
    EXPECT_TRUE(h().is_enabled("Buttons/Platform"));
    // The subject is only looked at.
    ASSERT_OK(h().click("Buttons/Girl"));
    EXPECT_FALSE(zone()->in_experiment());
    EXPECT_FALSE(dialogue().is_showing());
}

}  // namespace
