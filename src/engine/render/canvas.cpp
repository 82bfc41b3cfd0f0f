#include "engine/render/canvas.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene_tree.h"

namespace eng {
namespace {

// The drawing order under root: the tree's kept list when root is the tree's root, else worked out
// now.
std::shared_ptr<const std::vector<Node2D*>> ordered(Node* root) {
    if (root && root->tree() && root == root->tree()->root()) return root->tree()->draw_order();
    auto out = std::make_shared<std::vector<Node2D*>>();
    collect_draw_order(root, *out);
    return out;
}

// The canvas box a clipping control shows its children in.
Rect2 clip_box(const Control& c) {
    const Transform2D& t = c.global_transform();
    const Rect2 r = c.rect();
    const Vec2 corners[4] = {t.xform(r.position), t.xform(Vec2(r.end().x, r.position.y)), t.xform(r.end()),
                             t.xform(Vec2(r.position.x, r.end().y))};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return Rect2(lo, hi - lo);
}

Rect2 intersect(const Rect2& a, const Rect2& b) {
    const double x0 = std::max(a.position.x, b.position.x), y0 = std::max(a.position.y, b.position.y);
    const double x1 = std::min(a.end().x, b.end().x), y1 = std::min(a.end().y, b.end().y);
    return Rect2(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
}

// Whether n stands outside its ancestors' clipping (an open drop-down list).
bool stands_alone(const Node* n) {
    return n->is_control() && static_cast<const Control*>(n)->is_top_level();
}

bool clips(const Node* n) {
    return n->is_control() && static_cast<const Control*>(n)->clips_contents();
}

}  // namespace

std::vector<Node2D*> draw_order(Node* root) {
    return *ordered(root);
}

void draw_tree(Node* root, DrawContext& context) {
    // Nodes under a clipping control (a scroll container) are drawn inside its box, whatever their
    // place in the drawing order.
    std::vector<const Control*> boxes;
    const auto order = ordered(root);
    for (Node2D* n : *order) {
        boxes.clear();
        for (const Node* p = n; !stands_alone(p) && (p = p->parent());)
            if (clips(p)) boxes.push_back(static_cast<const Control*>(p));
        // A control wholly outside its clipping boxes draws nothing: skip it, so a long scrolled list
        // only prepares the pictures and texts in view.
        if (!boxes.empty() && n->is_control()) {
            Rect2 seen = clip_box(*static_cast<Control*>(n));
            for (const Control* box : boxes) seen = intersect(seen, clip_box(*box));
            if (seen.size.x <= 0 || seen.size.y <= 0) continue;
        }
        for (auto c = boxes.rbegin(); c != boxes.rend(); ++c) context.push_clip_rect(clip_box(**c));
        n->draw(context);
        for (size_t i = 0; i < boxes.size(); ++i) context.pop_clip_rect();
    }
}

bool inside_clipping_ancestors(const Control& control, Vec2 canvas_point) {
    for (const Node* p = &control; !stands_alone(p) && (p = p->parent());) {
        if (!clips(p)) continue;
        auto* c = static_cast<const Control*>(p);
        if (!c->rect().has_point(c->to_local(canvas_point))) return false;
    }
    return true;
}

std::vector<Control*> wheel_path(const std::vector<Control*>& hits) {
    std::vector<Control*> path;
    auto add = [&path](Control* c) {
        if (std::find(path.begin(), path.end(), c) == path.end()) path.push_back(c);
    };
    for (Control* c : hits) add(c);
    for (Control* c : hits)
        for (Node* n = c; !stands_alone(n) && (n = n->parent());)
            if (n->is_control() && static_cast<Control*>(n)->takes_mouse()) add(static_cast<Control*>(n));
    return path;
}

std::vector<Control*> controls_at(Node* root, Vec2 canvas_point) {
    std::vector<Control*> out;
    const auto order = ordered(root);
    // Every node of the order is visible down from root; whether root itself is shown is read once.
    const bool shown = root && root->is_visible_in_tree();
    if (!shown) return out;
    for (auto it = order->rbegin(); it != order->rend(); ++it) {
        if (!(*it)->is_control()) continue;
        auto* c = static_cast<Control*>(*it);
        if (c->mouse_filter() == MouseFilter::ignore || !c->can_process() || !c->hit_test(canvas_point) ||
            !inside_clipping_ancestors(*c, canvas_point))
            continue;
        out.push_back(c);
        if (c->mouse_filter() == MouseFilter::stop) break;
    }
    return out;
}

Control* MouseRouter::captured() const {
    return capture_.get();
}

void MouseRouter::set_hovered(const std::vector<Control*>& now) {
    // Exits first (topmost first), then enters, so a handler sees a consistent state.
    std::vector<Ref> keep;
    for (const Ref& r : hovered_) {
        Control* c = r.get();
        if (!c) continue;
        if (std::find(now.begin(), now.end(), c) == now.end()) {
            c->notify_hover(false);
        } else {
            keep.push_back(r);
        }
    }
    for (Control* c : now) {
        const bool had = std::any_of(keep.begin(), keep.end(), [&](const Ref& r) { return r.get() == c; });
        if (!had) {
            keep.push_back({c, c->lifetime()});
            c->notify_hover(true);
        }
    }
    hovered_ = std::move(keep);
}

void MouseRouter::pointer_left() {
    has_pointer_ = false;
    hover_known_ = false;
    set_hovered({});
}

void MouseRouter::refresh_hover(Node* root) {
    if (!has_pointer_) {
        set_hovered({});
        return;
    }
    // Under a resting pointer the hover can only change when the tree does: skip the hit tests when
    // nothing a hit test reads has changed since the last look. The count is read before the look, so
    // a change made by an enter or exit handler brings another look next frame.
    SceneTree* tree = root ? root->tree() : nullptr;
    const bool whole_tree = tree && tree->root() == root;
    if (whole_tree && hover_known_ && hover_root_ == root && hover_pointer_ == pointer_ &&
        hover_version_ == tree->hit_version())
        return;
    hover_known_ = whole_tree;
    hover_root_ = root;
    hover_pointer_ = pointer_;
    if (whole_tree) hover_version_ = tree->hit_version();
    // While a button is held, only the control that took the press can be hovered.
    std::vector<Control*> now = controls_at(root, pointer_);
    if (Control* cap = captured()) {
        const bool over = std::find(now.begin(), now.end(), cap) != now.end();
        now.clear();
        if (over) now.push_back(cap);
    }
    set_hovered(now);
}

std::vector<Control*> MouseRouter::route(Node* root, const InputEvent& event) {
    if (!event.is_mouse()) return {};
    hover_known_ = false;  // the event may change the capture and the hover
    pointer_ = event.position;
    has_pointer_ = true;
    auto deliver = [&](Control* c) {
        InputEvent local = event;
        local.local_position = c->to_local(event.position);
        c->gui_input(local);
    };
    Control* cap = captured();
    if (cap && !cap->takes_mouse()) {  // hidden, disabled by a pause, or filter changed: let go
        capture_ = {};
        pressed_.clear();
        cap = nullptr;
    }
    if (event.type == InputType::mouse_motion && cap) {
        refresh_hover(root);
        deliver(cap);
        return {cap};
    }
    if (event.type == InputType::mouse_button && !event.pressed && cap && event.button == capture_button_) {
        // The release goes to every control the press reached (those under a `pass` control too),
        // so that none of them is left holding a press.
        std::vector<Ref> pressed = std::move(pressed_);
        pressed_.clear();
        capture_ = {};
        capture_button_ = MouseButton::none;
        std::vector<Control*> out;
        for (const Ref& r : pressed)
            if (Control* c = r.get()) {
                deliver(c);
                out.push_back(c);
            }
        refresh_hover(root);
        return out;
    }
    std::vector<Control*> targets = controls_at(root, event.position);
    if (event.type == InputType::mouse_wheel) {
        std::vector<std::pair<Control*, std::weak_ptr<void>>> path;
        for (Control* c : wheel_path(targets)) path.emplace_back(c, c->lifetime());
        std::vector<Control*> out;
        for (auto& [c, token] : path) {
            if (token.expired()) continue;
            (void)c->take_accepted();
            deliver(c);
            out.push_back(c);
            if (!token.expired() && c->take_accepted()) break;
        }
        return out;
    }
    if (event.type == InputType::mouse_motion) set_hovered(targets);
    if (event.type == InputType::mouse_button && event.pressed && !targets.empty() && !cap) {
        capture_ = {targets.front(), targets.front()->lifetime()};
        capture_button_ = event.button;
        pressed_.clear();
        for (Control* c : targets) pressed_.push_back({c, c->lifetime()});
    }
    // Handlers may free controls of the list: deliver only to those still alive.
    std::vector<std::pair<Control*, std::weak_ptr<void>>> alive;
    alive.reserve(targets.size());
    for (Control* c : targets) alive.emplace_back(c, c->lifetime());
    for (auto& [c, token] : alive)
        if (!token.expired()) deliver(c);
    return targets;
}

}  // namespace eng
