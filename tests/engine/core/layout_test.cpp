/*
 * Builds node trees from JSON layouts and checks the result: a whole screen read from files, then
 * small layouts given as text. LayoutFixture points the tree's layout loader at the test folder
 * and registers two controllers by name; change_scene() or load_text() then builds the nodes, and
 * the controllers' on_ready() hooks leave traces that the tests read back. Faults come back in
 * LayoutResult and also go to the log, so the error tests look at both.
 */
#include <gtest/gtest.h>

#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/core/layout.h"
#include "engine/core/property.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "tree_fixture.h"

namespace eng {
namespace {

// The HUD hides its map button when the part holding it is named HUD, and shows its power notice only
// on the screen registered as "main/orvane".
struct TestHud : Controller {
    void on_ready() override {
        ready_names.push_back(root()->name());
        if (root()->name() == "HUD") get<Control>("MapButton")->hide();
        // current_scene_path() must already give the new screen when on_ready() runs, or this
        // branch is skipped and the notice stays as the layout left it.
        if (tree() && tree()->current_scene_path() == "main/orvane") get("PowerNotice")->show();
    }
    static inline std::vector<std::string> ready_names;
};

struct TestScreen : Controller {
    void on_ready() override {
        // Sub-layout controllers are ready before the screen's.
        hud_ready_first = TestHud::ready_names.size() == 2;
        get<Timer>("RefineTimer")->start();
    }
    bool hud_ready_first = false;
};

struct LayoutFixture : ::testing::Test {
    SceneTree tree;
    void SetUp() override {
        // The list is static and outlives a test; without this, the size() == 2 check in
        // TestScreen would count names from an earlier one.
        TestHud::ready_names.clear();
        tree.layouts().set_root_dir(ORVANE_TEST_DIR "/engine/core");
        tree.layouts().registry().register_controller("TestHud", [] { return std::make_unique<TestHud>(); });
        tree.layouts().registry().register_controller("TestScreen",
                                                      [] { return std::make_unique<TestScreen>(); });
    }
};

TEST_F(LayoutFixture, BuildsScreenWithTwoNamedInstancesOfOneSubLayout) {
    testing::ErrorLog errors;
    tree.register_scene("main/orvane", "layouts/screen.json");
    // With no screen yet, the change is made at once: current_scene() is valid without stepping a
    // frame.
    ASSERT_TRUE(tree.change_scene("main/orvane"));
    Node* screen = tree.current_scene();
    ASSERT_NE(screen, nullptr);
    // front() is not evaluated on an empty list: gtest builds the message only when the check
    // fails.
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
    // The name does not come from the registered path, which ends in orvane.
    EXPECT_EQ(screen->name(), "screen");
    EXPECT_EQ(screen->layout_file(), "layouts/screen.json");

    auto* hud = screen->get<Control>("HUD");
    auto* side = screen->get<Control>("SideHud");
    ASSERT_TRUE(hud && side);
    EXPECT_EQ(hud->layout_file(), "layouts/hud.json");
    EXPECT_EQ(hud->position(), (Vec2{0, 640}));  // the instancing layout's properties win
    EXPECT_EQ(side->rotation(), 90.0);
    EXPECT_EQ(hud->size(), (Vec2{1280, 80}));
    EXPECT_FALSE(hud->get<Control>("MapButton")->visible());
    EXPECT_TRUE(side->get<Control>("MapButton")->visible());
    EXPECT_TRUE(hud->get<Control>("PowerNotice")->visible());
    EXPECT_EQ(TestHud::ready_names, (std::vector<std::string>{"HUD", "SideHud"}));
    // Reads the flag TestScreen set in on_ready(), by which time both HUD parts had to have
    // reported.
    EXPECT_TRUE(dynamic_cast<TestScreen*>(screen->controller())->hud_ready_first);
    EXPECT_EQ(screen->find("**/MapButton"), nullptr);  // two of them

    auto* ok = screen->get<Control>("Panel/Ok");
    EXPECT_EQ(ok->mouse_filter(), MouseFilter::pass);
    // The alphas multiply: 0.5 * 128 / 255 is about 0.251. At a tolerance of 1e-12, taking 128 /
    // 255 for a half would fail.
    EXPECT_NEAR(ok->global_modulate().a, 0.5 * 128.0 / 255.0, 1e-12);  // the panel's fade reaches it
    EXPECT_EQ(screen->nodes_in_group("fading").size(), 1u);
    EXPECT_EQ(screen->get("Pausemenu/Resume")->effective_process_mode(), ProcessMode::always);
    // Running because TestScreen::on_ready() started it.
    EXPECT_FALSE(screen->get<Timer>("RefineTimer")->is_stopped());

    auto* anim = screen->get<AnimationPlayer>("Anim");
    ASSERT_TRUE(anim->play("intro"));
    // play() applies the start of the animation at once: Ok is hidden before a frame has been
    // stepped, and is shown again within the next 30.
    EXPECT_FALSE(ok->visible());
    tree.step_frames(30);
    EXPECT_EQ(screen->get<Node2D>("Panel")->position(), (Vec2{100, 50}));
    EXPECT_TRUE(ok->visible());
}

TEST_F(LayoutFixture, ErrorsNameFileAndNodePath) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> fragments;
    } cases[] = {
        {"unknown type",
         R"({"type":"Node","name":"R","children":[{"type":"Wobbler","name":"W"}]})",
         {"t.json at R/W", "unknown type 'Wobbler'"}},
        {"unknown property",
         R"({"type":"Node2D","name":"R","children":[{"type":"Control","name":"B","colour":1}]})",
         {"t.json at R/B", "unknown property 'colour'"}},
        {"duplicate key",
         R"({"type":"Node","name":"R","children":[{"type":"Node2D","name":"P","position":[0,0],"position":[1,1]}]})",
         {"t.json at R/P", "duplicate key 'position'"}},
        {"duplicate key in root",
         R"({"type":"Node","name":"R","type":"Node"})",
         {"t.json at R", "duplicate key 'type'"}},
        {"duplicate sibling",
         R"({"type":"Node","name":"R","children":[{"type":"Node","name":"Ok"},{"type":"Control","name":"Ok"}]})",
         {"t.json at R", "duplicate part name 'Ok'"}},
        {"bad value",
         R"({"type":"Node","name":"R","children":[{"type":"Control","name":"B","size":"big"}]})",
         {"t.json at R/B", "'size'"}},
        {"wrong type for a property",
         R"({"type":"Node","name":"R","children":[{"type":"Node2D","name":"N","visible":1}]})",
         {"t.json at R/N", "'visible'", "takes a bool"}},
        {"read-only property",
         R"({"type":"Node","name":"R","children":[{"type":"Node2D","name":"N","global_position":[1,2]}]})",
         {"t.json at R/N", "'global_position'", "cannot be set in a layout"}},
        {"no name",
         R"({"type":"Node","name":"R","children":[{"type":"Node"}]})",
         {"t.json at R", "without a name"}},
        {"missing sub-layout",
         R"({"type":"Node","name":"R","children":[{"instance":"layouts/nope.json","name":"N"}]})",
         {"layouts/nope.json", "cannot read"}},
        {"instance cycle",
         R"({"type":"Node","name":"R","children":[{"instance":"layouts/cycle.json","name":"C"}]})",
         {"layouts/cycle.json at loop/again", "instances itself"}},
        {"track to no node",
         R"({"type":"Node","name":"R","children":[{"type":"AnimationPlayer","name":"A","animations":{"x":{"length":1,
            "tracks":[{"path":"Gone","property":"x","keys":[{"time":0,"value":1}]}]}}}]})",
         {"t.json at", "A", "animation 'x'", "Gone"}},
        {"duplicate key in a long object",
         R"({"type":"Node","name":"R","children":[{"type":"Node","name":"P","a0":0,"a1":0,"a2":0,"a3":0,"a4":0,
            "a5":0,"a6":0,"a7":0,"a8":0,"a9":0,"a10":0,"a11":0,"a12":0,"a13":0,"a14":0,"a15":0,"a3":1}]})",
         {"t.json at R/P", "duplicate key 'a3'"}},
        {"syntax",
         "{\"type\":\"Node\",\n  \"name\" \"R\"}",
         {"t.json", "not valid JSON", "line 2, column 10"}},
    };
    for (auto& c : cases) {
        // A fresh log per case, so the count below covers this load alone.
        testing::ErrorLog errors;
        LayoutResult r = tree.layouts().load_text("layouts/t.json", c.json);
        EXPECT_FALSE(r.ok()) << c.what;
        bool found = false;
        for (auto& e : r.errors) {
            bool all = true;
            // All fragments must occur in the same error; pieces scattered over two errors do not
            // count as a match.
            for (auto& f : c.fragments) all = all && e.find(f) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.what << ": " << (r.errors.empty() ? "no error" : r.errors.front());
        EXPECT_EQ(errors.lines().size(), r.errors.size()) << c.what << ": every error is logged";
    }
    // What is sound is still built; the faulty part is left out.
    LayoutResult r = tree.layouts().load_text(
        "layouts/t.json",
        R"({"type":"Node","name":"R","children":[{"type":"Wobbler","name":"W"},{"type":"Node","name":"K"}]})");
    // A result can hold both errors and a usable tree: the load has failed, yet root is set. W is
    // dropped and K remains, hence one child.
    ASSERT_NE(r.root, nullptr);
    EXPECT_EQ(r.root->child_count(), 1u);
    EXPECT_EQ(tree.layouts().validate("layouts/broken.json").size(), 1u);
}

TEST_F(LayoutFixture, TypesFromOtherModulesReadTheirOwnPropertiesWithContext) {
    // As a picture node would: a missing file is an error naming file and path, and the part draws nothing.
    struct Picture : Node2D {
        using Node2D::Node2D;
        std::string texture;
        // Built once, on the first call, and chained to Node2D's table, which is how position is
        // found on a Picture.
        static const PropertyTable& table() {
            static const PropertyTable t = [] {
                PropertyTable pt("Picture", &Node2D::property_table());
                // The result of read_layout tells the loader whether the value was handled. False
                // makes it report a bad value with file and node path, as for the number 7 on Odd.
                pt.add<Picture>("texture", PropertyType::picture, "", "the picture drawn", nullptr, nullptr)
                    .read_layout = [](Node& n, const LayoutValue& v, LayoutContext& ctx) {
                    if (!v.is_text()) return false;
                    if (v.as_text().starts_with("missing"))
                        ctx.error("missing picture " + v.as_text());
                    else
                        static_cast<Picture&>(n).texture = v.as_text();
                    // True after ctx.error() as well: the fault has been reported in its own
                    // words, and texture stays empty.
                    return true;
                };
                return pt;
            }();
            return t;
        }
        // Gives lookups made through the base class Picture's own table; with the inherited one,
        // texture would be an unknown property.
        const PropertyTable& properties() const override { return table(); }
    };
    auto& reg = tree.layouts().registry();
    // Must come before load_text(), which builds parts by their registered type name.
    reg.register_type("Picture", "Node2D", [] { return std::make_unique<Picture>(); });
    testing::ErrorLog errors;
    LayoutResult r = tree.layouts().load_text("layouts/p.json", R"({"type":"Node","name":"R","children":[
        {"type":"Picture","name":"Cog","texture":"art/cog.svg","position":[5,5]},
        {"type":"Picture","name":"Lost","texture":"missing.png"},
        {"type":"Picture","name":"Odd","texture":7}]})");
    ASSERT_NE(r.root, nullptr);
    EXPECT_EQ(r.root->find_as<Picture>("Cog")->texture, "art/cog.svg");
    EXPECT_EQ(r.root->find_as<Picture>("Cog")->position(), (Vec2{5, 5}));  // base-type properties apply
    EXPECT_TRUE(errors.has({"layouts/p.json at R/Lost: missing picture missing.png"}));
    EXPECT_TRUE(errors.has({"layouts/p.json at R/Odd: bad value for property 'texture'"}));
}

}  // namespace
}  // namespace eng
