// The shared dialogue box in the real game, driven through the headless harness the way a player
// drives it: one key press or one click is one step.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "shell/dialogue/cutscene_manager.h"
#include "engine/testing/harness_gtest.h"
#include "engine/data/serialize.h"
#include "shell/game_app.h"

namespace {

constexpr const char* THREE_LINES =
    R"({"talk": {"start": {"content": ["First line here.", "Second line here.",
    "Third line here."]}}})";

class DialogueInput : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Harness::Options options;
        options.install = [this](eng::App& app) { orvane::Game::installer(game_)(app); };
        options.test_screens = false;
        options.scene = "game/main_menu";
        harness_ = std::make_unique<eng::Harness>(std::move(options));
        ASSERT_TRUE(harness_->started()) << harness_->start_error();
        std::string error;
        const std::optional<eng::Value> s = eng::from_json(THREE_LINES, &error);
        ASSERT_TRUE(s) << error;
        manager().start_dialogue(*s, "talk", "start");
        h().advance(0.5);  // the box comes on screen
    }
    void TearDown() override {
        for (const auto& e : harness_->unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
        game_.reset();
        harness_.reset();
    }
    eng::Harness& h() { return *harness_; }
    orvane::CutsceneManager& manager() { return game_->context().cutscene_manager; }
    orvane::DialogueBox& box() { return manager().dialogue_box(); }
    void type_out() {
        ASSERT_OK(h().advance_until([&] { return !box().is_typing(); }, 3.0));
    }
    void click_next() { ASSERT_OK(h().click(box().next_button()->path())); }

    // The left button pressed on the next button, held for some frames, then released there, as a
    // player's click arrives.
    void held_click_next() {
        eng::Vec2 at;
        ASSERT_OK(h().player().aim(box().next_button()->path(), std::nullopt, true, at));
        eng::InputEvent e;
        e.type = eng::InputType::mouse_button;
        e.button = eng::MouseButton::left;
        e.position = at;
        e.pressed = true;
        h().app().inject(e);
        h().frames(6);
        e.pressed = false;
        h().app().inject(e);
        h().frames(1);
    }
    // One player action: an input action's key pressed once, or one click on the next button.
    void act(const std::string& how) {
        if (how == "next button") return click_next();
        if (how == "held click") return held_click_next();
        ASSERT_OK(h().key(how));
    }

    std::unique_ptr<orvane::Game> game_;  // goes before the harness
    std::unique_ptr<eng::Harness> harness_;
};

TEST_F(DialogueInput, OneActionOnATypedLineStepsToTheNextLineOnce) {
    for (const char* how : {"accept", "right", "next button", "held click"}) {
        SCOPED_TRACE(how);
        manager().start_dialogue(box().story(), "talk", "start");
        h().advance(0.5);
        type_out();
        act(how);
        EXPECT_EQ(box().content_idx(), 1);
        EXPECT_TRUE(box().is_typing());  // the new line types from its start
        h().frames(30);
        EXPECT_EQ(box().content_idx(), 1);  // and no second step follows by itself
    }
}

TEST_F(DialogueInput, OneActionWhileTypingCompletesTheLineAndStaysOnIt) {
    for (const char* how : {"accept", "next button", "held click"}) {
        SCOPED_TRACE(how);
        manager().start_dialogue(box().story(), "talk", "start");
        h().advance(0.3);
        ASSERT_TRUE(box().is_typing());
        act(how);
        EXPECT_FALSE(box().is_typing());
        EXPECT_EQ(box().content_idx(), 0);
        EXPECT_EQ(box().typed_characters(), orvane::DialogueBox::get_length("First line here."));
        act(how);  // the next one moves on
        EXPECT_EQ(box().content_idx(), 1);
    }
}

TEST_F(DialogueInput, LeftStepsBackOneLine) {
    type_out();
    ASSERT_OK(h().key("accept"));
    ASSERT_EQ(box().content_idx(), 1);
    type_out();
    ASSERT_OK(h().key("left"));
    EXPECT_EQ(box().content_idx(), 0);
}

}  // namespace
