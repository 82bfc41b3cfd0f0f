#include "engine/ui/camera.h"

#include <cmath>

#include "engine/ui/property_util.h"

namespace eng::ui {

Camera::Camera(std::string name) : Node2D(std::move(name)) {
    apply();
}

void Camera::apply() {
    // world → view: view/2 + (p − center) × zoom, i.e. translate by view/2 − center × zoom, scale by zoom.
    set_scale(zoom_);
    set_position(view_ / 2.0 - center_ * zoom_);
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
    return view_ / 2.0 + (world - center_) * zoom_;
}

Vec2 Camera::view_to_world(Vec2 view) const {
    return center_ + Vec2((view.x - view_.x / 2) / zoom_.x, (view.y - view_.y / 2) / zoom_.y);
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
