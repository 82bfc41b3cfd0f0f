#pragma once
// Arithmetic on the record's counters. Amounts, reputation, power and the upgrade bonuses come from saves
// a player may have edited, so every sum that can grow stops at the edge of its range instead of wrapping.
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane {

// a + b, or the int64 edge that the true sum lies beyond.
constexpr int64_t saturating_add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The whole part of a real towards minus infinity, or the int64 edge it lies beyond; 0 for NaN.
inline int64_t saturating_floor(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is the first real past the int64 range; every real below it converts exactly once floored.
    constexpr double TOP = 9223372036854775808.0;
    if (d >= TOP) return std::numeric_limits<int64_t>::max();
    if (d < -TOP) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::floor(d));
}

}  // namespace orvane
