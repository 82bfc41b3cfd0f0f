#include "engine/core/control.h"

#include <algorithm>

#include "engine/core/layout.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"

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

std::string_view mouse_filter_name(MouseFilter filter) {
    switch (filter) {
        case MouseFilter::stop:
            return "stop";
        case MouseFilter::pass:
            return "pass";
        case MouseFilter::ignore:
            return "ignore";
    }
    return "stop";
}

const PropertyTable& Control::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("Control", &Node2D::property_table());
        t.add<Control>(
             "size", PropertyType::vec2, "[0, 0]", "the control's rectangle from its position",
             [](const Control& c) -> PropertyValue { return c.size(); },
             [](Control& c, const PropertyValue& v) {
                 Vec2 p;
                 if (!property_vec2(v, p)) return false;
                 c.set_size(p);
                 return true;
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            Vec2 p;
            if (!read_vec2(v, p) || p.x < 0 || p.y < 0) return false;
            static_cast<Control&>(n).set_size(p);
            return true;
        };
        for (const char* name : {"size:x", "size:y"})
            t.add<Control>(
                 name, PropertyType::number, "", "one side of size, for tweens and tracks",
                 [x = std::string_view(name) == "size:x"](const Control& c) -> PropertyValue {
                     return x ? c.size().x : c.size().y;
                 },
                 [x = std::string_view(name) == "size:x"](Control& c, const PropertyValue& v) {
                     const double* d = std::get_if<double>(&v);
                     if (!d) return false;
                     c.set_size(x ? Vec2{*d, c.size().y} : Vec2{c.size().x, *d});
                     return true;
                 })
                .in_layouts = false;
        t.add<Control>(
            "mouse_filter", PropertyType::choice, "\"stop\"",
            "`stop` takes the mouse, `pass` takes it and lets it through, `ignore` lets it by",
            [](const Control& c) -> PropertyValue {
                return std::string(mouse_filter_name(c.mouse_filter()));
            },
            [](Control& c, const PropertyValue& v) {
                const std::string* s = std::get_if<std::string>(&v);
                const auto f = s ? mouse_filter_from_name(*s) : std::nullopt;
                if (f) c.set_mouse_filter(*f);
                return f.has_value();
            });
        // Set by the class, never by a layout: an open drop-down list shows whole over a scroll
        // container that holds its button.
        t.add<Control>(
            "top_level", PropertyType::boolean, "false",
            "drawn and clicked outside its ancestors' clipping (an open drop-down list)",
            [](const Control& c) -> PropertyValue { return c.is_top_level(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng
