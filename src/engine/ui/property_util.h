#pragma once
// Reading generic property values (from tweens, animation tracks and scripts) into typed values, and
// the getters and setters of property tables built from a control's own accessors.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/property.h"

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

// A table setter calling a control's own setter with the value read as its argument's type
// (whole numbers are rounded to the nearest).
template <typename T, typename R, typename A>
std::function<bool(T&, const PropertyValue&)> setter(R (T::*set)(A)) {
    return [set](T& node, const PropertyValue& v) {
        using Arg = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<Arg, bool>) {
            const auto b = as_bool(v);
            if (!b) return false;
            (node.*set)(*b);
        } else if constexpr (std::is_integral_v<Arg>) {
            const auto d = as_real(v);
            if (!d) return false;
            (node.*set)(Arg(std::lround(*d)));
        } else if constexpr (std::is_floating_point_v<Arg>) {
            const auto d = as_real(v);
            if (!d) return false;
            (node.*set)(*d);
        } else if constexpr (std::is_same_v<Arg, Color>) {
            const auto c = as_color(v);
            if (!c) return false;
            (node.*set)(*c);
        } else if constexpr (std::is_same_v<Arg, Vec2>) {
            const auto p = as_vec2(v);
            if (!p) return false;
            (node.*set)(*p);
        } else {
            static_assert(std::is_same_v<Arg, std::string>, "a setter of a property value type");
            const auto s = as_text(v);
            if (!s) return false;
            (node.*set)(*s);
        }
        return true;
    };
}

// A table getter returning a control's own getter as a property value (numbers as reals).
template <typename T, typename R>
std::function<PropertyValue(const T&)> getter(R (T::*get)() const) {
    return [get](const T& node) -> PropertyValue {
        using Ret = std::remove_cvref_t<R>;
        if constexpr (std::is_same_v<Ret, bool>)
            return (node.*get)();
        else if constexpr (std::is_arithmetic_v<Ret>)
            return double((node.*get)());
        else
            return PropertyValue((node.*get)());
    };
}

}  // namespace eng::ui::prop
