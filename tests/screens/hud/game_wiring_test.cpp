// The HUD in the real game object: its services are the game's, and the unfinished-area notice plays
// through the shared dialogue box.
#include <filesystem>

#include "shell/dialogue/cutscene_manager.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "shell/game_app.h"
#include "screens/map/game_map.h"
#include "hud_fixture.h"

namespace orvane::testing {
namespace {

// Boots the real Game inside a harness, with one gameplay path switched to the plain test screen,
// and checks that screens, HUD and dialogue box share the game's own services. SetUp starts at the
// main menu; each test then moves to the screen it needs, or reads the layouts straight from the
// tree. Tests read game_ for the record and harness_ for what is on screen, so both must be filled
// before a test body runs. TearDown drops the game before the harness.
class GameWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Harness::Options options;
        options.install = [this](eng::App& app) {
            Game::installer(game_)(app);
            app.tree().register_scene("main/testing_zone", TEST_SCREEN);
        };
        options.test_screens = false;
        options.scene = "game/main_menu";
        harness_ = std::make_unique<eng::Harness>(std::move(options));
        ASSERT_TRUE(harness_->started()) << harness_->start_error();
    }
    void TearDown() override {
        // Read before the resets, since the list of logged errors goes with the harness.
        for (const auto& e : harness_->unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
        game_.reset();  // the game takes its screen and services down while the tree lives
        harness_.reset();
    }
    std::unique_ptr<Game> game_;
    std::unique_ptr<eng::Harness> harness_;
};

TEST_F(GameWiringTest, UnfinishedAreaNoticePlaysInTheDialogueBox) {
    ASSERT_OK(harness_->goto_scene("main/testing_zone"));
    // The game's one dialogue service, the one every screen's context names.
    const CutsceneManager& manager = game_->context().cutscene_manager;
    // 0.9 s is just short of the one-second delay, and 0.2 s more makes 1.1 s, just past it.
    harness_->advance(0.9);
    EXPECT_FALSE(manager.is_showing());
    harness_->advance(0.2);
    ASSERT_TRUE(manager.is_showing());
    EXPECT_EQ(manager.active_arc(), "wip");
    EXPECT_EQ(manager.active_story_key(), "wip1");
}

TEST_F(GameWiringTest, TheMapIsRegisteredAndReachesTheGamesRecord) {
    game_->globals.set_reputation(77);
    ASSERT_OK(harness_->goto_scene("main/game_map"));
    auto* map = dynamic_cast<GameMap*>(harness_->scene()->controller());
    ASSERT_TRUE(map);
    EXPECT_EQ(harness_->text_of("HUD/player_hud/Reputation"), "[center]77");
    // Compares the container itself, not its contents: an equal copy would fail, because changes
    // made through the HUD would miss the record.
    EXPECT_TRUE(map->hud()->item_manager()->item_list.same_container(game_->globals.item_list()));
}

TEST_F(GameWiringTest, NotificationsLeaveTheHudsButtonsFreeToPress) {
    ASSERT_OK(harness_->goto_scene("main/hallway"));
    harness_->advance(0.5);
    game_->globals.notify_alt("Wrong Item Submitted!", "Item destroyed.");
    game_->globals.notify_alt("Quest Completed!", "Reputation gained.");
    harness_->advance(0.5);  // both panels are in
    // Hovering shows that a button can be reached without pressing it; a press on Map or Pause
    // would change the state for the next button.
    for (const char* button : {"player_hud/Map", "player_hud/Inventory", "player_hud/Pause"})
        EXPECT_OK(harness_->hover(button)) << button;
}

TEST_F(GameWiringTest, YesOnTheMapTravelsToTheMachineThroughTheOverlay) {
    ASSERT_OK(harness_->goto_scene("main/game_map"));
    harness_->advance(1.2);
    ASSERT_OK(harness_->click("camera/buttons/orvane"));
    ASSERT_OK(harness_->click("action_box/Panel/Confirm"));
    ASSERT_OK(
        harness_->advance_until([&] { return harness_->tree().current_scene_path() == "main/orvane"; }, 5.0));
}

TEST_F(GameWiringTest, EveryLayoutOfTheGameLoadsWithoutAnError) {
    eng::Layouts& layouts = harness_->tree().layouts();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(layouts.root_dir() / "layouts")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string file = "layouts/" + entry.path().filename().string();
        EXPECT_EQ(layouts.validate(file), std::vector<std::string>{}) << file;
    }
    // With no .json files found the loop would pass without checking anything, so at least 11 are
    // required.
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace orvane::testing
