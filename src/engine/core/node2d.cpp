#include "engine/core/node2d.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace eng {

Node2D::Node2D(std::string name) : Node(std::move(name)) {
    add_kind(KIND_DRAWN);
}

void invalidate_global_transforms(Node* n) {
    if (n->is_drawn()) {
        auto* d = static_cast<Node2D*>(n);
        // A node already out of date has its whole subtree out of date too.
        if (d->global_dirty_) return;
        d->global_dirty_ = true;
    }
    for (const auto& c : n->children()) invalidate_global_transforms(c.get());
}

void Node2D::transform_changed() {
    invalidate_global_transforms(this);
    if (SceneTree* t = tree()) t->mark_hit_changed();
}

void Node2D::set_position(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    transform_changed();
}

void Node2D::set_rotation(double degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    transform_changed();
}

void Node2D::set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    transform_changed();
}

void Node2D::set_flip_h(bool f) {
    if (f == flip_h_) return;
    flip_h_ = f;
    // A mirrored picture button tests its click mask mirrored.
    if (SceneTree* t = tree()) t->mark_hit_changed();
}

void Node2D::set_z_index(int z) {
    if (z == z_index_) return;
    z_index_ = z;
    if (SceneTree* t = tree()) t->mark_draw_order_changed();
}

void Node2D::set_z_as_relative(bool r) {
    if (r == z_as_relative_) return;
    z_as_relative_ = r;
    if (SceneTree* t = tree()) t->mark_draw_order_changed();
}

namespace {

// Gathers the visible drawn nodes under n with their drawing order, worked out on the way down
// (z_index added to the parent's while relative), so sorting never walks up the tree again.
void collect(Node* n, int z_base, std::vector<std::pair<int, Node2D*>>& out) {
    for (const auto& c : n->children()) {
        Node* child = c.get();
        if (!child->visible()) continue;
        int z = z_base;
        if (child->is_drawn()) {
            auto* d = static_cast<Node2D*>(child);
            z = d->z_index() + (d->z_as_relative() ? z_base : 0);
            out.emplace_back(z, d);
        }
        collect(child, z, out);
    }
}

}  // namespace

void collect_draw_order(Node* root, std::vector<Node2D*>& out) {
    out.clear();
    if (!root || !root->visible()) return;
    std::vector<std::pair<int, Node2D*>> layer;
    for (const auto& top_ptr : root->children()) {
        Node* top = top_ptr.get();
        if (!top->visible()) continue;
        layer.clear();
        int z = 0;
        if (top->is_drawn()) {
            auto* d = static_cast<Node2D*>(top);
            z = d->z_index();
            layer.emplace_back(z, d);
        }
        collect(top, z, layer);
        std::stable_sort(layer.begin(), layer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : layer) out.push_back(entry.second);
    }
}

int Node2D::effective_z_index() const {
    int z = z_index_;
    const Node2D* n = this;
    while (n->z_as_relative_) {
        n = drawn_parent(n);
        if (!n) break;
        z += n->z_index_;
    }
    return z;
}

const Transform2D& Node2D::global_transform() const {
    if (global_dirty_) {
        const Node2D* p = drawn_parent(this);
        global_ = p ? p->global_transform() * local_transform() : local_transform();
        global_dirty_ = false;
    }
    return global_;
}

Color Node2D::global_modulate() const {
    Color c = modulate_;
    for (const Node2D* p = drawn_parent(this); p; p = drawn_parent(p)) c = p->modulate_ * c;
    return c;
}

void Node2D::set_global_position(Vec2 p) {
    const Node2D* dp = drawn_parent(this);
    if (!dp) {
        set_position(p);
        return;
    }
    const Transform2D pt = dp->global_transform();
    if (pt.invertible()) set_position(pt.inverse().xform(p));
}

Vec2 Node2D::to_local(Vec2 canvas_point) const {
    const Transform2D t = global_transform();
    if (!t.invertible()) return {};
    return t.inverse().xform(canvas_point);
}

namespace {
bool as_real(const PropertyValue& v, double& out) {
    if (auto* d = std::get_if<double>(&v)) {
        out = *d;
        return true;
    }
    if (auto* b = std::get_if<bool>(&v)) {
        out = *b ? 1.0 : 0.0;
        return true;
    }
    return false;
}
}  // namespace

bool Node2D::set_property(std::string_view name, const PropertyValue& value) {
    double d = 0.0;
    if (name == "position" || name == "scale" || name == "offset") {
        const Vec2* v = std::get_if<Vec2>(&value);
        Vec2 given;
        if (v) {
            given = *v;
        } else if (name == "scale" && as_real(value, d)) {
            given = {d, d};
        } else {
            return false;
        }
        if (name == "position")
            set_position(given);
        else if (name == "scale")
            set_scale(given);
        else
            offset_ = given;
        return true;
    }
    if (name == "modulate") {
        if (auto* c = std::get_if<Color>(&value)) {
            modulate_ = *c;
            return true;
        }
        return false;
    }
    if (name == "flip_h") {
        if (!as_real(value, d)) return false;
        set_flip_h(d >= 0.5);
        return true;
    }
    if (name == "x" || name == "position:x" || name == "y" || name == "position:y" || name == "rotation" ||
        name == "alpha" || name == "modulate:a" || name == "scale:x" || name == "scale:y" ||
        name == "z_index") {
        if (!as_real(value, d)) return false;
        if (name == "x" || name == "position:x")
            set_position({d, position_.y});
        else if (name == "y" || name == "position:y")
            set_position({position_.x, d});
        else if (name == "rotation")
            set_rotation(d);
        else if (name == "alpha" || name == "modulate:a")
            modulate_.a = d;
        else if (name == "scale:x")
            set_scale({d, scale_.y});
        else if (name == "scale:y")
            set_scale({scale_.x, d});
        else
            set_z_index(static_cast<int>(d));
        return true;
    }
    return Node::set_property(name, value);
}

PropertyValue Node2D::get_property(std::string_view name) const {
    if (name == "position") return position_;
    if (name == "x" || name == "position:x") return position_.x;
    if (name == "y" || name == "position:y") return position_.y;
    if (name == "rotation") return rotation_;
    if (name == "scale") return scale_;
    if (name == "scale:x") return scale_.x;
    if (name == "scale:y") return scale_.y;
    if (name == "offset") return offset_;
    if (name == "flip_h") return flip_h_;
    if (name == "modulate") return modulate_;
    if (name == "alpha" || name == "modulate:a") return modulate_.a;
    if (name == "z_index") return static_cast<double>(z_index_);
    if (name == "global_position") return global_position();
    return Node::get_property(name);
}

}  // namespace eng
