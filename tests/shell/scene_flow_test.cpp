// Changes of screen behind the overlay, the loading screen, and start-up as far as the menu.
#include "engine/core/animation_player.h"
#include "engine/data/serialize.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "shell/loading_screen.h"
#include "shell_fixture.h"

using shell_test::ShellTest;

namespace {

using LoadingTest = ShellTest;

// Follows one load tick by tick. The wait ends once the first tick has been counted, the second
// wait ends when "outro" begins, and the time between the two is compared with the number of
// ticks.
TEST_F(LoadingTest, BarTicksAndLeavesAfterItsTargetTick) {
    start({.scene = "game/disclaimer"});
    auto* loading = flow().loading_screen();
    ASSERT_NE(loading, nullptr);
    auto* anim = h().find("/Globals/loading_screen/Anim");
    auto* player = dynamic_cast<eng::AnimationPlayer*>(anim);
    ASSERT_NE(player, nullptr);

    ASSERT_TRUE(game().globals.change_scene("game/main_menu"));
    // Wait for the ticks to begin, then count frames until the loading screen's "outro" starts.
    ASSERT_OK(h().advance_until([&] { return loading->secs() > 0; }, 2.0));
    // The first tick is already counted here, so its delay lies before this reading and is added
    // back to the measured time below.
    const eng::Ticks ticks_began = tree().time();
    ASSERT_OK(h().advance_until(
        [&] { return player->current_animation() == "outro" && player->is_playing(); }, 2.0));
    // The target varies within 27 to 29, so the checks that follow are written relative to it
    // instead of to one fixed number.
    const int target = loading->tsecs();
    EXPECT_GE(target, 27);
    EXPECT_LE(target, 29);
    EXPECT_EQ(loading->secs(), target + 1);  // it leaves on the first tick past its target
    const double seconds =
        eng::seconds_from_ticks(tree().time() - ticks_began) + orvane::LoadingScreen::delay;
    // With a target of 27 the screen leaves on tick 28: 27 delays measured plus the one added make
    // 28. The tolerance is one frame at 60 per second, as the wait notices a change only between
    // frames, and a little for floating-point rounding.
    EXPECT_NEAR(seconds, (target + 1) * orvane::LoadingScreen::delay, 1.0 / 60 + 1e-9);
    // The percentage shows the filled fraction with the fraction dropped (28 of 30 reads 93%).
    EXPECT_EQ(h().text_of("/Globals/loading_screen/Percent"),
              std::to_string(loading->secs() * 100 / orvane::LoadingScreen::max_secs) + "%");
    EXPECT_EQ(tree().current_scene_path(), "game/disclaimer");  // not switched before "outro" ends
    EXPECT_TRUE(tree().is_paused());
    EXPECT_TRUE(reach("game/main_menu"));
    EXPECT_FALSE(tree().is_paused());
    EXPECT_FALSE(h().is_visible("/Globals/loading_screen"));
}

// Reads the target once ticks have begun in each of two separate games and compares them.
TEST_F(LoadingTest, TheSeedFixesTheTickCount) {
    start({.scene = "game/disclaimer"});
    ASSERT_TRUE(game().globals.change_scene("game/main_menu"));
    ASSERT_OK(h().advance_until([&] { return flow().loading_screen()->secs() > 0; }, 2.0));
    const int first = flow().loading_screen()->tsecs();
    ASSERT_TRUE(reach("game/main_menu"));
    // A second run with the same seed draws the same count.
    shell_test::GameRun again("game/disclaimer");
    ASSERT_TRUE(again.game->globals.change_scene("game/main_menu"));
    ASSERT_OK(again.harness.advance_until(
        [&] { return again.game->scene_flow()->loading_screen()->secs() > 0; }, 2.0));
    EXPECT_EQ(again.game->scene_flow()->loading_screen()->tsecs(), first);
}

// The pause is checked before each frame is run, the first time at frame 0, so the request itself
// must pause the tree and not some later frame.
TEST_F(LoadingTest, AnUnlistedScreenSwitchesWithoutTheLoadingScreenAndStaysPausedUntilThen) {
    start({.scene = "game/disclaimer"});
    ASSERT_TRUE(game().globals.change_scene("game/intro/main_intro"));
    int frames = 0;
    // The limit of 120 frames ends the loop if the switch never comes; the path check after it
    // then fails instead of the test hanging.
    while (tree().current_scene_path() == "game/disclaimer" && frames < 120) {
        EXPECT_TRUE(tree().is_paused()) << "frame " << frames;
        EXPECT_FALSE(h().is_visible("/Globals/loading_screen"));
        h().frames(1);
        ++frames;
    }
    EXPECT_EQ(tree().current_scene_path(), "game/intro/main_intro");
    EXPECT_FALSE(tree().is_paused());
    EXPECT_GE(frames, 10);  // the overlay's "outro" ran first
}

// The starting screen is not recorded as a previous one: after the first change previous_scene is
// still empty, and only the second change puts the first requested path there.
TEST_F(LoadingTest, PreviousSceneAfterOneAndTwoChanges) {
    start({.scene = "game/disclaimer"});
    EXPECT_EQ(game().globals.previous_scene, "");
    ASSERT_TRUE(game().globals.change_scene("game/intro/main_intro"));
    ASSERT_TRUE(reach("game/intro/main_intro"));
    EXPECT_EQ(game().globals.queue_path, "game/intro/main_intro");
    EXPECT_EQ(game().globals.previous_scene, "");
    ASSERT_TRUE(game().globals.change_scene("main/orvane"));
    ASSERT_TRUE(reach("main/orvane"));
    EXPECT_EQ(game().globals.previous_scene, "game/intro/main_intro");
}

// Going back hands change_scene a view of previous_scene itself, which the change rewrites.
TEST_F(LoadingTest, GoingBackToThePreviousScreen) {
    start({.scene = "game/disclaimer"});
    ASSERT_TRUE(game().globals.change_scene("main/game_map"));
    ASSERT_TRUE(reach("main/game_map"));
    ASSERT_TRUE(game().globals.change_scene("main/orvane"));
    ASSERT_TRUE(reach("main/orvane"));
    ASSERT_EQ(game().globals.previous_scene, "main/game_map");
    ASSERT_TRUE(game().globals.change_scene(game().globals.previous_scene));
    ASSERT_TRUE(reach("main/game_map"));
    // Had the path been read after previous_scene was rewritten, this would be main/orvane, the
    // screen being left.
    EXPECT_EQ(game().globals.queue_path, "main/game_map");
    EXPECT_EQ(game().globals.previous_scene, "main/orvane");
}

// The second request comes before any frame has run, so it meets a change that is still pending.
TEST_F(LoadingTest, TwoRequestsInOneFrameChangeTheScreenOnce) {
    start({.scene = "game/disclaimer"});
    int changes = 0;
    // Connected to the root, which stays while the screens under it are replaced.
    tree().scene_changed.connect(tree().root(), [&](const std::string&) { ++changes; });
    ASSERT_TRUE(game().globals.change_scene("main/game_map"));
    ASSERT_TRUE(game().globals.change_scene("main/game_map"));
    ASSERT_TRUE(reach("main/game_map"));
    // Leaves time for a second change to show itself before the count is checked.
    h().advance(1.0);
    EXPECT_EQ(changes, 1);
    // The bookkeeping does see both requests: the second one finds main/game_map already queued
    // and that path becomes the previous one, though the screen changed once.
    EXPECT_EQ(game().globals.previous_scene, "main/game_map");
}

// A refusal must leave no trace: no pause, which nothing would lift, no queued path, and no change
// in the second that follows.
TEST_F(LoadingTest, AnUnknownPathIsRefusedBeforeAnythingPauses) {
    start({.scene = "game/disclaimer"});
    EXPECT_FALSE(game().globals.change_scene("main/nowhere"));
    EXPECT_TRUE(h().logged("no screen is registered under 'main/nowhere'"));
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(game().globals.queue_path, "");
    h().advance(1.0);
    EXPECT_EQ(tree().current_scene_path(), "game/disclaimer");
}

TEST_F(LoadingTest, ALoadAskedForDuringALoadIsDroppedWithALogLine) {
    start({.scene = "game/disclaimer"});
    ASSERT_TRUE(game().globals.change_scene("game/main_menu"));
    // Past three ticks the first load is clearly under way and, with a target of at least 27, far
    // from its end.
    ASSERT_OK(h().advance_until([&] { return flow().loading_screen()->secs() > 3; }, 2.0));
    // Calls the loading screen directly, so its own guard is tested and not one in change_scene.
    // The path is one that other tests load, so only the running load can be the reason to drop
    // it.
    flow().loading_screen()->start_load("main/orvane");
    EXPECT_TRUE(h().logged("trying to load while loading something else"));
    ASSERT_TRUE(reach("game/main_menu"));
    h().advance(1.0);
    EXPECT_EQ(tree().current_scene_path(), "game/main_menu");
}

using StartTest = ShellTest;

// Each opening gets a game of its own, as the boot settings are read while a run starts. The trace
// names the opening in any failure.
TEST_F(StartTest, BothOpeningsLeadToTheMainMenu) {
    for (const char* opening : {"intro", "disclaimer"}) {
        SCOPED_TRACE(opening);
        const std::string boot =
            std::string(R"({"opening": ")") + opening + R"(", "version_code": "1.2.03"})";
        // The boot settings come from the assets; this run takes its own.
        shell_test::GameRun game_run("", [&](orvane::Game& g, eng::App&) {
            // Clears what the assets set, so that only the two values in the text above differ
            // from the defaults.
            g.boot = orvane::BootSettings{};
            // A failure here returns from the lambda only, not from the test body.
            ASSERT_FALSE(orvane::BootSettings::read(*eng::from_json(boot), g.boot));
        });
        eng::Harness& run = game_run.harness;
        auto& g = game_run.game;
        ASSERT_TRUE(run.started());
        // The opening is a plain character pointer; making one side a std::string compares the
        // text and not the addresses.
        const std::string first =
            opening == std::string("intro") ? "game/intro/main_intro" : "game/disclaimer";
        ASSERT_OK(run.advance_until([&] { return run.tree().current_scene_path() == first; }, 2.0));
        if (first == "game/disclaimer") {
            // A press during the disclaimer's animation does nothing; the next one leads on.
            ASSERT_OK(run.advance_until([&] { return run.is_visible("Content/Continue"); }, 1.0));
            // The button is already visible and takes the click, but the animation is still
            // running. Half a second later the screen must be the same; after 1.5 s more the
            // animation is over and the same click counts.
            run.advance(0.5);
            EXPECT_OK(run.click("Content/Continue"));
            run.advance(0.5);
            EXPECT_EQ(run.tree().current_scene_path(), "game/disclaimer");
            run.advance(1.5);
            EXPECT_OK(run.click("Content/Continue"));
        }
        // The intro gets no press at all and must reach the menu by itself, within these ten
        // seconds.
        ASSERT_OK(
            run.advance_until([&] { return run.tree().current_scene_path() == "game/main_menu"; }, 10.0));
        // The version is kept as text, so the zero in 03 survives.
        EXPECT_EQ(run.text_of("VersionLabel"), "v1.2.03");
        EXPECT_EQ(g->globals.previous_scene, "");  // the opening's change is the run's first
    }
}

}  // namespace
