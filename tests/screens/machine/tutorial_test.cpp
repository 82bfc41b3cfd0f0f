// The tutorial on the machine screen: its course, the machine's three calls, skip and the done flag.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "../../shell/on_screen.h"
#include "machine_fixture.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/prompts/notification_holder.h"

namespace machine_test {
namespace {

class TutorialTest : public MachineTest {
protected:
    orvane::TutorialScene& tut() { return *machine().tutorial(); }
    std::string last_key() { return dialogues().empty() ? "" : dialogues().back().key; }
    bool arrow_shown() { return h().is_visible("tutorial_scene/Arrow"); }
    std::string arrow_anim() {
        auto* a = machine().get<eng::AnimationPlayer>("tutorial_scene/Arrow/Anim");
        return a && a->is_playing() ? a->current_animation() : "";
    }
};

TEST_F(TutorialTest, FollowedInOrderFromFirstStepToDone) {
    open(false, with_items({{"m3f", 1}, {"m1a", 2}}));
    h().advance(0.9);
    EXPECT_TRUE(dialogues().empty());
    h().advance(0.2);
    ASSERT_EQ(last_key(), "t1");
    EXPECT_EQ(dialogues().back().arc, "tuto");
    EXPECT_FALSE(arrow_shown());
    finish_dialogue();
    EXPECT_EQ(last_key(), "t2");
    EXPECT_TRUE(arrow_shown());
    EXPECT_EQ(arrow_anim(), "t2");
    finish_dialogue();
    EXPECT_FALSE(h().is_visible("tutorial_scene"));

    // Nothing moves it on until an item is placed; the power slot does not count.
    h().advance(1.0);
    ASSERT_OK(h().click(ADD_POWER));
    h().advance(0.8);
    ASSERT_OK(h().click(tile("m1a")));
    ASSERT_OK(h().click(SELECT));
    h().advance(3.0);
    EXPECT_EQ(last_key(), "t2");
    ASSERT_TRUE(place("m3f"));
    EXPECT_EQ(last_key(), "t3");
    finish_dialogue();
    EXPECT_EQ(last_key(), "t4");
    EXPECT_FALSE(arrow_shown());
    finish_dialogue();
    EXPECT_EQ(last_key(), "t5");
    finish_dialogue();
    EXPECT_FALSE(h().is_visible("tutorial_scene"));

    // A run: one second after it ends, t6; the platforms wait for that second too.
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(5.1);
    ASSERT_TRUE(machine().output.has_value());
    EXPECT_FALSE(h().is_enabled(OUTPUT));
    EXPECT_EQ(last_key(), "t5");
    h().advance(1.0);
    EXPECT_EQ(last_key(), "t6");
    EXPECT_TRUE(h().is_enabled(OUTPUT));
    finish_dialogue();
    ASSERT_OK(h().click(OUTPUT));
    h().advance(0.9);
    EXPECT_EQ(last_key(), "t6");
    h().advance(0.2);
    EXPECT_EQ(last_key(), "t7");

    // t7 to t12 follow each other; the start of t13 marks the tutorial done and saves it.
    for (int step = 7; step < 13; ++step) {
        EXPECT_EQ(last_key(), "t" + std::to_string(step));
        EXPECT_FALSE(globals().tutorial_done());
        finish_dialogue();
    }
    EXPECT_EQ(last_key(), "t13");
    EXPECT_TRUE(globals().tutorial_done());
    EXPECT_TRUE(saved_record().get("tutorial_done").as_bool());
    EXPECT_FALSE(h().is_visible("tutorial_scene"));
    finish_dialogue();
    EXPECT_FALSE(h().is_visible("tutorial_scene"));
    EXPECT_EQ(dialogues().size(), 13u);  // t1 to t13, each once
}

TEST_F(TutorialTest, AMachineCallMovesItOnWhateverTheStep) {
    open(false, with_items({{"m3f", 1}, {"m3a", 1}}));
    h().advance(1.1);
    finish_dialogue();  // t2
    finish_dialogue();
    ASSERT_TRUE(place("m3f"));  // t3
    finish_dialogue();          // t4
    finish_dialogue();          // t5, still showing
    ASSERT_EQ(last_key(), "t5");
    ASSERT_TRUE(place("m3a"));  // placing during t5 starts t6 at once
    EXPECT_EQ(last_key(), "t6");

    // Calls past the last step end the tutorial without a dialogue of its own.
    for (int i = 0; i < 10; ++i) tut()._on_next_pressed();
    EXPECT_EQ(tut().idx, orvane::TutorialScene::end_idx);
    EXPECT_TRUE(tut().ended());
    EXPECT_EQ(last_key(), "t13");
    EXPECT_TRUE(globals().tutorial_done());
}

TEST_F(TutorialTest, SkipReopensTheScreenAndStartsOverAtTheFirstStep) {
    open(false);
    h().advance(1.1);
    finish_dialogue();
    ASSERT_EQ(last_key(), "t2");
    ASSERT_OK(h().click("tutorial_scene/Skip"));
    ASSERT_FALSE(scenes().empty());
    EXPECT_EQ(scenes().back(), "main/orvane");
    h().frames(2);
    EXPECT_EQ(tut().idx, 1);
    EXPECT_FALSE(globals().tutorial_done());
    dialogues().clear();
    h().advance(1.1);
    EXPECT_EQ(last_key(), "t1");
}

// Played with the real dialogue box and notifications: at every step, over a whole bob of the arrow,
// the arrow points at the part its step explains (a click where it points lands there), and neither the
// box nor a notification lies over the arrow, over the point it points at, over what the step explains
// or over the skip button. The room the notifications take stays clear of all of that and of the box in
// each of its placements, whether or not a notification is showing; four are raised at a step of each.
TEST_F(TutorialTest, EveryArrowPointsAtItsPartInSightOfTheBoxAndTheNotifications) {
    real_shell = true;
    open(false, with_items({{"m3f", 1}, {"m1a", 2}}));
    struct Step {
        std::string points_at;
        std::vector<std::string> in_sight;
    };
    const std::vector<std::string> dial = {"dashboard/DialFace",
                                           POINTER,
                                           "dashboard/labels/0",
                                           "dashboard/labels/1",
                                           "dashboard/labels/2",
                                           "dashboard/labels/3",
                                           "dashboard/labels/4",
                                           CONFIRM,
                                           CANCEL};
    std::vector<std::string> power = dial;
    power.insert(power.end(), {ADD_POWER, "player_hud/Gauge"});
    const std::map<std::string, Step> steps = {{"t2", {INTAKE, {}}},
                                               {"t3", {POINTER, dial}},
                                               {"t4", {"", dial}},
                                               {"t5", {ADD_POWER, power}},
                                               {"t6", {OUTPUT, {}}},
                                               {"t7", {"player_hud/Pause", {}}},
                                               {"t8", {"player_hud/Gauge", {}}},
                                               {"t9", {"player_hud/ReputationPlate", {}}},
                                               {"t11", {"player_hud/Map", {}}},
                                               {"t12", {"player_hud/Inventory", {}}}};
    // Four at once at a step with the compact box (t3) and at one with the usual box (t8).
    const std::vector<std::string> raise_four_at = {"t3", "t8"};
    auto room = [&] {
        auto* holder =
            dynamic_cast<orvane::NotificationHolder*>(h().find(on_screen::OVERLAY_HOLDER)->controller());
        return holder ? holder->place() : eng::Rect2{};
    };
    auto clear_of_room = [&](const std::string& what, const eng::Rect2& r) -> ::testing::AssertionResult {
        if (on_screen::overlap(room(), r))
            return ::testing::AssertionFailure()
                   << what << " " << on_screen::describe(r) << " lies in the notifications' room "
                   << on_screen::describe(room());
        return ::testing::AssertionSuccess();
    };
    auto part_clear_of_room = [&](const std::string& part) {
        return clear_of_room(part, on_screen::rect_of(h().find(part)));
    };
    auto read_out = [&] {
        const size_t before = dialogues().size();
        for (int i = 0;
             i < 40 && dialogues().size() == before && game->context().cutscene_manager.is_showing(); ++i) {
            EXPECT_OK(h().key("accept"));
            h().advance(0.1);
        }
    };
    int pointed = 0;
    auto check_step = [&] {
        const std::string key = last_key();
        SCOPED_TRACE(key);
        const bool raises = std::count(raise_four_at.begin(), raise_four_at.end(), key) > 0;
        if (raises) {
            globals().notify_alt("Quest Completed!", "Reputation gained.");
            globals().notify_alt("Research Level Increased!", "You have unlocked a new category of items!");
            globals().notify_alt("Research Level Increased!", "You have unlocked new tasks in the hallway!");
            globals().notify_alt("New Item!", "You have received a new item in your Inventory.");
        }
        h().advance(0.5);  // the box has come in
        if (raises) {
            EXPECT_GE(on_screen::notifications(h()).size(), 4u);
        }
        // ORVANE_SHOTS=DIR keeps a picture of each step, for a person to look at.
        if (const char* dir = std::getenv("ORVANE_SHOTS")) {
            EXPECT_OK(h().screenshot(std::filesystem::path(dir) / ("tutorial_" + key + ".png")));
        }
        const auto box = on_screen::dialogue_box(h());
        ASSERT_TRUE(box.has_value());
        EXPECT_TRUE(clear_of_room("the dialogue box", *box));
        if (h().is_visible("tutorial_scene")) {
            EXPECT_TRUE(on_screen::in_sight(h(), "tutorial_scene/Skip"));
            EXPECT_TRUE(part_clear_of_room("tutorial_scene/Skip"));
        }
        const auto it = steps.find(key);
        if (it == steps.end() || it->second.points_at.empty()) {
            EXPECT_FALSE(arrow_shown()) << key;
        }
        if (it == steps.end()) return;
        const Step& step = it->second;
        SCOPED_TRACE(key + " points at " + step.points_at);
        for (const std::string& part : step.in_sight) {
            EXPECT_TRUE(on_screen::in_sight(h(), part));
            EXPECT_TRUE(part_clear_of_room(part));
        }
        if (step.points_at.empty()) return;
        EXPECT_TRUE(part_clear_of_room(step.points_at));
        ASSERT_TRUE(arrow_shown());
        auto* arrow = dynamic_cast<eng::Node2D*>(h().find("tutorial_scene/Arrow"));
        auto* part = dynamic_cast<eng::Control*>(h().find(step.points_at));
        ASSERT_NE(part, nullptr);
        for (int phase = 0; phase < 4; ++phase, h().advance(0.25)) {
            EXPECT_TRUE(on_screen::in_sight(h(), "tutorial_scene/Arrow"));
            EXPECT_TRUE(part_clear_of_room("tutorial_scene/Arrow"));
            // The tip is 40 px from the arrow's centre; it points at what lies 24 px further on.
            const eng::Vec2 aim = arrow->to_global({0, 64});
            EXPECT_TRUE(on_screen::clear_at(h(), aim));
            EXPECT_FALSE(room().has_point(aim)) << "the arrow points into the notifications' room";
            if (part->mouse_filter() == eng::MouseFilter::ignore)
                EXPECT_TRUE(part->global_rect().has_point(aim)) << on_screen::describe(part->global_rect());
            else
                EXPECT_TRUE(on_screen::lands_on(h(), step.points_at, aim));
        }
        ++pointed;
    };

    h().advance(1.1);
    ASSERT_EQ(last_key(), "t1");
    check_step();
    read_out();
    check_step();  // t2
    // Doing what t2 asks while it still shows: the inventory, opened over the layer, keeps its own room.
    ASSERT_OK(h().click(INTAKE));
    h().advance(0.4);
    ASSERT_TRUE(h().is_visible("tutorial_scene"));
    const eng::Rect2 inventory_room =
        on_screen::rect_of(h().find("player_hud/item_manager/Panel/notif_place"));
    EXPECT_TRUE(room() == inventory_room) << on_screen::describe(room());
    read_out();
    ASSERT_TRUE(choose("m3f"));
    for (int step = 3; step <= 5; ++step) {
        ASSERT_EQ(last_key(), "t" + std::to_string(step));
        check_step();
        read_out();
    }
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(6.2);
    ASSERT_EQ(last_key(), "t6");
    check_step();
    read_out();
    ASSERT_OK(h().click(OUTPUT));
    h().advance(1.1);
    ASSERT_EQ(last_key(), "t7");
    ASSERT_FALSE(on_screen::notifications(h()).empty());  // "Item refined!" is on screen with it
    for (int step = 7; step <= 13; ++step) {
        ASSERT_EQ(last_key(), "t" + std::to_string(step));
        check_step();
        read_out();
    }
    EXPECT_EQ(pointed, 9);
}

TEST_F(TutorialTest, NoTutorialOnceDone) {
    open(true);
    h().advance(2.0);
    EXPECT_TRUE(dialogues().empty());
    EXPECT_FALSE(h().is_visible("tutorial_scene"));
    EXPECT_TRUE(tut().ended());
}

TEST_F(TutorialTest, OtherDialoguesEndingMoveAnAutoStepOrHideTheLayer) {
    open(false);
    h().advance(1.1);
    ASSERT_EQ(last_key(), "t1");
    finish_dialogue();  // t2: not an auto step
    ASSERT_EQ(last_key(), "t2");
    finish_dialogue();  // the end of anything else now only hides the layer
    finish_dialogue();
    EXPECT_EQ(last_key(), "t2");
    EXPECT_FALSE(h().is_visible("tutorial_scene"));
}

}  // namespace
}  // namespace machine_test
