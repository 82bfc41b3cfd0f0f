#include "engine/core/node2d.h"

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
            position_ = given;
        else if (name == "scale")
            scale_ = given;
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
        flip_h_ = d >= 0.5;
        return true;
    }
    if (name == "x" || name == "position:x" || name == "y" || name == "position:y" || name == "rotation" ||
        name == "alpha" || name == "modulate:a" || name == "scale:x" || name == "scale:y" ||
        name == "z_index") {
        if (!as_real(value, d)) return false;
        if (name == "x" || name == "position:x")
            position_.x = d;
        else if (name == "y" || name == "position:y")
            position_.y = d;
        else if (name == "rotation")
            rotation_ = d;
        else if (name == "alpha" || name == "modulate:a")
            modulate_.a = d;
        else if (name == "scale:x")
            scale_.x = d;
        else if (name == "scale:y")
            scale_.y = d;
        else
            z_index_ = static_cast<int>(d);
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
