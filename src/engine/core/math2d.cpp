/*
 * Parses hex colours and builds and inverts the affine transforms that place drawn nodes.
 * from_parts applies scale first, then the turn it takes from rotation_degrees, then the position.
 */
#include "engine/core/math2d.h"

#include <cstring>
#include <numbers>

namespace eng {

namespace {
int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

// Six digits fill only three channels, so alpha keeps its preset 1: "#ff8000" gives 1, 128/255, 0
// and 1. out is written only once every digit has parsed.
bool Color::from_hex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    double ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = hex_digit(text[1 + 2 * i]);
        const int lo = hex_digit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = (hi * 16 + lo) / 255.0;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

Transform2D Transform2D::rotation_degrees(double degrees) {
    // Exact values at the right angles keep rotated layouts free of rounding noise.
    double s, c;
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below, which reaches the exact
    // case s = -1, c = 0.
    const double m = std::fmod(degrees, 360.0);
    const double norm = m < 0 ? m + 360.0 : m;
    if (norm == 0.0) {
        s = 0;
        c = 1;
    } else if (norm == 90.0) {
        s = 1;
        c = 0;
    } else if (norm == 180.0) {
        s = 0;
        c = -1;
    } else if (norm == 270.0) {
        s = -1;
        c = 0;
    } else {
        const double rad = degrees * std::numbers::pi / 180.0;
        s = std::sin(rad);
        c = std::cos(rad);
    }
    return {c, s, -s, c, 0, 0};
}

Transform2D Transform2D::from_parts(Vec2 position, double rotation, Vec2 scale) {
    Transform2D r = rotation == 0.0 ? Transform2D{} : rotation_degrees(rotation);
    return {r.a * scale.x, r.b * scale.x, r.c * scale.y, r.d * scale.y, position.x, position.y};
}

Transform2D Transform2D::inverse() const {
    const double det = determinant();
    // The same limit as in invertible(), tested before the division, which a zero determinant
    // would turn into infinities.
    if (std::fabs(det) <= 1e-12) return {};
    const double id = 1.0 / det;
    const double na = d * id, nb = -b * id, nc = -c * id, nd = a * id;
    return {na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty)};
}

}  // namespace eng
