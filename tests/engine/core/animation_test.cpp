/*
 * Plays one short animation on a panel and checks its position, alpha and visibility after a
 * counted number of frames. The player advances with the tree's steps, 60 to a second, so 30
 * frames stand for half of the one-second intro. The fixture gathers the names the player reports
 * as finished, which tells a real end from a stop.
 */
#include <gtest/gtest.h>

#include "engine/core/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "tree_fixture.h"

namespace eng {
namespace {

// A menu sliding in from below while fading in.
struct MenuFixture : ::testing::Test {
    // Order matters: the initialisers of the fields below use tree and then menu.
    SceneTree tree;
    Node* menu = tree.root()->emplace_child<Node>("Pausemenu");
    Node2D* panel = menu->emplace_child<Node2D>("Panel");
    AnimationPlayer* anim = menu->emplace_child<AnimationPlayer>("Anim");
    std::vector<std::string> finished;

    void SetUp() override {
        Animation intro;
        intro.length = 1.0;
        intro.tracks.push_back({"Panel", "position", Interpolation::linear,
                                {{0.0, Vec2{0, 720}}, {1.0, Vec2{0, 0}, Trans::cubic, Ease::out}}});
        intro.tracks.push_back({"Panel", "alpha", Interpolation::linear, {{0.2, 0.0}, {0.6, 1.0}}});
        // A discrete track switches at its key without blending, so the panel shows from 0.1 s on.
        intro.tracks.push_back({"Panel", "visible", Interpolation::discrete, {{0.0, false}, {0.1, true}}});
        anim->add_animation("intro", intro);
        anim->finished.connect(menu, [this](const std::string& n) { finished.push_back(n); });
    }
};

TEST_F(MenuFixture, ForwardsReachesTheLastKeyAndReportsFinished) {
    ASSERT_TRUE(anim->play("intro"));
    EXPECT_EQ(panel->position(), (Vec2{0, 720}));  // the start is applied at once
    EXPECT_FALSE(panel->visible());
    tree.step_frames(30);
    EXPECT_TRUE(panel->visible());
    // At 0.5 s the alpha is (0.5 - 0.2) / (0.6 - 0.2) = 0.75.
    EXPECT_EQ(panel->modulate().a, 0.75);
    EXPECT_TRUE(finished.empty());
    tree.step_frames(30);
    EXPECT_EQ(panel->position(), (Vec2{0, 0}));
    EXPECT_EQ(finished, (std::vector<std::string>{"intro"}));
    EXPECT_FALSE(anim->is_playing());
}

TEST_F(MenuFixture, BackwardsEndsAtTheFirstKeyAndReportsFinished) {
    anim->play_backwards("intro");
    EXPECT_EQ(panel->position(), (Vec2{0, 0}));
    // One frame short of the full second, so the end is not yet reported.
    tree.step_frames(59);
    EXPECT_TRUE(anim->is_playing());
    tree.step_frames(1);
    EXPECT_EQ(panel->position(), (Vec2{0, 720}));
    EXPECT_EQ(panel->modulate().a, 0.0);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(finished, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(anim->current_position(), 0.0);
}

TEST_F(MenuFixture, StopHoldsWhereItStandsAndReversingCarriesOn) {
    anim->play("intro");
    tree.step_frames(30);
    anim->stop();
    const Vec2 stood = panel->position();
    tree.step_frames(30);
    EXPECT_EQ(panel->position(), stood);
    EXPECT_TRUE(finished.empty());

    // Closing half-way through opening runs back from where it is: 0.5 s, not a whole second.
    anim->play("intro");
    // Playing after a stop starts again from 0, so this reaches 0.5 s; resuming from there would
    // have finished the intro here and left the run back short of its start.
    tree.step_frames(30);
    anim->play_backwards("intro");
    tree.step_frames(30);
    EXPECT_EQ(finished, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(panel->position(), (Vec2{0, 720}));
}

TEST_F(MenuFixture, PauseHoldsAPausablePlayerAndUnknownNamesAreErrors) {
    anim->play("intro");
    tree.set_paused(true);
    // Twice the intro's length, yet the paused player neither moves nor finishes.
    tree.step_frames(120);
    EXPECT_TRUE(anim->is_playing());
    EXPECT_EQ(panel->position(), (Vec2{0, 720}));
    testing::ErrorLog errors;
    EXPECT_FALSE(anim->play("outro"));
    EXPECT_TRUE(errors.has({"/Pausemenu/Anim", "outro"}));
}

}  // namespace
}  // namespace eng
