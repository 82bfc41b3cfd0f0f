/*
 * Drives an InputMap by hand with key events and checks which actions count as pressed.
 * begin_frame() starts each frame and ends the fresh presses of the one before, while held state
 * lasts until the keys are released or the bindings are reset. The later tests change the bindings
 * and check that a refused change leaves them as they were.
 */
#include "engine/app/input_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(InputMap, FreshPressLastsOneFrameWhileHeldLastsUntilRelease) {
    InputMap in;
    in.begin_frame();
    in.key_down(SDLK_F12, false);
    EXPECT_TRUE(in.is_action_just_pressed("screenshot"));
    EXPECT_TRUE(in.is_action_pressed("screenshot"));
    in.begin_frame();
    in.key_down(SDLK_F12, true);  // key repeat is not a new press
    EXPECT_FALSE(in.is_action_just_pressed("screenshot"));
    EXPECT_TRUE(in.is_action_pressed("screenshot"));
    in.key_up(SDLK_F12);
    EXPECT_FALSE(in.is_action_pressed("screenshot"));
}

TEST(InputMap, AnActionHeldByTwoKeysStaysHeldUntilBothAreUp) {
    InputMap in;
    in.begin_frame();
    in.key_down(SDLK_RETURN, false);
    in.key_down(SDLK_SPACE, false);
    in.key_up(SDLK_RETURN);
    // Return and Space are both bound to accept, so releasing one leaves the other holding it.
    EXPECT_TRUE(in.is_action_pressed("accept"));
    in.key_up(SDLK_SPACE);
    EXPECT_FALSE(in.is_action_pressed("accept"));
    // A tap within one frame still counts as a fresh press of that frame.
    in.begin_frame();
    in.key_down(SDLK_LEFT, false);
    in.key_up(SDLK_LEFT);
    // The release ends the held state but not the fresh press, so a tap that fits between two
    // frames is not lost.
    EXPECT_TRUE(in.is_action_just_pressed("left"));
    EXPECT_FALSE(in.is_action_pressed("left"));
}

TEST(InputMap, GameAddsItsOwnActions) {
    InputMap in;
    // One unknown key name refuses the whole action, even though Escape is valid, and the name
    // stays free for the next attempt.
    EXPECT_FALSE(in.add_action("pause", {"Escape", "NoSuchKey"}));
    EXPECT_FALSE(in.has_action("pause"));
    EXPECT_TRUE(in.add_action("pause", {"Escape"}));
    in.begin_frame();
    in.key_down(SDLK_ESCAPE, false);
    EXPECT_TRUE(in.is_action_just_pressed("pause"));
    in.press_action("right");
    EXPECT_TRUE(in.is_action_just_pressed("right"));
    in.release_action("right");
    EXPECT_FALSE(in.is_action_pressed("right"));
}

TEST(InputMap, ShiftTabIsFocusPrevAndNotAlsoFocusNext) {
    InputMap in;
    // A binding that includes Shift wins over the plain key, so Shift+Tab does not move focus both
    // ways.
    EXPECT_EQ(in.actions_of_key(SDLK_TAB, false), std::vector<std::string>{"focus_next"});
    EXPECT_EQ(in.actions_of_key(SDLK_TAB, true), std::vector<std::string>{"focus_prev"});
    // A key without a Shift binding still counts with Shift held.
    EXPECT_EQ(in.actions_of_key(SDLK_ESCAPE, true), std::vector<std::string>{"cancel"});
    in.begin_frame();
    // The last argument says that Shift is held.
    in.key_down(SDLK_TAB, false, true);
    EXPECT_TRUE(in.is_action_just_pressed("focus_prev"));
    EXPECT_FALSE(in.is_action_pressed("focus_next"));
    EXPECT_EQ(InputMap::name_of(*InputMap::chord_of("Shift+Tab")), "Shift+Tab");
    EXPECT_FALSE(InputMap::chord_of("Shift+NoSuchKey"));
}

TEST(InputMap, RebindingReplacesTheKeysAndResetBringsBackTheDefaults) {
    InputMap in;
    ASSERT_TRUE(in.add_action("inventory", {"I"}));
    EXPECT_FALSE(in.set_keys("inventory", {"NoSuchKey"}));
    EXPECT_FALSE(in.set_keys("no_such_action", {"B"}));
    EXPECT_EQ(in.keys_of("inventory"), std::vector<std::string>{"I"});
    // A repeated key is dropped and the order kept: B, B, Escape becomes B, Escape.
    ASSERT_TRUE(in.set_keys("inventory", {"B", "B", "Escape"}));
    EXPECT_EQ(in.keys_of("inventory"), (std::vector<std::string>{"B", "Escape"}));
    // Two actions may share a key. The call lists the other holders of Escape and leaves out the
    // action named.
    EXPECT_EQ(in.others_bound_to(*InputMap::chord_of("Escape"), "inventory"),
              std::vector<std::string>{"cancel"});
    in.begin_frame();
    in.key_down(SDLK_i, false);
    EXPECT_FALSE(in.is_action_pressed("inventory"));
    in.key_down(SDLK_b, false);
    EXPECT_TRUE(in.is_action_just_pressed("inventory"));
    // B is still down at this point, so the reset must also release the action.
    in.reset_to_defaults();
    EXPECT_FALSE(in.is_action_pressed("inventory"));  // nothing stays held on a key it lost
    EXPECT_EQ(in.keys_of("inventory"), std::vector<std::string>{"I"});
    EXPECT_EQ(in.default_keys_of("accept"), (std::vector<std::string>{"Return", "Keypad Enter", "Space"}));
}

}  // namespace
}  // namespace eng
