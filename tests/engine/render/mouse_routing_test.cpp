// Mouse events routed through mouse filters and click masks to the controls that take them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/texture_button.h"

namespace eng {
namespace {

class CountingControl : public Control {
public:
    using Control::Control;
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
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) mask.set_bit(x, y, !(x < 5 && y < 5));
    b->set_click_mask(std::move(mask));
    return b;
}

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
            cover = tree.root()->emplace_child<CountingControl>("Cover");
            cover->set_position({150, 150});
            cover->set_size({200, 200});
            cover->set_mouse_filter(*c.cover);
        }
        MouseRouter router;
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
    e.position = button->to_global({75, 75});
    router.route(tree.root(), e);
    router.pointer_left();
    EXPECT_FALSE(button->is_hovered());
}

}  // namespace
}  // namespace eng
