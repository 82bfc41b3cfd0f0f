// The notifications of a submission in the real game: the four that a research-level raise brings stack
// beside the open quest board, none over its controls or its quest text, and each still leaves on its
// own after its four seconds.
#include <algorithm>
#include <memory>
#include <string>

#include "../shell/on_screen.h"
#include "core/globals.h"
#include "engine/platform/harness_gtest.h"
#include "game/game_app.h"
#include "game/notification.h"

namespace {

constexpr const char* PANEL = "hallway_scene/QuestPanel/";

class NotificationRoomTest : public eng::HarnessTest {
protected:
    void SetUp() override {
        boot({.scene = "game/main_menu",
              .install = [this](eng::App& app) { orvane::Game::installer(game_)(app); },
              .test_screens = false});
        ASSERT_TRUE(game_);
        orvane::Globals& g = game_->globals;
        g.set_reputation(900);
        eng::ValueMap& items = *g.item_list().map();
        items.clear();
        items.set("m4a", eng::Value::map_of({{"item_code", "m4a"}, {"amount", int64_t{1}}}));
        ASSERT_OK(h().goto_scene("main/hallway"));
        h().advance(0.5);
    }
    size_t on_screen_count() { return on_screen::notifications(h()).size(); }

    std::unique_ptr<orvane::Game> game_;  // goes before the harness the base class holds
};

TEST_F(NotificationRoomTest, ALevelRaiseStacksItsFourBesideTheOpenBoard) {
    ASSERT_OK(h().click("quest_board"));
    h().advance(0.3);
    // The correct item for the first quest takes the reputation to the next research level.
    ASSERT_OK(h().click(std::string(PANEL) + "Submit"));
    h().advance(0.3);
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Scroll/Grid/m4a"));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    ASSERT_EQ(game_->globals.research_level(), 2);

    const char* board_parts[] = {"Close", "Title", "DescScroll", "List", "Completed"};
    size_t most = 0;
    for (int step = 0; step < 30; ++step, h().advance(0.1)) {
        most = std::max(most, on_screen_count());
        for (const char* part : board_parts)
            EXPECT_TRUE(on_screen::in_sight(h(), std::string(PANEL) + part))
                << "after " << step * 0.1 << " s";
    }
    EXPECT_EQ(most, 4u);
    // With all four on screen the board's close button still takes its click.
    ASSERT_EQ(on_screen_count(), 4u);
    EXPECT_OK(h().click(std::string(PANEL) + "Close"));
    // The last came two seconds after the submission; each leaves after its own four seconds and outro.
    h().advance(orvane::Notification::LIFE - 1.0);
    EXPECT_GE(on_screen_count(), 1u);
    h().advance(1.0);
    EXPECT_EQ(on_screen_count(), 0u);
}

}  // namespace
