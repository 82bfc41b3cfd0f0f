#include "engine/ui/button.h"

#include <cmath>

#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"
#include "engine/ui/skin.h"

namespace eng::ui {

Button::Button(std::string name) : Control(std::move(name)) {
    view_.set_font_size(theme::FONT_SIZE);
    view_.set_center(true);
}

void Button::set_disabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) pressing_ = false;
}

void Button::gui_input(const InputEvent& event) {
    if (disabled_ || event.type != InputType::mouse_button || event.button != MouseButton::left) return;
    if (event.pressed) {
        pressing_ = true;
        button_down.emit();
        return;
    }
    if (!pressing_) return;
    pressing_ = false;
    button_up.emit();
    if (has_point(event.local_position)) pressed.emit();
}

void Button::activate() {
    if (disabled_) return;
    button_down.emit();
    button_up.emit();
    pressed.emit();
}

std::string_view Button::state_name() const {
    if (disabled_) return "disabled";
    if (pressing_ && is_hovered()) return "pressed";
    if (is_hovered()) return "hover";
    return "normal";
}

bool Button::draw_frame(DrawContext& context, std::string_view picture, const SliceMargins& margins) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    if (const Texture* pic = ui_picture(*this, picture, state_name())) {
        draw_nine_slice(context, *pic, rect(), t, m, margins);
        if (has_focus()) context.draw_rect(rect(), t, theme::FOCUS * m, false, 1.0);
        return true;
    }
    context.draw_rect(rect(), t, state_color() * m);
    context.draw_rect(rect(), t, (has_focus() ? theme::FOCUS : theme::BORDER) * m, false, 1.0);
    return false;
}

Color Button::state_color() const {
    if (disabled_) return theme::BUTTON_DISABLED;
    if (pressing_ && is_hovered()) return theme::BUTTON_PRESSED;
    if (is_hovered()) return theme::BUTTON_HOVER;
    return theme::BUTTON;
}

void Button::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // The art's shadow takes its lowest pixels: the caption centres on the face above it.
    const double shadow = draw_frame(context, "button", {12, 12, 12, 12}) ? 3.0 : 0.0;
    const Vec2 content = view_.measure(size().x, raster_scale(context, t));
    const Vec2 origin(0, std::floor((size().y - shadow - content.y) / 2.0));
    view_.draw(context, t, origin, size().x, disabled_ ? theme::TEXT_DISABLED : theme::TEXT, m);
}

bool Button::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "text") {
        if (auto s = prop::as_text(value)) return set_text(*s), true;
        return false;
    }
    if (name == "disabled") {
        if (auto b = prop::as_bool(value)) return set_disabled(*b), true;
        return false;
    }
    if (name == "font_size") {
        if (auto d = prop::as_real(value)) return set_font_size(int(std::lround(*d))), true;
        return false;
    }
    return Control::set_property(name, value);
}

PropertyValue Button::get_property(std::string_view name) const {
    if (name == "text") return text();
    if (name == "disabled") return disabled_;
    if (name == "pressing") return pressing_;
    if (name == "hovered") return is_hovered();
    return Control::get_property(name);
}

}  // namespace eng::ui
