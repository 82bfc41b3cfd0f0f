/*
 * Steps a tree at 60 frames to a second and checks on which frame timers fire and tweens move,
 * finish or call back. Timers and tweens advance only through step_frames, so a duration turns
 * into an exact frame count: 0.5 s is 30 frames. Several tests stop one frame short and then take
 * one more step, to catch an event that comes early as well as one that comes late. Pausing and
 * freeing are checked the same way, by stepping past the moment at which something would have
 * happened.
 */
#include <gtest/gtest.h>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "tree_fixture.h"

namespace eng {
namespace {

// In the first case a period is 1.8 frames long. Carrying the remainder gives 54 / 1.8 = 30
// timeouts, while starting afresh at each timeout would fire on every second frame, 27 times.
TEST(Timer, RepeatingTimerFiresAsOftenAsItsPeriodFits) {
    struct Case {
        double period;
        int frames;
        int want;
    } cases[] = {
        {0.03, 54, 30},  // 0.9 s: several timeouts in one frame, the remainder carried
        {0.5, 60, 2},
        {1.0, 59, 0},
        {1.0, 60, 1},
        {1.0 / 60.0, 10, 10},
    };
    for (auto& c : cases) {
        SceneTree tree;
        auto* t = tree.root()->emplace_child<Timer>("Tick");
        t->set_wait_time(c.period);
        int fired = 0;
        t->timeout.connect(t, [&] { ++fired; });
        t->start();
        tree.step_frames(c.frames);
        EXPECT_EQ(fired, c.want) << c.period << " s over " << c.frames << " frames";
    }
}

TEST(Timer, OneShotStopsAndHandlersMayRestartOrFree) {
    SceneTree tree;
    auto* t = tree.root()->emplace_child<Timer>("Run");
    // Shorter than a frame, so the timer runs out on the first step, and a repeating one would
    // fire about 8 times in the five frames.
    t->set_wait_time(0.01);
    t->set_one_shot(true);
    int fired = 0;
    t->timeout.connect(t, [&] { ++fired; });
    t->start();
    tree.step_frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->is_stopped());

    // A repeating timer freed by its own handler fires no more, even when more periods fit in the frame.
    auto* r = tree.root()->emplace_child<Timer>("Rep");
    r->set_wait_time(0.001);
    int rep = 0;
    r->timeout.connect(r, [&] {
        ++rep;
        // About 16 periods of 0.001 s fit in one frame. Stopping here must also cancel those still
        // due in the current frame, or rep would go past 1.
        r->stop();
    });
    r->start();
    tree.step_frames(2);
    EXPECT_EQ(rep, 1);
}

TEST(Pause, PausableTimerHoldsWhileAlwaysTimerFires) {
    SceneTree tree;
    auto* screen = tree.root()->emplace_child<Node>("Screen");
    auto* overlay = tree.root()->emplace_child<Node>("Overlay");
    overlay->set_process_mode(ProcessMode::always);
    auto* held = screen->emplace_child<Timer>("Held");
    auto* runs = overlay->emplace_child<Timer>("Runs");  // inherits `always`
    int held_n = 0, runs_n = 0;
    held->timeout.connect(held, [&] { ++held_n; });
    runs->timeout.connect(runs, [&] { ++runs_n; });
    held->start(0.5);
    runs->start(0.5);
    tree.step_frames(15);  // a quarter of a second
    tree.set_paused(true);
    // With the 15 frames before the pause, Runs has counted 75 frames, or 1.25 s, and fired at
    // frames 30 and 60. Held still stands at 15 of its 30.
    tree.step_frames(60);
    EXPECT_EQ(held_n, 0);
    EXPECT_EQ(runs_n, 2);
    EXPECT_FALSE(screen->can_process());
    EXPECT_TRUE(runs->can_process());
    tree.set_paused(false);
    // Brings Held to 29 of 30 frames, one short of its timeout.
    tree.step_frames(14);
    EXPECT_EQ(held_n, 0);
    tree.step_frames(1);  // 0.25 s before the pause + 0.25 s after it
    EXPECT_EQ(held_n, 1);
}

TEST(Tween, ReachesItsTargetOnTheFrameAtItsDurationNotBefore) {
    SceneTree tree;
    auto* door = tree.root()->emplace_child<Node2D>("Door");
    door->set_position({0, 0});
    auto tw = door->create_tween();
    // The ease-out curve is nearly flat at its end: after 59 of 60 frames the door is within a
    // thousandth of x = 100. The comparisons below are therefore exact, with no tolerance.
    tw->tween_property(door, "position", Vec2{100, -400}, 1.0).set_trans(Trans::cubic).set_ease(Ease::out);
    int finished = 0;
    tw->finished.connect(door, [&] { ++finished; });
    tree.step_frames(59);
    EXPECT_NE(door->position(), (Vec2{100, -400}));
    EXPECT_TRUE(tw->is_running());
    EXPECT_EQ(finished, 0);
    tree.step_frames(1);
    EXPECT_EQ(door->position(), (Vec2{100, -400}));  // exactly, not an interpolation near it
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->is_running());
}

TEST(Tween, SequenceParallelCallbacksAndCarriedTime) {
    SceneTree tree;
    auto* panel = tree.root()->emplace_child<Node2D>("Panel");
    std::vector<std::pair<std::string, int64_t>> log;
    double bar = 0;
    auto tw = panel->create_tween();
    tw->tween_property(panel, "x", 50.0, 0.25);
    // Joins the step of the x tween instead of following it. The step lasts as long as its longer
    // part, 0.5 s, so "half" is logged at frame 30 although x arrives at frame 15.
    tw->parallel().tween_property(panel, "alpha", 0.0, 0.5);
    tw->tween_callback([&] { log.emplace_back("half", tree.frame()); });
    // The delay counts towards the step: 0.2 + 0.3 = 0.5 s, which puts "end" at frame 60.
    tw->tween_method([&](double v) { bar = v; }, 0.0, 10.0, 0.3).set_delay(0.2);
    tw->tween_callback([&] { log.emplace_back("end", tree.frame()); });

    tree.step_frames(15);
    EXPECT_EQ(panel->position().x, 50.0);
    EXPECT_GT(panel->modulate().a, 0.0);
    tree.step_frames(15);
    EXPECT_EQ(panel->modulate().a, 0.0);
    tree.step_frames(30);
    EXPECT_EQ(bar, 10.0);
    // Callbacks fire on the frame their step is reached: 0.5 s = frame 30, 1.0 s = frame 60.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, int64_t>>{{"half", 30}, {"end", 60}}));
}

TEST(Tween, KillFreeAndPause) {
    SceneTree tree;
    auto* a = tree.root()->emplace_child<Node2D>("A");
    testing::ErrorLog errors;

    // kill() stops where it stands, without `finished`.
    auto killed = a->create_tween();
    int finished = 0;
    killed->finished.connect(nullptr, [&] { ++finished; });
    killed->tween_property(a, "rotation", 90.0, 1.0);
    tree.step_frames(30);
    killed->kill();
    const double stood = a->rotation();
    // Steps past frame 60, where the tween would have reached 90 and emitted finished.
    tree.step_frames(60);
    EXPECT_EQ(a->rotation(), stood);
    EXPECT_EQ(finished, 0);

    // A tween dies with its owner; a freed target is simply left alone.
    auto* owner = tree.root()->emplace_child<Node>("Owner");
    auto* target = tree.root()->emplace_child<Node2D>("Target");
    auto tw = owner->create_tween();
    tw->tween_property(target, "y", 100.0, 1.0);
    tree.step_frames(6);
    owner->queue_free();
    // queue_free takes effect at the end of a frame, so one step is needed before the tween can be
    // seen to have ended.
    tree.step_frames(1);
    EXPECT_FALSE(tw->is_running());
    const double y = target->position().y;
    tree.step_frames(60);
    EXPECT_EQ(target->position().y, y);

    // Here the owner lives and the target goes. The tween still runs out its 0.1 s, 6 frames, and
    // the check of errors further down shows that nothing was logged for it.
    auto orphan = a->create_tween();
    auto* gone = tree.root()->emplace_child<Node2D>("Gone");
    orphan->tween_property(gone, "x", 5.0, 0.1);
    gone->queue_free();
    tree.step_frames(10);
    EXPECT_FALSE(orphan->is_running());

    // A paused tree holds a pausable tween; an `always` one goes on.
    auto held = a->create_tween();
    held->tween_property(a, "x", 10.0, 0.5);
    auto runs = a->create_tween();
    runs->set_process_mode(ProcessMode::always).tween_property(a, "y", 10.0, 0.5);
    tree.set_paused(true);
    tree.step_frames(30);
    EXPECT_EQ(a->position().x, 0.0);
    EXPECT_EQ(a->position().y, 10.0);
    EXPECT_TRUE(errors.lines().empty());

    // A property the node does not have is an error, and the tween still ends.
    tree.set_paused(false);
    auto bad = a->create_tween();
    bad->tween_property(a, "wobble", 1.0, 0.1);
    tree.step_frames(10);
    EXPECT_TRUE(errors.has({"wobble", "/A"}));
    EXPECT_FALSE(bad->is_running());
}

TEST(Tween, LoopsAndRelativeValues) {
    SceneTree tree;
    auto* cog = tree.root()->emplace_child<Node2D>("Cog");
    auto tw = cog->create_tween();
    // Each pass adds 30 to the rotation it starts from. Three passes of 30 frames end at 90 on
    // frame 90, where absolute values would leave it at 30.
    tw->set_loops(3).tween_property(cog, "rotation", 30.0, 0.5).as_relative();
    tree.step_frames(90);
    EXPECT_EQ(cog->rotation(), 90.0);
    EXPECT_FALSE(tw->is_running());

    auto spin = cog->create_tween();
    int calls = 0;
    spin->set_loops(0).tween_callback([&] { ++calls; });  // no time in the loop: must not hang
    // A pass that takes no time could repeat without end inside a single step, so the test also
    // proves that step_frames returns.
    tree.step_frames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eng
