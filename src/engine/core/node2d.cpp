#include "engine/core/node2d.h"

#include "engine/core/layout.h"
#include "engine/data/value.h"

namespace eng {

Node2D::Node2D(std::string name) : Node(std::move(name)) {}

Node2D* drawn_parent(const Node* n) {
    for (Node* p = n->parent(); p; p = p->parent())
        if (auto* d = dynamic_cast<Node2D*>(p)) return d;
    return nullptr;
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

Transform2D Node2D::global_transform() const {
    Transform2D t = local_transform();
    for (const Node2D* p = drawn_parent(this); p; p = drawn_parent(p)) t = p->local_transform() * t;
    return t;
}

Color Node2D::global_modulate() const {
    Color c = modulate_;
    for (const Node2D* p = drawn_parent(this); p; p = drawn_parent(p)) c = p->modulate_ * c;
    return c;
}

void Node2D::set_global_position(Vec2 p) {
    const Node2D* dp = drawn_parent(this);
    if (!dp) {
        position_ = p;
        return;
    }
    const Transform2D pt = dp->global_transform();
    if (pt.invertible()) position_ = pt.inverse().xform(p);
}

Vec2 Node2D::to_local(Vec2 canvas_point) const {
    const Transform2D t = global_transform();
    if (!t.invertible()) return {};
    return t.inverse().xform(canvas_point);
}

const PropertyTable& Node2D::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("Node2D", &Node::property_table());
        using V = const PropertyValue&;
        // A whole vector, or one of its parts under a second name ("x" and "position:x").
        auto vec = [&t](const char* name, const char* def, const char* summary, Vec2 Node2D::*member) {
            t.add<Node2D>(
                name, PropertyType::vec2, def, summary,
                [member](const Node2D& n) -> PropertyValue { return n.*member; },
                [member](Node2D& n, V v) { return property_vec2(v, n.*member); });
        };
        auto part = [&t](const char* name, const char* summary, Vec2 Node2D::*member, double Vec2::*axis) {
            PropertyInfo& p = t.add<Node2D>(
                name, PropertyType::number, "", summary,
                [member, axis](const Node2D& n) -> PropertyValue { return (n.*member).*axis; },
                [member, axis](Node2D& n, V v) { return property_real(v, (n.*member).*axis); });
            p.in_layouts = false;
        };
        vec("position", "[0, 0]", "in the parent's coordinates", &Node2D::position_);
        part("x", "position.x, for tweens and tracks", &Node2D::position_, &Vec2::x);
        part("position:x", "the same as x", &Node2D::position_, &Vec2::x);
        part("y", "position.y, for tweens and tracks", &Node2D::position_, &Vec2::y);
        part("position:y", "the same as y", &Node2D::position_, &Vec2::y);
        t.add<Node2D>(
            "rotation", PropertyType::number, "0", "degrees, clockwise on screen",
            [](const Node2D& n) -> PropertyValue { return n.rotation_; },
            [](Node2D& n, V v) { return property_real(v, n.rotation_); });
        t.add<Node2D>(
             "scale", PropertyType::vec2, "[1, 1]", "a number scales both axes alike",
             [](const Node2D& n) -> PropertyValue { return n.scale_; },
             [](Node2D& n, V v) {
                 double d = 0;
                 if (property_real(v, d)) {
                     n.scale_ = {d, d};
                     return true;
                 }
                 return property_vec2(v, n.scale_);
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            Vec2 p;
            if (v.is_number())
                p = {v.as_real(), v.as_real()};
            else if (!read_vec2(v, p))
                return false;
            static_cast<Node2D&>(n).set_scale(p);
            return true;
        };
        part("scale:x", "scale.x", &Node2D::scale_, &Vec2::x);
        part("scale:y", "scale.y", &Node2D::scale_, &Vec2::y);
        vec("offset", "[0, 0]", "shifts the drawn content, not the children", &Node2D::offset_);
        t.add<Node2D>(
            "flip_h", PropertyType::boolean, "false", "mirrors the drawn content left-right",
            [](const Node2D& n) -> PropertyValue { return n.flip_h_; },
            [](Node2D& n, V v) { return property_bool(v, n.flip_h_); });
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
                    n.z_index_ = static_cast<int>(d);
                    return true;
                });
            // "z" is the layouts' short name; code reads z_index.
            if (std::string_view(name) == "z") p.get = nullptr;
        }
        t.add<Node2D>(
            "z_as_relative", PropertyType::boolean, "true", "z adds to the parent's z",
            [](const Node2D& n) -> PropertyValue { return n.z_as_relative_; },
            [](Node2D& n, V v) {
                if (const bool* b = std::get_if<bool>(&v)) {
                    n.z_as_relative_ = *b;
                    return true;
                }
                return false;
            });
        t.add<Node2D>(
            "global_position", PropertyType::vec2, "", "position on the canvas (read only)",
            [](const Node2D& n) -> PropertyValue { return n.global_position(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng
