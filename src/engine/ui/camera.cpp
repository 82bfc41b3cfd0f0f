#include "engine/ui/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/property_util.h"

namespace eng::ui {

Camera::Camera(std::string name) : Node2D(std::move(name)) {
    apply();
}

void Camera::apply() {
    // world → view: view/2 + (p − c) × zoom, i.e. translate by view/2 − c × zoom, scale by zoom, where
    // c is the centre as shown.
    set_scale(zoom_);
    set_position(view_ / 2.0 - shown_center() * zoom_);
}

Vec2 Camera::shown_center() const {
    if (!limits_) return center_;
    const Vec2 half(view_.x / 2 / zoom_.x, view_.y / 2 / zoom_.y);
    const auto hold = [](double c, double lo, double hi, double half_span) {
        if (hi - lo <= 2 * half_span) return (lo + hi) / 2;  // the view is wider than the limits
        return std::clamp(c, lo + half_span, hi - half_span);
    };
    const Rect2& w = *limits_;
    return Vec2(hold(center_.x, w.position.x, w.end().x, half.x),
                hold(center_.y, w.position.y, w.end().y, half.y));
}

Rect2 Camera::visible_rect() const {
    const Vec2 size(view_.x / zoom_.x, view_.y / zoom_.y);
    return Rect2(shown_center() - size / 2.0, size);
}

void Camera::set_limits(std::optional<Rect2> world) {
    if (world && !(world->size.x > 0 && world->size.y > 0)) world.reset();
    limits_ = world;
    apply();
}

void Camera::set_zoom(Vec2 zoom) {
    if (!(zoom.x > 0) || !(zoom.y > 0) || !std::isfinite(zoom.x) || !std::isfinite(zoom.y)) return;
    zoom_ = zoom;
    apply();
}

void Camera::set_center(Vec2 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return;
    center_ = center;
    apply();
}

void Camera::set_view_size(Vec2 size) {
    view_ = size;
    apply();
}

Vec2 Camera::world_to_view(Vec2 world) const {
    return view_ / 2.0 + (world - shown_center()) * zoom_;
}

Vec2 Camera::view_to_world(Vec2 view) const {
    return shown_center() + Vec2((view.x - view_.x / 2) / zoom_.x, (view.y - view_.y / 2) / zoom_.y);
}

bool Camera::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "zoom") {
        if (auto v = prop::as_vec2(value)) return set_zoom(*v), true;
        if (auto d = prop::as_real(value)) return set_zoom(*d), true;
        return false;
    }
    const auto d = prop::as_real(value);
    if (name == "zoom:x") return d ? (set_zoom(Vec2(*d, zoom_.y)), true) : false;
    if (name == "zoom:y") return d ? (set_zoom(Vec2(zoom_.x, *d)), true) : false;
    if (name == "center:x") return d ? (set_center(Vec2(*d, center_.y)), true) : false;
    if (name == "center:y") return d ? (set_center(Vec2(center_.x, *d)), true) : false;
    if (name == "center") {
        if (auto v = prop::as_vec2(value)) return set_center(*v), true;
        return false;
    }
    if (name == "view_size") {
        if (auto v = prop::as_vec2(value)) return set_view_size(*v), true;
        return false;
    }
    return Node2D::set_property(name, value);
}

PropertyValue Camera::get_property(std::string_view name) const {
    if (name == "zoom") return zoom_.x;  // uniform zoom reads as one number (what tweens animate)
    if (name == "zoom:x") return zoom_.x;
    if (name == "zoom:y") return zoom_.y;
    if (name == "center") return center_;
    if (name == "view_size") return view_;
    return Node2D::get_property(name);
}

}  // namespace eng::ui
