// The notification history panel as the player meets it in play: opened from the HUD over the real
// overlay, newest first with how long ago each came, a list that scrolls, closing, and new
// notifications joining the list while it is open.
#include <memory>
#include <string>

#include "engine/core/control.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "on_screen.h"
#include "shell/game_app.h"
#include "shell/scene_flow.h"
#include "state/globals.h"

namespace {

constexpr const char* PANEL = "/Globals/notification_history/Panel";

class HistoryPanelTest : public eng::HarnessTest {
protected:
    void SetUp() override {
        boot({.scene = "game/main_menu",
              .install = [this](eng::App& app) { orvane::Game::installer(game_)(app); },
              .test_screens = false});
        ASSERT_TRUE(game_);
        game_->globals.set_tutorial_done(true);
        ASSERT_OK(h().goto_scene("main/orvane"));
        h().advance(1.0);
    }
    orvane::SceneFlow& flow() { return *game_->scene_flow(); }
    void notify(const std::string& title, const std::string& text) { game_->globals.notify_alt(title, text); }
    std::string entry(int i, const char* part) {
        return h().text_of(std::string(PANEL) + "/Scroll/List/Entry" + std::to_string(i) + "/" + part);
    }
    size_t entries() {
        eng::Node* list = h().find(std::string(PANEL) + "/Scroll/List");
        return list ? list->children().size() : 0;
    }
    double scroll_y() { return std::get<double>(h().property(std::string(PANEL) + "/Scroll", "scroll_y")); }

    std::unique_ptr<orvane::Game> game_;  // goes before the harness the base class holds
};

TEST_F(HistoryPanelTest, OpensFromTheHudNewestFirstWithHowLongAgo) {
    notify("Quest Completed!", "Reputation gained.");
    h().advance(65);
    notify("Research Level Increased!", "You have unlocked a new category of items!");
    h().advance(130);
    notify("Power Low", "");

    ASSERT_OK(h().click("player_hud/History"));
    h().frames(1);
    ASSERT_TRUE(flow().history_open());
    ASSERT_TRUE(h().is_visible(PANEL));
    EXPECT_FALSE(h().is_visible(std::string(PANEL) + "/Empty"));
    ASSERT_EQ(entries(), 3u);
    struct Row {
        const char* title;
        const char* text;
        const char* when;
    };
    const Row rows[] = {
        {"Power Low", "", "just now"},
        {"Research Level Increased!", "You have unlocked a new category of items!", "2 min ago"},
        {"Quest Completed!", "Reputation gained.", "3 min ago"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(i, "Title"), rows[i].title) << i;
        EXPECT_EQ(entry(i, "Text"), rows[i].text) << i;
        EXPECT_EQ(entry(i, "When"), rows[i].when) << i;
    }
    // Entries stack down the list without overlapping, each tall enough for its text.
    for (int i = 1; i < 3; ++i) {
        auto* above = dynamic_cast<eng::Control*>(
            h().find(std::string(PANEL) + "/Scroll/List/Entry" + std::to_string(i - 1)));
        auto* below = dynamic_cast<eng::Control*>(
            h().find(std::string(PANEL) + "/Scroll/List/Entry" + std::to_string(i)));
        ASSERT_TRUE(above && below);
        EXPECT_LE(above->global_rect().end().y, below->global_rect().position.y) << i;
    }
}

TEST_F(HistoryPanelTest, AnEmptyRunSaysSoAndCloseLeavesThePlayOn) {
    ASSERT_OK(h().click("player_hud/History"));
    h().frames(1);
    ASSERT_TRUE(flow().history_open());
    EXPECT_TRUE(h().is_visible(std::string(PANEL) + "/Empty"));
    EXPECT_EQ(entries(), 0u);
    // While it is open the screen below takes no clicks.
    EXPECT_FAILS(h().click("player_hud/Inventory"), "");

    ASSERT_OK(h().click(std::string(PANEL) + "/Close"));
    h().frames(2);
    EXPECT_FALSE(flow().history_open());
    EXPECT_EQ(h().find(PANEL), nullptr);
    EXPECT_FALSE(h().tree().is_paused());
    // It opens again as often as asked.
    ASSERT_OK(h().click("player_hud/History"));
    h().frames(1);
    EXPECT_TRUE(flow().history_open());
}

// The HUD's History button and the history key both toggle the list. The open list's backdrop covers
// the button, so its second press lands on the backdrop; a notification over the backdrop keeps its
// own clicks.
TEST_F(HistoryPanelTest, TheHistoryButtonAndKeyToggleIt) {
    auto press_at = [&](eng::Vec2 at) {
        for (bool down : {true, false}) {
            eng::InputEvent e;
            e.type = eng::InputType::mouse_button;
            e.button = eng::MouseButton::left;
            e.pressed = down;
            e.position = at;
            h().app().inject(e);
        }
        h().frames(2);
    };
    auto* button = dynamic_cast<eng::Control*>(h().find("player_hud/History"));
    ASSERT_TRUE(button);
    const eng::Vec2 centre = button->global_rect().position + button->global_rect().size * 0.5;
    press_at(centre);
    ASSERT_TRUE(flow().history_open());
    press_at(centre);
    EXPECT_FALSE(flow().history_open()) << "the second press did not close it";
    press_at(centre);
    EXPECT_TRUE(flow().history_open()) << "the third press did not open it again";

    notify("Quest Completed!", "Reputation gained.");
    h().advance(0.6);
    eng::Node* holder = h().find(on_screen::OVERLAY_HOLDER);
    ASSERT_TRUE(holder && holder->child_count() == 1);
    auto* close = dynamic_cast<eng::Control*>(holder->child(0)->find("Panel/Close"));
    ASSERT_TRUE(close);
    press_at(close->global_rect().position + close->global_rect().size * 0.5);
    EXPECT_TRUE(flow().history_open()) << "closing a notification closed the list";

    ASSERT_OK(h().key("history"));
    h().frames(1);
    EXPECT_FALSE(flow().history_open());
    ASSERT_OK(h().key("history"));
    h().frames(1);
    EXPECT_TRUE(flow().history_open());
}

TEST_F(HistoryPanelTest, ANotificationWhileOpenJoinsTheTopAndALongListScrolls) {
    notify("First", "The oldest one.");
    ASSERT_OK(h().click("player_hud/History"));
    h().frames(1);
    ASSERT_EQ(entries(), 1u);
    for (int i = 1; i <= 14; ++i) {
        notify("Report " + std::to_string(i), "Line of text for report " + std::to_string(i) + ".");
        h().frames(1);
        ASSERT_TRUE(flow().history_open()) << i;
        ASSERT_EQ(entries(), size_t(i + 1));
        EXPECT_EQ(entry(0, "Title"), "Report " + std::to_string(i));
    }
    EXPECT_EQ(entry(14, "Title"), "First");
    // The notifications stack beside the panel, never over its list or its close button.
    EXPECT_TRUE(on_screen::clear_of_notifications(h(), PANEL));

    // More than fits: the wheel moves the list and stops at its end with the oldest in view.
    ASSERT_EQ(scroll_y(), 0);
    const std::string scroll = std::string(PANEL) + "/Scroll";
    ASSERT_OK(h().wheel(scroll + "/List/Entry0", -2));
    EXPECT_GT(scroll_y(), 0);
    for (int i = 0; i < 50; ++i) ASSERT_OK(h().wheel(scroll, -3));
    const double bottom = scroll_y();
    ASSERT_OK(h().wheel(scroll, -3));
    EXPECT_EQ(scroll_y(), bottom);
    const eng::Rect2 view = dynamic_cast<eng::Control*>(h().find(scroll))->global_rect();
    const eng::Rect2 last = dynamic_cast<eng::Control*>(h().find(scroll + "/List/Entry14"))->global_rect();
    EXPECT_GE(last.position.y, view.position.y);
    EXPECT_LE(last.end().y, view.end().y + 0.5);
}

TEST_F(HistoryPanelTest, AChangeOfScreenClosesIt) {
    notify("Quest Completed!", "Reputation gained.");
    ASSERT_OK(h().click("player_hud/History"));
    h().frames(1);
    ASSERT_TRUE(flow().history_open());
    ASSERT_TRUE(flow().change_scene("main/game_map"));
    EXPECT_FALSE(flow().history_open());
    ASSERT_OK(h().advance_until([&] { return !flow().changing(); }, 5.0));
    EXPECT_EQ(h().find(PANEL), nullptr);
}

}  // namespace
