#pragma once
// Walks whatever a screen shows the way a keyboard player and a mouse player meet it, with no list of
// parts: the focus stepped with Tab round its whole chain and back, and the pointer rested on every
// visible button and item tile. Each focused control must be reachable and draw its ring inside the
// 1280×720 window (and inside any list that clips it); each rest must bring the tooltip the part
// promises, inside the window, clear of the pointer and gone the moment the pointer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../tooltip_rest.h"
#include "engine/core/control.h"
#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/button.h"
#include "engine/ui/focus.h"
#include "engine/ui/skin.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/tooltip.h"

namespace screens_test {

inline const eng::Rect2 WINDOW{0, 0, 1280, 720};

inline bool inside(const eng::Rect2& box, const eng::Rect2& bounds) {
    constexpr double SLACK = 1e-6;
    return box.position.x >= bounds.position.x - SLACK && box.position.y >= bounds.position.y - SLACK &&
           box.end().x <= bounds.end().x + SLACK && box.end().y <= bounds.end().y + SLACK;
}

inline std::string describe(const eng::Rect2& r) {
    return "(" + std::to_string(r.position.x) + ", " + std::to_string(r.position.y) + ") to (" +
           std::to_string(r.end().x) + ", " + std::to_string(r.end().y) + ")";
}

// The outlines a control draws, in canvas units with their colours; everything else it draws is left out.
class OutlineLog : public eng::DrawContext {
public:
    struct Outline {
        eng::Rect2 at;
        eng::Color color;
        bool operator==(const Outline&) const = default;
    };
    std::vector<Outline> outlines;

    void draw_texture(const eng::Texture&, const eng::Rect2&, const eng::Rect2&, const eng::Transform2D&,
                      const eng::Color&, bool) override {}
    void draw_rect(const eng::Rect2& rect, const eng::Transform2D& transform, const eng::Color& color,
                   bool filled, double) override {
        if (!filled) outlines.push_back({eng::ui::canvas_bounds(rect, transform), color});
    }
    void draw_geometry(const eng::Texture*, std::span<const eng::Vertex>, std::span<const int>,
                       const eng::Transform2D&, const eng::Color&) override {}
    void push_clip_rect(const eng::Rect2&) override {}
    void pop_clip_rect() override {}
};

// The focus ring as the focused control draws it: the outlines it draws only while it has the focus,
// as one rectangle in canvas units; nothing when it draws none.
inline std::optional<eng::Rect2> drawn_ring(eng::SceneTree& tree, eng::Control& control) {
    OutlineLog focused, plain;
    control.draw(focused);
    tree.set_focus(nullptr);
    control.draw(plain);
    tree.set_focus(&control);
    std::optional<eng::Rect2> ring;
    for (const auto& o : focused.outlines) {
        if (std::find(plain.outlines.begin(), plain.outlines.end(), o) != plain.outlines.end()) continue;
        if (!ring) {
            ring = o.at;
            continue;
        }
        const eng::Vec2 lo{std::min(ring->position.x, o.at.position.x),
                           std::min(ring->position.y, o.at.position.y)};
        const eng::Vec2 hi{std::max(ring->end().x, o.at.end().x), std::max(ring->end().y, o.at.end().y)};
        ring = eng::Rect2(lo, hi - lo);
    }
    return ring;
}

// The part of the window the control's clipping ancestors (scrolled lists) let it draw in.
inline eng::Rect2 visible_area(const eng::Control& control) {
    eng::Rect2 area = WINDOW;
    for (const eng::Node* n = control.parent(); n; n = n->parent()) {
        const auto* c = dynamic_cast<const eng::Control*>(n);
        if (!c || !c->clips_contents()) continue;
        const eng::Rect2 clip = eng::ui::canvas_bounds(c->rect(), c->global_transform());
        const eng::Vec2 lo{std::max(area.position.x, clip.position.x),
                           std::max(area.position.y, clip.position.y)};
        const eng::Vec2 hi{std::min(area.end().x, clip.end().x), std::min(area.end().y, clip.end().y)};
        area = eng::Rect2(lo, eng::Vec2{std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)});
    }
    return area;
}

// The focused control is one a player can reach (shown, enabled, nothing over it), and its ring is
// drawn whole: inside the window and inside the list that clips it.
inline void check_focused(eng::Harness& h, eng::Control& control) {
    const std::string path = control.path();
    SCOPED_TRACE("focused " + path);
    EXPECT_TRUE(control.is_visible_in_tree());
    EXPECT_TRUE(eng::ui::can_take_focus(h.tree().root(), control)) << "focused while out of reach";
    // Pressed the way the keyboard's accept stands for a click: nothing else takes it there.
    const std::optional<eng::Vec2> point = eng::ui::focus_point(control);
    ASSERT_TRUE(point) << "has no point that takes a click";
    eng::Vec2 at;
    EXPECT_OK(h.player().aim(path, control.to_local(*point), true, at));
    const std::optional<eng::Rect2> ring = drawn_ring(h.tree(), control);
    ASSERT_TRUE(ring) << "draws no focus ring";
    EXPECT_TRUE(inside(*ring, WINDOW)) << "ring " << describe(*ring) << " leaves the window";
    const eng::Rect2 area = visible_area(control);
    EXPECT_TRUE(inside(*ring, area)) << "ring " << describe(*ring) << " is cut off by its list at "
                                     << describe(area);
}

inline std::string focused_path(eng::SceneTree& tree) {
    eng::Control* c = tree.focus_owner();
    return c ? c->path() : std::string("nothing");
}

// Steps the focus with focus_next from nothing until it comes back to the first control, checking
// every control on the way, then once round with focus_prev, which must meet them in reverse order.
// Returns the controls in the order Tab reached them.
inline std::vector<std::string> walk_focus(eng::Harness& h, size_t max_steps = 800) {
    eng::SceneTree& tree = h.tree();
    tree.set_focus(nullptr);
    std::vector<std::string> forward;
    EXPECT_OK(h.key("focus_next"));
    eng::Control* first = tree.focus_owner();
    EXPECT_TRUE(first) << "nothing on the screen takes the focus";
    if (!first) return forward;
    for (eng::Control* c = first; c;) {
        const std::string path = c->path();
        if (std::find(forward.begin(), forward.end(), path) != forward.end()) {
            ADD_FAILURE() << "Tab came back to " << path << " before the first control, " << forward.front();
            return forward;
        }
        forward.push_back(path);
        check_focused(h, *c);
        if (forward.size() >= max_steps) {
            ADD_FAILURE() << "Tab never wrapped in " << max_steps << " steps";
            return forward;
        }
        EXPECT_OK(h.key("focus_next"));
        c = tree.focus_owner();
        if (!c) ADD_FAILURE() << "Tab after " << path << " left nothing focused";
        if (c == first) break;
    }
    std::vector<std::string> backward;
    for (size_t i = 0; i < forward.size(); ++i) {
        EXPECT_OK(h.key("focus_prev"));
        backward.push_back(focused_path(tree));
        if (eng::Control* c = tree.focus_owner()) check_focused(h, *c);
    }
    std::vector<std::string> reversed(forward.rbegin(), forward.rend());
    EXPECT_EQ(backward, reversed) << "Shift+Tab does not retrace Tab";
    tree.set_focus(nullptr);
    return forward;
}

// Which controls must carry a tooltip, beside those that simply do.
using TooltipRule = std::function<bool(const eng::Control&)>;

inline void collect_buttons(eng::Node* node, std::vector<std::string>& out) {
    if (!node->visible()) return;
    if (dynamic_cast<eng::ui::Button*>(node) || dynamic_cast<eng::TextureButton*>(node))
        out.push_back(node->path());
    for (const auto& child : node->children()) collect_buttons(child.get(), out);
}

// A point of the window away from the control, where the pointer goes when it leaves.
inline std::optional<eng::Vec2> away_from(const eng::Control& control) {
    const eng::Rect2 r = eng::ui::canvas_bounds(control.rect(), control.global_transform());
    const eng::Vec2 points[] = {{2, 2},   {1277, 717}, {1277, 2}, {2, 717},
                                {640, 2}, {640, 717},  {2, 360},  {1277, 360}};
    for (const eng::Vec2 p : points)
        if (!r.has_point(p)) return p;
    return std::nullopt;
}

// Rests the pointer on every visible button the pointer can reach (every one in the tree, the
// overlays' included), in tree order. A control must_have() names has to carry a tooltip; one that
// carries one must show it after the rest and not before, from itself, inside the window and clear
// of the pointer, and take it down the frame the pointer leaves. Returns the controls rested on.
inline std::vector<std::string> walk_tooltips(eng::Harness& h, const TooltipRule& must_have) {
    using eng::ui::Tooltips;
    eng::SceneTree& tree = h.tree();
    tree.set_focus(nullptr);
    Tooltips* tips = Tooltips::of(*tree.root());
    EXPECT_TRUE(tips);
    if (!tips) return {};
    constexpr double FRAME = 1.0 / 60.0;
    std::vector<std::string> paths, rested;
    collect_buttons(tree.root(), paths);
    for (const std::string& path : paths) {
        auto* control = dynamic_cast<eng::Control*>(h.find(path));
        eng::Vec2 aim;
        // Covered, off the window or deaf to the mouse: the pointer cannot rest there.
        if (!control || !h.player().aim(path, std::nullopt, false, aim)) continue;
        SCOPED_TRACE("resting on " + path);
        rested.push_back(path);
        const eng::ui::Tooltip* tip = eng::ui::Tooltip::of(*control);
        const bool says = tip && !(tip->content() == eng::ui::TooltipContent{});
        if (must_have(*control)) {
            EXPECT_TRUE(says) << "has no tooltip";
        }
        EXPECT_OK(h.hover(path));
        h.advance(Tooltips::REST_SECONDS - 3 * FRAME);
        EXPECT_FALSE(tips->showing()) << "shown before the rest";
        h.advance(4 * FRAME);
        if (says) {
            EXPECT_TRUE(tips->showing());
            EXPECT_EQ(tips->source(), control);
        }
        if (tips->showing()) {
            EXPECT_TRUE(inside(tips->box(), WINDOW))
                << "tooltip " << describe(tips->box()) << " leaves the window";
            EXPECT_FALSE(boxes_overlap(tips->box(), eng::Rect2(tips->pointer(), Tooltips::POINTER_SIZE)))
                << "tooltip " << describe(tips->box()) << " covers the pointer at " << tips->pointer().x
                << "," << tips->pointer().y;
        }
        if (const auto away = away_from(*control)) {
            eng::InputEvent leave;
            leave.type = eng::InputType::mouse_motion;
            leave.position = *away;
            h.app().inject(leave);
            h.frames(1);
            EXPECT_FALSE(tips->showing()) << "stays after the pointer left";
        }
    }
    return rested;
}

}  // namespace screens_test
