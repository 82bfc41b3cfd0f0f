#include "engine/core/control.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace eng {

std::optional<MouseFilter> mouse_filter_from_name(std::string_view n) {
    if (n == "stop") return MouseFilter::stop;
    if (n == "pass") return MouseFilter::pass;
    if (n == "ignore") return MouseFilter::ignore;
    return std::nullopt;
}

Control::Control(std::string name) : Node2D(std::move(name)) {
    add_kind(KIND_CONTROL);
}

void Control::set_size(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    if (SceneTree* t = tree()) t->mark_hit_changed();
    if (Node* p = parent()) p->on_children_changed();
}

void Control::set_mouse_filter(MouseFilter f) {
    if (f == mouse_filter_) return;
    mouse_filter_ = f;
    if (SceneTree* t = tree()) t->mark_hit_changed();
}

Rect2 Control::global_rect() const {
    const Transform2D& t = global_transform();
    const Vec2 c[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform({0, size_.y}), t.xform(size_)};
    double x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect2(x0, y0, x1 - x0, y1 - y0);
}

bool Control::hit_test(Vec2 canvas_point) const {
    const Transform2D& t = global_transform();
    if (!t.invertible()) return false;
    return has_point(t.inverse().xform(canvas_point));
}

bool Control::takes_mouse() const {
    return mouse_filter_ != MouseFilter::ignore && is_visible_in_tree() && can_process();
}

void Control::notify_hover(bool inside) {
    if (inside == hovered_) return;
    hovered_ = inside;
    if (inside)
        mouse_entered.emit();
    else
        mouse_exited.emit();
}

void Control::grab_focus() {
    if (tree()) tree()->set_focus(this);
}

void Control::release_focus() {
    if (tree() && has_focus()) tree()->set_focus(nullptr);
}

bool Control::has_focus() const {
    return tree() && tree()->focus_owner() == this;
}

bool Control::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "size") {
        if (auto* v = std::get_if<Vec2>(&value)) {
            set_size(*v);
            return true;
        }
        return false;
    }
    if (name == "size:x" || name == "size:y") {
        auto* d = std::get_if<double>(&value);
        if (!d) return false;
        set_size(name == "size:x" ? Vec2{*d, size_.y} : Vec2{size_.x, *d});
        return true;
    }
    return Node2D::set_property(name, value);
}

PropertyValue Control::get_property(std::string_view name) const {
    if (name == "size") return size_;
    if (name == "size:x") return size_.x;
    if (name == "size:y") return size_.y;
    return Node2D::get_property(name);
}

}  // namespace eng
