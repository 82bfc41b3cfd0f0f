// The confirmation box and notifications, acted on as a player would.
#include "engine/ui/texture_button.h"
#include "shell/prompts/action_box.h"
#include "shell/prompts/notification.h"
#include "shell_fixture.h"

using shell_test::ShellTest;

namespace {

class PromptTest : public ShellTest {
protected:
    orvane::ActionBox& box() { return *orvane::ActionBox::of(h().find("action_box")); }
    void SetUp() override {
        start();
        box().done.connect(tree().root(), [this](const eng::Value& code, bool yes) {
            answers.emplace_back(code.as_text(), yes);
        });
    }
    std::vector<std::pair<std::string, bool>> answers;
};

TEST_F(PromptTest, OpeningPausesAndAnsweringResumes) {
    box().show_action(eng::Value("experiment"), "Start experiment?");
    h().frames(1);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_EQ(h().text_of("action_box/Panel/Message"), "[center]Start experiment?[/center]");
    EXPECT_EQ(h().text_of("action_box/Panel/Confirm/Label"), "YES");
    EXPECT_EQ(h().text_of("action_box/Panel/Decline/Label"), "NO");
    EXPECT_FALSE(h().is_visible("action_box/Panel/Decline2"));
    // Nothing under the box takes a click while it is open.
    EXPECT_FAILS(h().click("Menu/Gallery"), "");
    EXPECT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_FALSE(tree().is_paused());
    EXPECT_FALSE(h().is_visible("action_box"));
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"experiment", true}}));
}

TEST_F(PromptTest, AnEarlierPauseIsLeftAlone) {
    tree().set_paused(true);
    box().show_action(eng::Value("task"), "Sure?");
    EXPECT_TRUE(box().pause_override());
    EXPECT_OK(h().click("action_box/Panel/Decline"));
    EXPECT_TRUE(tree().is_paused());
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"task", false}}));
}

TEST_F(PromptTest, ASecondQuestionKeepsThePauseOfTheFirstOpening) {
    box().show_action(eng::Value("a"), "First?");
    box().show_action(eng::Value("b"), "Second?");
    EXPECT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"b", true}}));
}

TEST_F(PromptTest, TheNoticeFlagShowsOneButtonThatAnswersNo) {
    box().show_action(eng::Value("task"), "There are no posted tasks currently.", true, "", "OKAY");
    h().frames(1);
    EXPECT_FALSE(h().is_visible("action_box/Panel/Confirm"));
    EXPECT_FALSE(h().is_visible("action_box/Panel/Decline"));
    EXPECT_EQ(h().text_of("action_box/Panel/Decline2/Label"), "OKAY");
    EXPECT_OK(h().click("action_box/Panel/Decline2"));
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"task", false}}));
}

TEST_F(PromptTest, ADoublePressIsAnsweredOnce) {
    box().show_action(eng::Value("item"), "Submit?");
    auto* confirm = dynamic_cast<eng::TextureButton*>(h().find("action_box/Panel/Confirm"));
    ASSERT_NE(confirm, nullptr);
    confirm->pressed.emit();
    confirm->pressed.emit();  // the second press of the same frame, before the box is drawn again
    EXPECT_TRUE(confirm->disabled());
    EXPECT_EQ(answers.size(), 1u);
    // Disabled buttons stay so until the next question enables them.
    box().show_action(eng::Value("item"), "Again?");
    EXPECT_FALSE(confirm->disabled());
}

using NotificationTest = ShellTest;

int panels_in(eng::Node* holder) {
    int n = 0;
    for (const auto& c : holder->children())
        if (!c->is_queued_for_deletion()) ++n;
    return n;
}

TEST_F(NotificationTest, TwoRaisedASecondApartEachLiveTheirOwnFourSeconds) {
    start();
    eng::Node* holder = flow().notif_holder();
    game().globals.notify_alt("Quest Completed!", "Reputation gained.");
    h().advance(1.0);
    game().globals.notify_alt("Item refined!", "Brass Cog acquired.");
    h().frames(1);
    ASSERT_EQ(panels_in(holder), 2);
    EXPECT_EQ(h().text_of("/Globals/notif_holder/notification/Panel/Title"), "Quest Completed!");
    // About 0.35 s of "intro", 4 s on screen and 0.3 s of "outro" each.
    h().advance(3.5);
    EXPECT_EQ(panels_in(holder), 2);
    h().advance(0.4);
    EXPECT_EQ(panels_in(holder), 1);
    h().advance(1.0);
    EXPECT_EQ(panels_in(holder), 0);
}

TEST_F(NotificationTest, ClosingEarlyRemovesThePanelAfterItsOutro) {
    start();
    eng::Node* panel = flow().notify_alt("Wrong Item!", "Item disposed.");
    ASSERT_NE(panel, nullptr);
    const auto alive = panel->lifetime();
    h().advance(0.5);
    EXPECT_OK(h().click("/Globals/notif_holder/notification/Panel/Close"));
    h().advance(0.4);
    EXPECT_TRUE(alive.expired());
    h().advance(5.0);  // the timer it had has no further effect
    EXPECT_EQ(panels_in(flow().notif_holder()), 0);
}

TEST_F(NotificationTest, AScreensOwnHolderTakesItsNotificationsAndTheOverlaysSurviveAChange) {
    start();
    // The main menu has no holder: the overlay's takes the panel, and it outlives the menu.
    game().globals.notify_alt("Save Failed!", "Nothing was lost.");
    ASSERT_TRUE(game().globals.change_scene("main/game_map"));
    ASSERT_TRUE(reach("main/game_map"));
    EXPECT_EQ(panels_in(flow().notif_holder()), 1);
    // The stand-in screen has one of its own.
    game().globals.notify_alt("New Item!", "You have received a new item in your Inventory.");
    h().frames(1);
    EXPECT_EQ(panels_in(h().find("notif_holder")), 1);
    EXPECT_EQ(panels_in(flow().notif_holder()), 1);
}

TEST_F(NotificationTest, AFailedSaveTellsThePlayer) {
    start();
    // A folder where the save file should be: the write fails and the old state stays.
    std::filesystem::create_directories(game().save.get_save_path());
    h().expect_log_error("could not write");
    EXPECT_FALSE(game().save.update_save());
    h().frames(1);
    EXPECT_EQ(h().text_of("/Globals/notif_holder/notification/Panel/Title"),
              game().texts.get("save_failed.title"));
}

}  // namespace
