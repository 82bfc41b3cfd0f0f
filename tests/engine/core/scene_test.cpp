/*
 * Checks how SceneTree swaps screens, how a pause limits mouse input, and how controls are hit and
 * hovered. SceneFixture registers three screens by path; a test opens one with change_scene(), may
 * ask for another, and steps a frame to let the change happen. SavingScreen reports through a flag
 * in the fixture what the old screen could still reach as it closed. The last test needs no
 * layouts and builds its two nodes by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/control.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "tree_fixture.h"

namespace eng {
namespace {

// Notes what it could still see of its subtree when the screen closed.
struct SavingScreen : Controller {
    // The flag starts false, so a true value shows both that the hook ran and that the subtree was
    // still in place.
    void on_exit_tree() override { *seen = root()->find("HUD/PowerNotice") != nullptr && root()->is_inside_tree(); }
    bool* seen;
    explicit SavingScreen(bool* s) : seen(s) {}
};

struct SceneFixture : ::testing::Test {
    SceneTree tree;
    void SetUp() override {
        tree.layouts().set_root_dir(ORVANE_TEST_DIR "/engine/core");
        tree.layouts().registry().register_controller("TestHud", [] { return std::make_unique<Controller>(); });
        tree.layouts().registry().register_controller("TestScreen", [] { return std::make_unique<Controller>(); });
        tree.register_scene("game/main_menu", "layouts/menu.json");
        tree.register_scene("main/orvane", "layouts/screen.json", [this] {
            return std::make_unique<SavingScreen>(&exit_saw_subtree);
        });
        // Registering does not fail on a bad layout; the fault shows when the screen is loaded.
        tree.register_scene("broken", "layouts/broken.json");
    }
    bool exit_saw_subtree = false;
};

TEST_F(SceneFixture, ChangeHappensAtTheEndOfTheFrameBetweenServicesAndOverlays) {
    auto* globals = tree.add_service(std::make_unique<Node>("Globals"));
    auto* overlay = tree.add_overlay(std::make_unique<Control>("overlay"));
    ASSERT_TRUE(tree.change_scene("main/orvane"));
    Node* machine = tree.current_scene();
    ASSERT_NE(machine, nullptr);
    // Added after the screen, yet expected before it among the root's children: the place depends
    // on the kind of node, not on when it was added.
    auto* cutscenes = tree.add_service(std::make_unique<Node>("CutsceneManager"));

    // A handler asks for the change mid-frame: the screen stays for the rest of the frame.
    auto* t = globals->emplace_child<Timer>("Go");
    Node* during = nullptr;
    t->timeout.connect(t, [&] {
        tree.change_scene("game/main_menu");
        during = tree.current_scene();
    });
    // Runs out within one frame, so the handler fires during the single step below.
    t->start(1.0 / 60.0);
    tree.step_frames(1);
    // Both pointers are only compared from here on, since the old screen has been replaced.
    EXPECT_EQ(during, machine);
    EXPECT_TRUE(exit_saw_subtree);
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_EQ(tree.current_scene()->name(), "main_menu");
    EXPECT_EQ(tree.current_scene_path(), "game/main_menu");

    std::vector<std::string> order;
    for (auto& c : tree.root()->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Globals", "CutsceneManager", "main_menu", "overlay"}));
    EXPECT_EQ(tree.root()->find("/CutsceneManager"), cutscenes);
    EXPECT_EQ(tree.current_scene()->find("/overlay"), overlay);
}

TEST_F(SceneFixture, UnknownOrBrokenScreensAreRefusedAndTheGameRunsOn) {
    ASSERT_TRUE(tree.change_scene("game/main_menu"));
    Node* menu = tree.current_scene();
    testing::ErrorLog errors;
    EXPECT_TRUE(tree.scene_exists("main/orvane"));
    EXPECT_FALSE(tree.scene_exists("main/nowhere"));
    // An unknown path is refused at the request, with an error naming both it and the current
    // screen.
    EXPECT_FALSE(tree.change_scene("main/nowhere"));
    EXPECT_TRUE(errors.has({"main/nowhere", "game/main_menu"}));
    EXPECT_TRUE(tree.change_scene("broken"));  // registered, but its layout does not parse
    tree.step_frames(1);
    // The failed load at the end of the frame must leave the old screen in place: the same node,
    // not a rebuilt one.
    EXPECT_EQ(tree.current_scene(), menu);
    EXPECT_TRUE(errors.has({"broken", "layouts/broken.json"}));
    EXPECT_FALSE(tree.is_paused());
    EXPECT_TRUE(menu->can_process());
}

TEST_F(SceneFixture, DuringAPauseOnlyAlwaysControlsTakeTheMouse) {
    ASSERT_TRUE(tree.change_scene("main/orvane"));
    Node* screen = tree.current_scene();
    auto* resume = screen->get<Control>("Pausemenu/Resume");
    auto* ok = screen->get<Control>("Panel/Ok");
    EXPECT_TRUE(ok->takes_mouse());
    tree.set_paused(true);
    EXPECT_FALSE(ok->takes_mouse());
    EXPECT_TRUE(resume->takes_mouse());
    // Being allowed to run during a pause is not enough: a hidden control takes no mouse.
    resume->hide();
    EXPECT_FALSE(resume->takes_mouse());
}

TEST(Control, HitTestFollowsRotationAndScale) {
    SceneTree tree;
    auto* dial = tree.root()->emplace_child<Node2D>("Dial");
    dial->set_position({100, 100});
    dial->set_rotation(90);
    auto* pointer = dial->emplace_child<Control>("Pointer");
    pointer->set_size({50, 10});
    // Width 50 * 2 = 100 turned by 90 degrees covers x from 90 to 100 and y from 100 to 200. So
    // (95, 199) hits and (95, 201) misses, while (150, 105) would hit only without the rotation.
    pointer->set_scale({2, 1});
    // The 100x10 bar now points down from (100, 100).
    struct Case {
        Vec2 p;
        bool hit;
    } cases[] = {{{95, 150}, true}, {{95, 199}, true}, {{95, 201}, false}, {{150, 105}, false}, {{91, 101}, true}};
    for (auto& c : cases) EXPECT_EQ(pointer->hit_test(c.p), c.hit) << c.p.x << "," << c.p.y;
    // With a zero x scale the transform has no inverse, so a point cannot be mapped back into the
    // control.
    pointer->set_scale({0, 1});
    EXPECT_FALSE(pointer->hit_test({100, 100}));  // a collapsed control takes nothing

    int entered = 0, exited = 0;
    pointer->mouse_entered.connect(pointer, [&] { ++entered; });
    pointer->mouse_exited.connect(pointer, [&] { ++exited; });
    pointer->notify_hover(true);
    // Repeats the same state on purpose: the signals mark changes of hover, so entered stays at 1.
    pointer->notify_hover(true);
    pointer->notify_hover(false);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

}  // namespace
}  // namespace eng
