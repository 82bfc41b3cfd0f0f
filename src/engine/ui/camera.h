#pragma once
// Camera: a drawn node over a world layer (its children). It shows the world point `center` in the
// middle of the view, magnified by `zoom` about that point; zoom and center are properties, so tweens
// and animation tracks move them (the facility map zooms to 1.5 and back). With limits set (the
// world picture's rect), the view never leaves the picture: the centre shown is held back from the
// edges as far as the zoom requires, so a zoom on a point near an edge shows no ground beyond it.
#include <optional>
#include <string>

#include "engine/core/node2d.h"

namespace eng::ui {

class Camera : public Node2D {
public:
    explicit Camera(std::string name = "Camera");

    // Magnification, both axes (values at or below zero are refused).
    void set_zoom(Vec2 zoom);
    void set_zoom(double zoom) { set_zoom(Vec2(zoom, zoom)); }
    Vec2 zoom() const { return zoom_; }
    // The world point asked to be shown at the middle of the view.
    void set_center(Vec2 center);
    Vec2 center() const { return center_; }
    // The world rect the view must stay inside (none: no limit). A rect smaller than the view at
    // the current zoom is centred in it.
    void set_limits(std::optional<Rect2> world);
    const std::optional<Rect2>& limits() const { return limits_; }
    // The world point shown at the middle of the view: `center` held inside the limits.
    Vec2 shown_center() const;
    // The world rect the view shows at the current zoom.
    Rect2 visible_rect() const;
    // Size of the view in canvas units (default the 1280x720 canvas).
    void set_view_size(Vec2 size);
    Vec2 view_size() const { return view_; }
    // The canvas point where a world point appears, and back.
    Vec2 world_to_view(Vec2 world) const;
    Vec2 view_to_world(Vec2 view) const;

    // The table of Camera: zoom, center, view_size and their parts.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    void apply();
    Vec2 zoom_{1, 1};
    Vec2 center_{640, 360};
    Vec2 view_{1280, 720};
    std::optional<Rect2> limits_;
};

}  // namespace eng::ui
