#pragma once
// Input as controls see it. Positions are in canvas coordinates (1280x720 space); the router fills
// `local_position` with the position in the receiving control's own coordinates.
#include <cstdint>
#include <string>

#include "engine/core/math2d.h"

namespace eng {

enum class InputType { mouse_button, mouse_motion, mouse_wheel, key, text };
enum class MouseButton { none, left, right, middle };

// Modifier bits of `InputEvent::modifiers`.
enum KeyModifier : uint32_t { MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4, MOD_SUPER = 8 };

struct InputEvent {
    InputType type = InputType::mouse_motion;
    Vec2 position;        // canvas coordinates (mouse events)
    Vec2 local_position;  // in the receiving control's coordinates
    Vec2 relative;        // motion since the previous motion event
    MouseButton button = MouseButton::none;
    bool pressed = false;  // button or key down (false: released)
    bool double_click = false;
    bool echo = false;       // a key repeat
    Vec2 wheel;              // wheel steps; +y is away from the user
    int32_t keycode = 0;     // the platform's key code
    uint32_t modifiers = 0;  // KeyModifier bits
    std::string text;        // UTF-8 typed text (text events)
    std::string action;      // the input action this key maps to, if any ("accept", "left", ...)

    bool is_mouse() const {
        return type == InputType::mouse_button || type == InputType::mouse_motion ||
               type == InputType::mouse_wheel;
    }
    bool is_left_press() const {
        return type == InputType::mouse_button && button == MouseButton::left && pressed;
    }
};

}  // namespace eng
