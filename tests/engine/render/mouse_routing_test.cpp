// Mouse events routed through mouse filters and click masks to the controls that take them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/texture_button.h"

namespace eng {
namespace {

// Sends pointer events through a MouseRouter into small scene trees and checks which control takes
// a press and which one is hovered. Events enter by route() with the tree's root, and results are
// read from the button's pressed signal, from is_hovered() and from counters kept by the two test
// controls. The first two tests share one masked button and move the pointer themselves. The last
// routes a single motion, then changes the tree step by step and relies on refresh_hover() alone,
// so its steps must run in order.
class CountingControl : public Control {
public:
    using Control::Control;
    // Releases are not counted, so a full click from click_at adds exactly one.
    void gui_input(const InputEvent& event) override {
        if (event.type == InputType::mouse_button && event.pressed) ++presses;
    }
    int presses = 0;
};

// A 100x100 button at (200, 200) whose mask leaves the picture's top-left quarter transparent.
TextureButton* masked_button(SceneTree& tree) {
    auto* b = tree.root()->emplace_child<TextureButton>("Button");
    b->set_position({200, 200});
    b->set_size({100, 100});
    Bitmap mask(10, 10);
    // A set bit takes clicks. The 10x10 mask stretches over the 100x100 button, so local (75, 75)
    // falls on bit (7, 7), which is set, and (20, 20) on bit (2, 2), which is clear.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) mask.set_bit(x, y, !(x < 5 && y < 5));
    b->set_click_mask(std::move(mask));
    return b;
}

// One event object serves all three calls, so the press and the release keep the motion's position
// and the release keeps the left button.
void click_at(SceneTree& tree, MouseRouter& router, Vec2 p) {
    InputEvent e;
    e.type = InputType::mouse_motion;
    e.position = p;
    router.route(tree.root(), e);
    e.type = InputType::mouse_button;
    e.button = MouseButton::left;
    e.pressed = true;
    router.route(tree.root(), e);
    e.pressed = false;
    router.route(tree.root(), e);
}

TEST(MouseRouting, FiltersAndMasksDecideWhoTakesTheClick) {
    struct Case {
        const char* name;
        std::optional<MouseFilter> cover;  // a control over the whole button, or none
        bool flipped;
        Vec2 local;  // where on the button
        bool button_pressed;
        bool cover_pressed;
    };
    // Flipping mirrors the mask with the picture: local x = 80 then reads the mask where 20 was,
    // in the clear quarter. Of the covers, stop keeps the click, pass shares it with the button
    // below, and ignore leaves it to the button.
    const Case cases[] = {
        {"opaque pixel", std::nullopt, false, {75, 75}, true, false},
        {"transparent corner", std::nullopt, false, {20, 20}, false, false},
        {"flipped: the corner moves right", std::nullopt, true, {20, 20}, true, false},
        {"flipped: transparent on the right", std::nullopt, true, {80, 20}, false, false},
        {"covered by stop", MouseFilter::stop, false, {75, 75}, false, true},
        {"covered by pass", MouseFilter::pass, false, {75, 75}, true, true},
        {"covered by ignore", MouseFilter::ignore, false, {75, 75}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree tree;
        TextureButton* button = masked_button(tree);
        button->set_flip_h(c.flipped);
        int pressed = 0;
        button->pressed.connect(button, [&pressed] { ++pressed; });
        CountingControl* cover = nullptr;
        if (c.cover) {
            // Added after the button, so it lies above it and meets the click first.
            cover = tree.root()->emplace_child<CountingControl>("Cover");
            cover->set_position({150, 150});
            cover->set_size({200, 200});
            cover->set_mouse_filter(*c.cover);
        }
        MouseRouter router;
        // Local (75, 75) becomes (275, 275), inside the cover's 150..350 square as well, so both
        // controls are candidates for the click.
        click_at(tree, router, button->to_global(c.local));
        EXPECT_EQ(pressed, c.button_pressed ? 1 : 0);
        if (cover) {
            EXPECT_EQ(cover->presses, c.cover_pressed ? 1 : 0);
        }
    }
}

TEST(MouseRouting, HoverFollowsThePointerAndLeavesWithIt) {
    SceneTree tree;
    TextureButton* button = masked_button(tree);
    MouseRouter router;
    InputEvent e;
    e.type = InputType::mouse_motion;
    e.position = button->to_global({75, 75});
    router.route(tree.root(), e);
    EXPECT_TRUE(button->is_hovered());
    e.position = button->to_global({20, 20});  // still inside the rectangle, but off the mask
    router.route(tree.root(), e);
    EXPECT_FALSE(button->is_hovered());
    // The hover is won back first; otherwise the check after pointer_left() would pass on a hover
    // that was already gone.
    e.position = button->to_global({75, 75});
    router.route(tree.root(), e);
    router.pointer_left();
    EXPECT_FALSE(button->is_hovered());
}

// A control that counts the hit tests made on it.
class ProbedControl : public Control {
public:
    using Control::Control;
    // Counts the test and leaves the answer to Control, so probing does not alter what is hit. The
    // method is const, hence the mutable counter.
    bool has_point(Vec2 local) const override {
        ++tests;
        return Control::has_point(local);
    }
    mutable int tests = 0;
};

// The pointer rests; the tree changes under it. Each change must show in the hover on the next
// refresh, and a refresh with nothing changed must not hit-test at all.
TEST(MouseRouting, ARestingPointerSeesEveryChangeUnderIt) {
    SceneTree tree;
    auto* layer = tree.root()->emplace_child<Node2D>("Layer");  // z orders within a layer
    auto* frame = layer->emplace_child<Control>("Frame");
    // The frame, the scroll container and the content all ignore the mouse, so none of them can
    // take the hover in the target's place.
    frame->set_mouse_filter(MouseFilter::ignore);
    auto* scroll = frame->emplace_child<ui::ScrollContainer>("Scroll");
    scroll->set_size({300, 300});
    scroll->set_mouse_filter(MouseFilter::ignore);
    auto* content = scroll->emplace_child<Control>("Content");
    // 900 high in a box of 300 leaves 600 to scroll, the offset used below.
    content->set_size({300, 900});
    content->set_mouse_filter(MouseFilter::ignore);
    auto* target = content->emplace_child<ProbedControl>("Target");
    // The target spans 50..150 on both axes, with the resting pointer at (100, 100) in its middle.
    target->set_position({50, 50});
    target->set_size({100, 100});
    auto* elsewhere = layer->emplace_child<Node2D>("Elsewhere");
    elsewhere->set_position({600, 0});
    tree.step_frames(1);

    MouseRouter router;
    InputEvent e;
    e.type = InputType::mouse_motion;
    e.position = {100, 100};
    router.route(tree.root(), e);
    ASSERT_TRUE(target->is_hovered());

    ProbedControl* cover = nullptr;
    // Takes ownership when the target leaves the tree, so its hover and counter can still be read
    // after the last step.
    std::unique_ptr<Node> parked;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool hovered;
    };
    // Each step starts from the state the one before left. The cover stays on ignore once set, so
    // the later steps that expect a hover depend on that step, and the pause is still on when the
    // target leaves.
    const Step steps[] = {
        {"nothing changes", [] {}, true},
        {"an ancestor moves away",
         [&] {
             // Shifts the target to x 450..550, away from the pointer.
             frame->set_position({400, 0});
         },
         false},
        {"it moves back",
         [&] {
             frame->set_position({0, 0});
         },
         true},
        {"an ancestor is hidden", [&] { frame->hide(); }, false},
        {"it is shown", [&] { frame->show(); }, true},
        {"the list scrolls it out of its box",
         [&] {
             // Carries the target up to y -550..-450, above the visible box.
             scroll->set_scroll({0, 600});
         },
         false},
        {"the list scrolls back",
         [&] {
             scroll->set_scroll({0, 0});
         },
         true},
        {"the target shrinks",
         [&] {
             // Its far corner is now at (60, 60), short of the pointer.
             target->set_size({10, 10});
         },
         false},
        {"it grows back",
         [&] {
             target->set_size({100, 100});
         },
         true},
        {"a cover comes over it",
         [&] {
             // A later child than the frame at the same z index, so it is drawn over the target
             // until the frame's z index is raised.
             cover = layer->emplace_child<ProbedControl>("Cover");
             cover->set_size({200, 200});
         },
         false},
        {"the target is drawn above the cover", [&] { frame->set_z_index(1); }, true},
        {"and below again", [&] { frame->set_z_index(0); }, false},
        {"the cover lets the mouse through", [&] { cover->set_mouse_filter(MouseFilter::ignore); }, true},
        {"the target changes parents", [&] { elsewhere->add_child(content->remove_child(target)); }, false},
        {"its new parent comes under the pointer",
         [&] {
             // The target kept its local position of (50, 50), so it spans 50..150 again.
             elsewhere->set_position({0, 0});
         },
         true},
        {"the game pauses", [&] { tree.set_paused(true); }, false},
        {"the target keeps working through the pause", [&] { target->set_process_mode(ProcessMode::always); },
         true},
        {"the target leaves the tree", [&] { parked = elsewhere->remove_child(target); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // No motion is routed after a change, so the refresh has to notice it without any event.
        router.refresh_hover(tree.root());
        EXPECT_EQ(target->is_hovered(), step.hovered);
        // A second refresh with nothing changed tests nothing.
        const int before = target->tests + (cover ? cover->tests : 0);
        // The count was taken after the first refresh, which is free to hit-test.
        router.refresh_hover(tree.root());
        EXPECT_EQ(target->tests + (cover ? cover->tests : 0), before);
    }
}

}  // namespace
}  // namespace eng
