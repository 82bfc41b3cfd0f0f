#pragma once
// The plain look of the engine's controls: dark slate and steel with the facility green as accent.
// Screens restyle controls through their properties; these are the defaults.
#include <algorithm>
#include <cmath>

#include "engine/core/math2d.h"

namespace eng::ui::theme {

inline constexpr Color TEXT{0.92, 0.93, 0.95, 1.0};
inline constexpr Color TEXT_DISABLED{0.55, 0.57, 0.60, 1.0};
inline constexpr Color TEXT_PLACEHOLDER{0.60, 0.63, 0.67, 1.0};
inline constexpr Color PANEL{0.12, 0.14, 0.17, 0.94};
inline constexpr Color PANEL_BORDER{0.36, 0.40, 0.45, 1.0};
inline constexpr Color BUTTON{0.22, 0.25, 0.30, 1.0};
inline constexpr Color BUTTON_HOVER{0.29, 0.33, 0.39, 1.0};
inline constexpr Color BUTTON_PRESSED{0.16, 0.18, 0.22, 1.0};
inline constexpr Color BUTTON_DISABLED{0.18, 0.19, 0.21, 1.0};
inline constexpr Color BORDER{0.45, 0.50, 0.56, 1.0};
inline constexpr Color FOCUS{0.0, 0.443, 0.259, 1.0};  // #007142
inline constexpr Color ACCENT{0.0, 0.443, 0.259, 1.0};
inline constexpr Color ACCENT_LIGHT{0.20, 0.62, 0.40, 1.0};
inline constexpr Color FIELD{0.08, 0.09, 0.11, 1.0};
inline constexpr Color SELECTION{0.0, 0.443, 0.259, 0.55};
inline constexpr Color TRACK{0.08, 0.09, 0.11, 1.0};
inline constexpr Color SCROLL_BAR{0.45, 0.50, 0.56, 0.85};
inline constexpr int FONT_SIZE = 16;
inline constexpr double PADDING = 6.0;

// Relative luminance of an opaque colour (sRGB channels made linear, weighted as the eye sees them).
inline double relative_luminance(const Color& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// Contrast ratio of two opaque colours, from 1 (alike) to 21 (black on white); text wants 4.5 or more.
inline double contrast_ratio(const Color& a, const Color& b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace eng::ui::theme
