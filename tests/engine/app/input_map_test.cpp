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
    EXPECT_TRUE(in.is_action_pressed("accept"));
    in.key_up(SDLK_SPACE);
    EXPECT_FALSE(in.is_action_pressed("accept"));
    // A tap within one frame still counts as a fresh press of that frame.
    in.begin_frame();
    in.key_down(SDLK_LEFT, false);
    in.key_up(SDLK_LEFT);
    EXPECT_TRUE(in.is_action_just_pressed("left"));
    EXPECT_FALSE(in.is_action_pressed("left"));
}

TEST(InputMap, GameAddsItsOwnActions) {
    InputMap in;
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

}  // namespace
}  // namespace eng
