#pragma once
// Reading generic property values (from tweens, animation tracks and scripts) into typed values.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/node.h"

namespace eng::ui::prop {

// A finite real (bools read as 0/1).
inline std::optional<double> as_real(const PropertyValue& v) {
    if (const double* d = std::get_if<double>(&v))
        return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}
inline std::optional<bool> as_bool(const PropertyValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const double* d = std::get_if<double>(&v)) return *d != 0.0;
    return std::nullopt;
}
inline std::optional<std::string> as_text(const PropertyValue& v) {
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
}
inline std::optional<Color> as_color(const PropertyValue& v) {
    if (const Color* c = std::get_if<Color>(&v)) return *c;
    if (const std::string* s = std::get_if<std::string>(&v)) {
        Color c;
        if (Color::from_hex(s->c_str(), c)) return c;
    }
    return std::nullopt;
}
inline std::optional<Vec2> as_vec2(const PropertyValue& v) {
    if (const Vec2* p = std::get_if<Vec2>(&v)) return *p;
    return std::nullopt;
}

}  // namespace eng::ui::prop
