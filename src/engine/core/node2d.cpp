/*
 * Keeps a drawn node's placement, colour and stacking, and turns them into canvas transforms,
 * combined colours and a flat drawing order. Setters store a value and then tell whoever depends
 * on it: the cached transforms of the subtree, the tree's hit tests or its draw order. Canvas
 * transforms are worked out lazily, so a setter only marks them out of date and the next read
 * rebuilds them from the nearest drawn ancestor down. The property table at the end gives tweens,
 * tracks and layouts the same values by name.
 */
#include "engine/core/node2d.h"

#include <algorithm>
#include <tuple>

#include "engine/core/layout.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"

namespace eng {

Node2D::Node2D(std::string name) : Node(std::move(name)) {
    // This mark is what lets the walks below use static_cast to Node2D after is_drawn() instead of
    // a dynamic_cast, so only classes derived from Node2D may carry it.
    add_kind(KIND_DRAWN);
}

void invalidate_global_transforms(Node* n) {
    if (n->is_drawn()) {
        auto* d = static_cast<Node2D*>(n);
        // A node already out of date has its whole subtree out of date too.
        if (d->global_dirty_) return;
        // The early return above relies on the whole subtree being marked along with this node.
        // global_transform() keeps that true by bringing the ancestors up to date before it clears
        // a node's own flag.
        d->global_dirty_ = true;
    }
    // Plain nodes hold no transform but are still walked through, since drawn nodes may sit below
    // them.
    for (const auto& c : n->children()) invalidate_global_transforms(c.get());
}

// Position, rotation and scale setters come here once the new value is stored. The marking also
// happens outside a tree, because global_transform() works on detached nodes too; only the hit
// tests need a tree.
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

// The flip is not part of local_transform(), so the cached transforms stay valid.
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
        // A plain node passes its parent's z on unchanged. Under a drawn parent at z 2, a child
        // with z_index 3 gets 5 while relative and 3 when not.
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
    // The root itself never enters the list, but hiding it empties the list.
    if (!root || !root->visible()) return;
    std::vector<std::pair<int, Node2D*>> layer;
    for (const auto& top_ptr : root->children()) {
        Node* top = top_ptr.get();
        if (!top->visible()) continue;
        // Each child of root is sorted on its own, so a high z cannot lift a node above a later
        // layer.
        layer.clear();
        int z = 0;
        if (top->is_drawn()) {
            auto* d = static_cast<Node2D*>(top);
            z = d->z_index();
            layer.emplace_back(z, d);
        }
        collect(top, z, layer);
        // The sort must be stable: entries were gathered in tree order, and nodes of equal z have
        // to keep it.
        std::stable_sort(layer.begin(), layer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : layer) out.push_back(entry.second);
    }
}

int Node2D::effective_z_index() const {
    int z = z_index_;
    const Node2D* n = this;
    // The climb ends after adding the first ancestor that is not relative. With own z 1, a
    // non-relative parent at 2 and a grandparent at 10, the result is 3.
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
        // The recursion stops at the first ancestor whose cache is current. With a parent at (10,
        // 0) scaled by 2 and this node at (3, 0), the origin lands at (16, 0).
        global_ = p ? p->global_transform() * local_transform() : local_transform();
        global_dirty_ = false;
    }
    return global_;
}

Color Node2D::global_modulate() const {
    Color c = modulate_;
    // Worked out on every call, so changing a modulate needs no invalidation.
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
    // With a singular parent transform, such as a scale of 0, no local position can be solved for
    // and the node stays where it is.
    if (pt.invertible()) set_position(pt.inverse().xform(p));
}

Vec2 Node2D::to_local(Vec2 canvas_point) const {
    const Transform2D t = global_transform();
    if (!t.invertible()) return {};
    return t.inverse().xform(canvas_point);
}

const PropertyTable& Node2D::property_table() {
    // Built once, on the first call, and shared by all nodes that use it. The lambdas reach
    // private fields because they are written inside a member function.
    static const PropertyTable table = [] {
        PropertyTable t("Node2D", &Node::property_table());
        using V = const PropertyValue&;
        // A whole vector, written through its setter, which keeps the cached transforms and the hit
        // tests current; its parts are entries of their own (add_vec2_axis), some under two names.
        auto vec = [&t](const char* name, const char* def, const char* summary, Vec2 Node2D::*member,
                        void (Node2D::*setter)(Vec2)) {
            t.add<Node2D>(
                name, PropertyType::vec2, def, summary,
                [member](const Node2D& n) -> PropertyValue { return n.*member; },
                [member, setter](Node2D& n, V v) {
                    Vec2 p = n.*member;
                    // A value of the wrong type returns before the setter runs, leaving the node
                    // unchanged.
                    if (!property_vec2(v, p)) return false;
                    (n.*setter)(p);
                    return true;
                });
        };
        vec("position", "[0, 0]", "in the parent's coordinates", &Node2D::position_, &Node2D::set_position);
        for (auto [name, summary, axis] : {std::tuple{"x", "position.x, for tweens and tracks", &Vec2::x},
                                           std::tuple{"position:x", "the same as x", &Vec2::x},
                                           std::tuple{"y", "position.y, for tweens and tracks", &Vec2::y},
                                           std::tuple{"position:y", "the same as y", &Vec2::y}})
            t.add_vec2_axis<Node2D>(name, summary, &Node2D::position_, axis, &Node2D::set_position);
        t.add<Node2D>(
            "rotation", PropertyType::number, "0", "degrees, clockwise on screen",
            [](const Node2D& n) -> PropertyValue { return n.rotation_; },
            [](Node2D& n, V v) {
                double d = n.rotation_;
                if (!property_real(v, d)) return false;
                n.set_rotation(d);
                return true;
            });
        t.add<Node2D>(
             "scale", PropertyType::vec2, "[1, 1]", "a number scales both axes alike",
             [](const Node2D& n) -> PropertyValue { return n.scale_; },
             [](Node2D& n, V v) {
                 double d = 0;
                 // A number is tried first: 2 becomes (2, 2). Otherwise the value has to be a
                 // vector.
                 Vec2 s = n.scale_;
                 if (property_real(v, d))
                     s = {d, d};
                 else if (!property_vec2(v, s))
                     return false;
                 n.set_scale(s);
                 return true;
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            Vec2 p;
            if (!read_uniform_vec2(v, p)) return false;
            static_cast<Node2D&>(n).set_scale(p);
            return true;
        };
        t.add_vec2_axis<Node2D>("scale:x", "scale.x", &Node2D::scale_, &Vec2::x, &Node2D::set_scale);
        t.add_vec2_axis<Node2D>("scale:y", "scale.y", &Node2D::scale_, &Vec2::y, &Node2D::set_scale);
        // The offset is left out of local_transform(), so its setter just stores the value and
        // marks nothing out of date.
        vec("offset", "[0, 0]", "shifts the drawn content, not the children", &Node2D::offset_,
            &Node2D::set_offset);
        t.add<Node2D>(
            "flip_h", PropertyType::boolean, "false", "mirrors the drawn content left-right",
            [](const Node2D& n) -> PropertyValue { return n.flip_h_; },
            [](Node2D& n, V v) {
                bool f = n.flip_h_;
                if (!property_bool(v, f)) return false;
                n.set_flip_h(f);
                return true;
            });
        t.add<Node2D>(
             "modulate", PropertyType::color, "\"#ffffff\"", "multiplies down the tree",
             [](const Node2D& n) -> PropertyValue { return n.modulate_; },
             [](Node2D& n, V v) {
                 // Tweens and tracks give a colour; a text is for layouts.
                 if (const Color* c = std::get_if<Color>(&v)) {
                     n.modulate_ = *c;
                     return true;
                 }
                 return false;
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            Color c;
            if (!read_color(v, c)) return false;
            static_cast<Node2D&>(n).set_modulate(c);
            return true;
        };
        // Both names read and write the same alpha channel, but only "alpha" is accepted in
        // layouts.
        for (const char* name : {"alpha", "modulate:a"})
            t.add<Node2D>(
                 name, PropertyType::number, "1", "the modulate's alpha",
                 [](const Node2D& n) -> PropertyValue { return n.modulate_.a; },
                 [](Node2D& n, V v) { return property_real(v, n.modulate_.a); })
                .in_layouts = std::string_view(name) == "alpha";
        for (const char* name : {"z_index", "z"}) {
            PropertyInfo& p = t.add<Node2D>(
                name, PropertyType::integer, "0", "drawing order among drawn nodes: higher is on top",
                [](const Node2D& n) -> PropertyValue { return static_cast<double>(n.z_index_); },
                [](Node2D& n, V v) {
                    double d = 0;
                    if (!property_real(v, d)) return false;
                    // The cast drops the fraction, so a tween passing through 2.7 gives z 2, and
                    // the setter does nothing until the whole number changes.
                    n.set_z_index(static_cast<int>(d));
                    return true;
                });
            // "z" is the layouts' short name; code reads z_index.
            if (std::string_view(name) == "z") p.get = nullptr;
        }
        t.add<Node2D>(
            "z_as_relative", PropertyType::boolean, "true", "z adds to the parent's z",
            [](const Node2D& n) -> PropertyValue { return n.z_as_relative_; },
            [](Node2D& n, V v) {
                // Only a real bool is accepted here; a number or text returns false.
                if (const bool* b = std::get_if<bool>(&v)) {
                    n.set_z_as_relative(*b);
                    return true;
                }
                return false;
            });
        // Reading goes through global_transform(), so it may first rebuild the cached transforms
        // of this node and its ancestors.
        t.add<Node2D>(
            "global_position", PropertyType::vec2, "", "position on the canvas (read only)",
            [](const Node2D& n) -> PropertyValue { return n.global_position(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng
