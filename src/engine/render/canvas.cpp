#include "engine/render/canvas.h"

#include <algorithm>
#include <unordered_map>

namespace eng {
namespace {

// Gathers the visible drawn nodes under n with their drawing order, worked out on the way down
// (z_index added to the parent's while relative), so sorting never walks up the tree again.
void collect(Node* n, int z_base, std::vector<std::pair<int, Node2D*>>& out) {
    for (const auto& c : n->children()) {
        Node* child = c.get();
        if (!child->visible()) continue;
        int z = z_base;
        if (auto* d = dynamic_cast<Node2D*>(child)) {
            z = d->z_index() + (d->z_as_relative() ? z_base : 0);
            out.emplace_back(z, d);
        }
        collect(child, z, out);
    }
}

}  // namespace

std::vector<Node2D*> draw_order(Node* root) {
    std::vector<Node2D*> out;
    if (!root || !root->visible()) return out;
    std::vector<std::pair<int, Node2D*>> layer;
    for (const auto& top_ptr : root->children()) {
        Node* top = top_ptr.get();
        if (!top->visible()) continue;
        layer.clear();
        int z = 0;
        if (auto* d = dynamic_cast<Node2D*>(top)) {
            z = d->z_index();
            layer.emplace_back(z, d);
        }
        collect(top, z, layer);
        std::stable_sort(layer.begin(), layer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : layer) out.push_back(entry.second);
    }
    return out;
}

namespace {

bool reads_true(const Control& c, std::string_view property) {
    const PropertyValue v = c.get_property(property);
    const bool* on = std::get_if<bool>(&v);
    return on && *on;
}

// How a node takes part in clipping: whether it clips what is under it, and whether it stands
// outside the clipping of its own ancestors (an open drop-down list, drawn over everything).
struct ClipRole {
    bool clips = false;
    bool top_level = false;
};

ClipRole clip_role(const Node* n) {
    auto* c = dynamic_cast<const Control*>(n);
    if (!c) return {};
    return {reads_true(*c, "clip_contents"), reads_true(*c, "top_level")};
}

// The canvas box a clipping control shows its children in.
Rect2 clip_box(const Control& c) {
    const Transform2D t = c.global_transform();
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

}  // namespace

void draw_tree(Node* root, DrawContext& context) {
    // Nodes under a clipping control (a scroll container) are drawn inside its box, whatever their
    // place in the drawing order; each node's part in clipping is read once per frame.
    std::unordered_map<const Node*, ClipRole> roles;
    auto role = [&](const Node* n) -> const ClipRole& {
        auto [it, fresh] = roles.try_emplace(n);
        if (fresh) it->second = clip_role(n);
        return it->second;
    };
    std::vector<const Control*> clips;
    for (Node2D* n : draw_order(root)) {
        clips.clear();
        for (const Node* p = n; !role(p).top_level && (p = p->parent());)
            if (role(p).clips) clips.push_back(static_cast<const Control*>(p));
        // A control wholly outside its clipping boxes draws nothing: skip it, so a long scrolled list
        // only prepares the pictures and texts in view.
        if (!clips.empty()) {
            if (auto* c = dynamic_cast<Control*>(n)) {
                Rect2 seen = clip_box(*c);
                for (const Control* box : clips) seen = intersect(seen, clip_box(*box));
                if (seen.size.x <= 0 || seen.size.y <= 0) continue;
            }
        }
        for (auto c = clips.rbegin(); c != clips.rend(); ++c) context.push_clip_rect(clip_box(**c));
        n->draw(context);
        for (size_t i = 0; i < clips.size(); ++i) context.pop_clip_rect();
    }
}

bool inside_clipping_ancestors(const Control& control, Vec2 canvas_point) {
    for (const Node* p = &control; !clip_role(p).top_level && (p = p->parent());) {
        auto* c = dynamic_cast<const Control*>(p);
        if (c && reads_true(*c, "clip_contents") && !c->rect().has_point(c->to_local(canvas_point)))
            return false;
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
        for (Node* n = c; !clip_role(n).top_level && (n = n->parent());)
            if (auto* up = dynamic_cast<Control*>(n); up && up->takes_mouse()) add(up);
    return path;
}

std::vector<Control*> controls_at(Node* root, Vec2 canvas_point) {
    std::vector<Control*> out;
    const std::vector<Node2D*> order = draw_order(root);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* c = dynamic_cast<Control*>(*it);
        if (!c || !c->takes_mouse() || !c->hit_test(canvas_point) ||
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
    set_hovered({});
}

void MouseRouter::refresh_hover(Node* root) {
    if (!has_pointer_) {
        set_hovered({});
        return;
    }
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
