#pragma once
// Small 2D maths for the node tree: vectors, rectangles, colours and affine transforms.
#include <cmath>

namespace eng {

// A 2D point or direction in canvas units.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    // Component-wise product (used for scales).
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    // Euclidean length.
    double length() const { return std::hypot(x, y); }
};

// An axis-aligned rectangle: top-left corner and size.
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}

    // True when p lies inside, counting the top and left edges but not the bottom and right ones.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr Vec2 end() const { return position + size; }
    constexpr bool operator==(const Rect2&) const = default;
};

// An RGBA colour with float channels, 1.0 = full. Colours multiply down the tree.
struct Color {
    double r = 1.0;
    double g = 1.0;
    double b = 1.0;
    double a = 1.0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}

    // Channel-wise product.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Parses "#rrggbb" or "#rrggbbaa"; false (and c untouched) when malformed.
    static bool from_hex(const char* text, Color& out);
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform2D {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    // Translation, rotation by degrees (clockwise on a y-down canvas), scaling.
    static Transform2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transform2D rotation_degrees(double degrees);
    static Transform2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translate * rotate * scale: the local transform of a drawn node.
    static Transform2D from_parts(Vec2 position, double rotation_degrees, Vec2 scale);

    // This transform applied after o: (this * o)(p) == this(o(p)).
    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Maps a point.
    Vec2 xform(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Maps a direction (no translation).
    Vec2 basis_xform(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    double determinant() const { return a * d - b * c; }
    // The inverse; the identity when the transform is singular (a zero scale): check invertible() first.
    Transform2D inverse() const;
    // Whether the inverse exists.
    bool invertible() const { return std::fabs(determinant()) > 1e-12; }
    Vec2 origin() const { return {tx, ty}; }
    bool operator==(const Transform2D&) const = default;
};

// Linear interpolation helpers used by tweens and animations.
constexpr double lerp(double from, double to, double w) {
    return from + (to - from) * w;
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, double w) {
    return {lerp(from.x, to.x, w), lerp(from.y, to.y, w)};
}
constexpr Color lerp(const Color& from, const Color& to, double w) {
    return {lerp(from.r, to.r, w), lerp(from.g, to.g, w), lerp(from.b, to.b, w), lerp(from.a, to.a, w)};
}

}  // namespace eng
