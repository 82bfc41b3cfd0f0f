/*
 * Turns left-button presses and releases into signals and draws the button to match its state. One
 * flag, set on press and cleared on release or when disabled, links the input code with the look.
 * The picture name and the plain colour are chosen from the same conditions in the same order.
 * Drawing paints the background first and then centres the caption on it.
 */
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
    // Drops a press in progress, so its release raises nothing, even if the button is enabled
    // again before then.
    if (disabled) pressing_ = false;
}

void Button::gui_input(const InputEvent& event) {
    if (disabled_ || event.type != InputType::mouse_button || event.button != MouseButton::left) return;
    if (event.pressed) {
        pressing_ = true;
        button_down.emit();
        return;
    }
    // A release whose press began elsewhere is ignored.
    if (!pressing_) return;
    // Cleared before the signals, so handlers already see the button as released. Letting go
    // outside raises button_up but not pressed.
    pressing_ = false;
    button_up.emit();
    if (has_point(event.local_position)) pressed.emit();
}

// Raises the signals in the order of a real click, without touching the pressing flag.
void Button::activate() {
    if (disabled_) return;
    button_down.emit();
    button_up.emit();
    pressed.emit();
}

std::string_view Button::state_name() const {
    if (disabled_) return "disabled";
    // Needs the pointer over the button, so dragging off while holding shows the normal look,
    // matching a release there that would not count.
    if (pressing_ && is_hovered()) return "pressed";
    if (is_hovered()) return "hover";
    return "normal";
}

bool Button::draw_frame(DrawContext& context, std::string_view picture, const SliceMargins& margins) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // Without a picture for this state the plain shapes below are used. The result tells the
    // caller whether to allow for the picture's shadow.
    if (const Texture* pic = ui_picture(*this, picture, state_name())) {
        draw_nine_slice(context, *pic, rect(), t, m, margins);
        if (has_focus()) context.draw_rect(rect(), t, theme::FOCUS * m, false, 1.0);
        return true;
    }
    context.draw_rect(rect(), t, state_color() * m);
    context.draw_rect(rect(), t, (has_focus() ? theme::FOCUS : theme::BORDER) * m, false, 1.0);
    return false;
}

// Keep this order in step with state_name, or the plain and pictured looks will disagree.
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
    // With a height of 40, a shadow of 3 and text 21 high, the caption starts at 8. Rounding down
    // keeps the start on a whole unit.
    const Vec2 origin(0, std::floor((size().y - shadow - content.y) / 2.0));
    view_.draw(context, t, origin, size().x, disabled_ ? theme::TEXT_DISABLED : theme::TEXT, m);
}

const PropertyTable& Button::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("Button", &Control::property_table());
        t.add<Button>("text", PropertyType::text, "\"\"", "", getter(&Button::text),
                      setter(&Button::set_text));
        t.add<Button>("disabled", PropertyType::boolean, "false", "a disabled button takes no clicks",
                      getter(&Button::disabled), setter(&Button::set_disabled));
        // The null getter makes this property write-only; the two below have a null setter
        // instead.
        t.add<Button>("font_size", PropertyType::integer, "", "pixels", nullptr,
                      setter(&Button::set_font_size));
        t.add<Button>("pressing", PropertyType::boolean, "", "held down by the pointer (read only)",
                      getter(&Button::is_pressing), nullptr);
        t.add<Button>(
            "hovered", PropertyType::boolean, "", "under the pointer (read only)",
            [](const Button& b) -> PropertyValue { return b.is_hovered(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
