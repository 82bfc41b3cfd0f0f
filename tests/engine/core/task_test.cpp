/*
 * Starts coroutine tasks on nodes, steps the tree by hand and checks on which frame a wait
 * resumes, or that it never does. The coroutines report through pointers to the test's locals,
 * which must stay alive while the tasks can still run. The expected numbers rest on 60 frames to a
 * second. A task belongs to the node it was started on: that node's process mode governs a plain
 * wait, and freeing the node ends the task.
 */
#include <gtest/gtest.h>

#include "engine/core/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

namespace eng {
namespace {

// A coroutine lambda's captures live in the lambda object, not in the coroutine frame, so every step
// below takes what it needs as parameters (copied into the frame).

struct Door : Node2D {
    using Node2D::Node2D;
    Signal<const std::string&> door_closed;
};

Task timed_steps(SceneTree* tree, std::vector<int64_t>* resumed) {
    co_await wait(1.0);
    resumed->push_back(tree->frame());
    co_await wait(0.5);  // counted from the frame it was asked in
    resumed->push_back(tree->frame());
    co_await next_frame();
    resumed->push_back(tree->frame());
}

Task wait_then_record(SceneTree* tree, WaitAwaiter w, int64_t* at) {
    co_await w;
    *at = tree->frame();
}

// Counts through its destructor: as a local of a suspended coroutine it tells a destroyed frame
// from one merely left waiting.
struct Guard {
    int* n;
    ~Guard() { ++*n; }
};

Task guarded_wait(int* resumed, int* destroyed) {
    Guard g{destroyed};
    co_await wait(0.5);
    ++*resumed;
}

Task wait_for_door(Door* door, int* resumed) {
    co_await door->door_closed;
    ++*resumed;
}

Task close_door(SceneTree* tree, Door* door, std::vector<std::string>* log) {
    const std::string action = co_await door->door_closed;
    log->push_back("signal " + action + " @" + std::to_string(tree->frame()));
}

// With the door signal at frame 5, the 0.5 s slide and the 1.0 s tween start together and the
// longer one decides: 5 + 60 = 65. Both are over by then, so the last two waits add no frame.
Task door_sequence(SceneTree* tree, Node* screen, Door* door, AnimationPlayer* player,
                   std::vector<std::string>* log) {
    co_await close_door(tree, door, log);
    player->play("slide");
    auto tw = door->create_tween();
    tw->tween_property(door, "x", 10.0, 1.0);
    co_await wait_all_animations(screen);
    log->push_back("all @" + std::to_string(tree->frame()));
    co_await wait_animation(player);  // not playing: no wait
    co_await wait_tween(tw);
    log->push_back("done @" + std::to_string(tree->frame()));
}

// 1.0 s ends at frame 60, 0.5 s asked for there ends at 90, and next_frame gives 91.
TEST(Task, WaitsResumeOnTheFrameTheirTimeIsUp) {
    SceneTree tree;
    auto* n = tree.root()->emplace_child<Node>("Machine");
    std::vector<int64_t> resumed;
    n->start(timed_steps(&tree, &resumed));
    tree.step_frames(100);
    EXPECT_EQ(resumed, (std::vector<int64_t>{60, 90, 91}));
    EXPECT_EQ(n->running_task_count(), 0u);
}

// The four waits are 60 frames long and start at frame 0, just before a pause of 30 frames. One
// that holds ends at 60 + 30 = 90, one that counts on ends at 60.
TEST(Task, WaitsHoldOrCountOnThroughAPauseByKind) {
    SceneTree tree;
    auto* hud = tree.root()->emplace_child<Node>("Hud");
    auto* globals = tree.root()->emplace_child<Node>("Globals");
    globals->set_process_mode(ProcessMode::always);
    struct Case {
        const char* what;
        Node* owner;
        WaitAwaiter w;
        int64_t want;
        int64_t got = -1;
    } cases[] = {
        {"pausable owner, wait", hud, wait(1.0), 90},
        {"pausable owner, wait_always", hud, wait_always(1.0), 60},
        {"always owner, wait", globals, wait(1.0), 60},
        {"always owner, wait_unpaused", globals, wait_unpaused(1.0), 90},
    };
    for (auto& c : cases) c.owner->start(wait_then_record(&tree, c.w, &c.got));
    tree.set_paused(true);
    tree.step_frames(30);
    tree.set_paused(false);
    tree.step_frames(90);
    for (auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Task, FreedNodesWaitingStepsNeverResume) {
    SceneTree tree;
    auto* owner = tree.root()->emplace_child<Door>("Panel");
    auto* other = tree.root()->emplace_child<Door>("Other");
    int resumed = 0;
    int destroyed = 0;
    owner->start(guarded_wait(&resumed, &destroyed));
    owner->start(wait_for_door(other, &resumed));  // a signal of a node that outlives the waiter
    // Ten frames are short of the 30 that the 0.5 s wait needs, so both tasks are still suspended
    // when their owner is freed.
    tree.step_frames(10);
    owner->queue_free();
    tree.step_frames(60);
    // Emitted after the waiter is gone: a connection left behind would resume a destroyed frame.
    other->door_closed.emit("close");
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(destroyed, 1);  // the frame was destroyed, its locals too
    EXPECT_EQ(other->door_closed.connection_count(), 0u);
}

TEST(Task, AwaitsSignalsSubStepsAndAnimations) {
    SceneTree tree;
    auto* screen = tree.root()->emplace_child<Node>("Screen");
    auto* door = screen->emplace_child<Door>("Door");
    auto* player = screen->emplace_child<AnimationPlayer>("Anim");
    Animation slide;
    slide.length = 0.5;
    // The animation moves y and the tween moves x, so the final (10, 100) shows that both reached
    // their ends.
    slide.tracks.push_back({"Door", "y", Interpolation::linear, {{0.0, 0.0}, {0.5, 100.0}}});
    player->add_animation("slide", slide);

    std::vector<std::string> log;
    screen->start(door_sequence(&tree, screen, door, player, &log));
    tree.step_frames(5);
    door->door_closed.emit("close");  // outside a frame, at frame 5
    tree.step_frames(70);
    EXPECT_EQ(log, (std::vector<std::string>{"signal close @5", "all @65", "done @65"}));
    EXPECT_EQ(door->position(), (Vec2{10, 100}));
}

}  // namespace
}  // namespace eng
