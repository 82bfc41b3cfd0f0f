/*
 * Covers the node tree without layouts: the order of hooks, path lookups, and how Node2D combines
 * position, rotation, scale and colour down a chain of parents. Trees are built by hand; a parent
 * owns its children, and the raw pointers kept by the tests are borrowed. The Node2D tests use no
 * SceneTree, so transforms must work on loose nodes too. Probe turns hook calls into strings, so
 * that their order can be compared as a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/control.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "tree_fixture.h"

namespace eng {
namespace {

// A node that records its hooks into a shared journal.
struct Probe : Node {
    explicit Probe(std::string n, std::vector<std::string>* j) : Node(std::move(n)), journal(j) {}
    void enter_tree() override { journal->push_back("enter " + name()); }
    void ready() override { journal->push_back("ready " + name()); }
    void exit_tree() override {
        // Exit handlers see the whole subtree intact: every child still attached and named.
        std::string kids;
        for (auto& c : children()) kids += c->name();
        // The orphan mark would show that the hook ran after the node was cut from its parent; the
        // expected list has none.
        journal->push_back("exit " + name() + "[" + kids + "]" + (parent() ? "" : " orphan"));
    }
    // Borrowed: it must outlive the node's hook calls.
    std::vector<std::string>* journal;
};

TEST(Node, HooksRunInOrderAndExitSeesIntactSubtree) {
    SceneTree tree;
    std::vector<std::string> j;
    auto a = std::make_unique<Probe>("A", &j);
    // A is not in a tree yet, so adding B and C runs no hooks. They run once A goes under the
    // root: enter from the parent down, ready from the leaves up.
    auto* b = a->add_child(std::make_unique<Probe>("B", &j));
    b->add_child(std::make_unique<Probe>("C", &j));
    Node* a_raw = tree.root()->add_child(std::move(a));
    EXPECT_EQ(j,
              (std::vector<std::string>{"enter A", "enter B", "enter C", "ready C", "ready B", "ready A"}));
    j.clear();
    a_raw->queue_free();
    EXPECT_EQ(tree.root()->child_named("A"), a_raw);  // deferred to the end of the frame
    // Carries out the deferred free, after which a_raw dangles. j is destroyed before tree, so the
    // probes have to be gone by the end of the test.
    tree.step_frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"exit A[B]", "exit B[C]", "exit C[]"}));
    EXPECT_EQ(tree.root()->child_named("A"), nullptr);
}

TEST(Node, PathLookups) {
    SceneTree tree;
    testing::ErrorLog errors;
    auto* screen = tree.root()->emplace_child<Node>("Screen");
    auto* ui = screen->emplace_child<Node>("UI");
    auto* content = ui->emplace_child<Node>("Content");
    auto* ok = content->emplace_child<Control>("Ok");
    auto* hud1 = screen->emplace_child<Node>("HUD");
    auto* hud2 = ui->emplace_child<Node>("Panel");
    hud1->emplace_child<Node>("Notice");
    hud2->emplace_child<Node>("Notice");
    tree.root()->emplace_child<Node>("Service")->emplace_child<Node>("box");

    struct Case {
        const char* path;
        Node* want;
    } cases[] = {
        {"UI/Content/Ok", ok},
        {"UI/Content/../Content/Ok", ok},
        {"/Service/box", tree.root()->find("Service/box")},
        {"**/Ok", ok},
        {"UI/**/Ok", ok},
        {"**/Missing", nullptr},
        {"**/Notice", nullptr},
        {"HUD/**/Notice", hud1->child(0)},
        {"UI/Nope", nullptr},
        {".", screen},
        {"..", tree.root()},
    };
    for (auto& c : cases) EXPECT_EQ(screen->find(c.path), c.want) << c.path;

    std::string why;
    EXPECT_EQ(screen->find("**/Notice", &why), nullptr);
    EXPECT_NE(why.find("several"), std::string::npos) << why;
    EXPECT_EQ(ok->path(), "/Screen/UI/Content/Ok");
    // Three steps up, through Content and UI to Screen, then down to HUD.
    EXPECT_EQ(ok->path_to(hud1), "../../../HUD");

    // Screen alone carries a layout file here; the error for the failed lookup on Content must
    // find it through the parents.
    screen->set_layout_file("layouts/screen.json");
    EXPECT_EQ(screen->get<Control>("UI/Content/Ok"), ok);
    EXPECT_EQ(screen->get<Control>("UI/Content"), nullptr);  // wrong type
    EXPECT_EQ(content->get<Node>("Cancel"), nullptr);
    EXPECT_TRUE(errors.has({"layouts/screen.json", "Cancel", "/Screen/UI/Content"}));
}

TEST(Node2D, TransformAndModulateCompose) {
    Node2D panel("Panel");
    panel.set_position({100, 50});
    panel.set_rotation(90);
    panel.set_scale({2, 2});
    panel.set_modulate(Color(1, 1, 1, 0.5));
    auto* mid = panel.emplace_child<Node>("Group");  // a plain node passes the transform through
    auto* child = mid->emplace_child<Node2D>("Icon");
    child->set_position({10, 0});
    child->set_modulate(Color(1, 0.5, 1, 0.5));

    // (10, 0) scaled by 2 is (20, 0), turned by 90 degrees (0, 20), and moved by (100, 50) gives
    // (100, 70).
    const Vec2 p = child->global_position();
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 70, 1e-9);  // +x rotated 90 degrees points down, scaled by 2
    EXPECT_EQ(child->global_modulate(), Color(1, 0.5, 1, 0.25));
    const Vec2 back = child->to_local(p + Vec2{0, 2});
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

// The canvas transform is kept between reads: every way a node can move, directly or through an
// ancestor, a plain node between, or a change of parent, shows in the next read.
TEST(Node2D, KeptTransformsFollowEveryMove) {
    Node2D top("Top");
    auto* panel = top.emplace_child<Node2D>("Panel");
    auto* group = panel->emplace_child<Node>("Group");
    auto* icon = group->emplace_child<Node2D>("Icon");
    icon->set_position({10, 0});
    auto* other = top.emplace_child<Node2D>("Other");
    other->set_position({500, 500});
    auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; };
    EXPECT_TRUE(near(icon->global_position(), {10, 0}));  // read once: the kept transform is now set

    struct Step {
        const char* what;
        std::function<void()> change;
        Vec2 icon_at;
    };
    // The steps run in order on the same nodes, so an expected point builds on the earlier ones.
    // Turning Top by 90 degrees maps (x, y) to (-y, x), which takes (110, 50) to (-50, 110).
    const Step steps[] = {
        {"the parent moves",
         [&] {
             panel->set_position({100, 50});
         },
         {110, 50}},
        {"the top rotates", [&] { top.set_rotation(90); }, {-50, 110}},
        {"the top rotates back by property", [&] { top.set_property("rotation", 0.0); }, {110, 50}},
        {"the parent scales by property", [&] { panel->set_property("scale:x", 2.0); }, {120, 50}},
        {"the parent moves by property", [&] { panel->set_property("y", 60.0); }, {120, 60}},
        {"the icon moves",
         [&] {
             icon->set_position({0, 5});
         },
         {100, 65}},
        {"the icon is placed on the canvas",
         [&] {
             // The local position is solved back through Panel, at (100, 60) with x scale 2: (130
             // - 100) / 2 = 15 and 90 - 60 = 30.
             icon->set_global_position({130, 90});
         },
         {130, 90}},
        {"the icon changes parents",
         [&] { other->add_child(group->remove_child(icon)); },
         {515, 530}},  // its local position (15, 30) now counts from Other
        {"the new parent moves",
         [&] {
             other->set_position({0, 0});
         },
         {15, 30}},
        {"the icon leaves every parent", [&] { (void)other->remove_child(icon).release(); }, {15, 30}},
    };
    std::unique_ptr<Node> detached;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The last step releases the icon from its owner; detached takes it over, so that it is
        // freed at the end of the test.
        if (!icon->parent() && !detached) detached.reset(icon);
        EXPECT_TRUE(near(icon->global_position(), step.icon_at))
            << icon->global_position().x << ", " << icon->global_position().y;
        // The inverse must be renewed too: the icon's own canvas point has to map to its origin.
        EXPECT_TRUE(near(icon->to_local(step.icon_at), {}));
    }
}

}  // namespace
}  // namespace eng
