/*
 * Shows a world layer through a view by turning a centre, a zoom, a view size and optional limits
 * into the node's own scale and position, which its children inherit. The setters store their
 * value and then call apply(), so the transform follows the fields. shown_center() is the shared
 * base of apply(), visible_rect() and both point conversions, which keeps drawing and coordinate
 * mapping in agreement.
 */
#include "engine/ui/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/layout.h"
#include "engine/data/value.h"
#include "engine/ui/property_util.h"

namespace eng::ui {

Camera::Camera(std::string name) : Node2D(std::move(name)) {
    // With the default fields this gives position (640, 360) − (640, 360) × 1 = (0, 0), so world
    // and view coordinates start out equal.
    apply();
}

void Camera::apply() {
    // world → view: view/2 + (p − c) × zoom, i.e. translate by view/2 − c × zoom, scale by zoom, where
    // c is the centre as shown.
    set_scale(zoom_);
    // At zoom 2 with the default view and centre, x is 640 − 640 × 2 = −640, and world x 640 lands
    // at −640 + 1280 = 640, the middle.
    set_position(view_ / 2.0 - shown_center() * zoom_);
}

Vec2 Camera::shown_center() const {
    if (!limits_) return center_;
    // Half the view in world units: a 1280 wide view at zoom 2 reaches 320 to either side. With
    // limits from 0 to 2000, a centre at 100 is then held at 320.
    const Vec2 half(view_.x / 2 / zoom_.x, view_.y / 2 / zoom_.y);
    const auto hold = [](double c, double lo, double hi, double half_span) {
        // Must come before the clamp, because std::clamp needs its lower bound not to exceed its
        // upper one.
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
    // A rect without area means no limits. The negated test also catches NaN sizes.
    if (world && !(world->size.x > 0 && world->size.y > 0)) world.reset();
    limits_ = world;
    apply();
}

void Camera::set_zoom(Vec2 zoom) {
    // Zoom is a divisor in shown_center() and view_to_world(), so zero, negative, infinite and NaN
    // values leave the old zoom in place.
    if (!(zoom.x > 0) || !(zoom.y > 0) || !std::isfinite(zoom.x) || !std::isfinite(zoom.y)) return;
    zoom_ = zoom;
    apply();
}

void Camera::set_center(Vec2 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) return;
    // Stored as asked, not as held by the limits, so a later zoom in can bring the view closer to
    // this point.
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

// The inverse of world_to_view(): both must use the same shown centre for a round trip to return
// the same point.
Vec2 Camera::view_to_world(Vec2 view) const {
    return shown_center() + Vec2((view.x - view_.x / 2) / zoom_.x, (view.y - view_.y / 2) / zoom_.y);
}

const PropertyTable& Camera::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        using V = const PropertyValue&;
        PropertyTable t("Camera", &Node2D::property_table());
        t.add<Camera>(
             "zoom", PropertyType::number, "1",
             "a number or [x, y]; a uniform zoom reads as one number (tweenable)",
             [](const Camera& c) -> PropertyValue { return c.zoom_.x; },
             [](Camera& c, V v) {
                 if (auto p = as_vec2(v)) return c.set_zoom(*p), true;
                 if (auto d = as_real(v)) return c.set_zoom(*d), true;
                 return false;
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            Vec2 p;
            if (!read_uniform_vec2(v, p)) return false;
            static_cast<Camera&>(n).set_zoom(p);
            return true;
        };
        // The parameter type of setter picks the Vec2 overload of set_zoom. Writing the field
        // alone would skip the checks and apply().
        const auto part = [&t](const char* name, Vec2 Camera::*member, double Vec2::*axis,
                               void (Camera::*setter)(Vec2)) {
            t.add_vec2_axis<Camera>(name, "one part, for tweens and tracks", member, axis, setter);
        };
        part("zoom:x", &Camera::zoom_, &Vec2::x, &Camera::set_zoom);
        part("zoom:y", &Camera::zoom_, &Vec2::y, &Camera::set_zoom);
        part("center:x", &Camera::center_, &Vec2::x, &Camera::set_center);
        part("center:y", &Camera::center_, &Vec2::y, &Camera::set_center);
        t.add<Camera>(
            "center", PropertyType::vec2, "", "the world point shown in the middle of the view",
            [](const Camera& c) -> PropertyValue { return c.center_; }, setter(&Camera::set_center));
        t.add<Camera>(
            "view_size", PropertyType::vec2, "", "the size of the view on the canvas",
            [](const Camera& c) -> PropertyValue { return c.view_; }, setter(&Camera::set_view_size));
        return t;
    }();
    return table;
}

}  // namespace eng::ui
