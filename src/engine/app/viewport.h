#pragma once
// The fixed 1280x720 canvas scaled into a window of any size, with bars where the aspects differ.
#include <optional>

namespace eng {

inline constexpr int CANVAS_WIDTH = 1280;
inline constexpr int CANVAS_HEIGHT = 720;

struct CanvasPoint {
    double x = 0;
    double y = 0;
};

// Maps between window pixels and canvas units for one window size.
class Viewport {
public:
    Viewport() { resize(CANVAS_WIDTH, CANVAS_HEIGHT); }
    Viewport(int window_width, int window_height) { resize(window_width, window_height); }

    // Recomputes the letterbox for a new window size (sizes below 1 count as 1).
    void resize(int window_width, int window_height);

    // Canvas units to window pixels (the same in both axes).
    double scale() const { return scale_; }
    // The canvas area inside the window, in window pixels.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return CANVAS_WIDTH * scale_; }
    double height() const { return CANVAS_HEIGHT * scale_; }

    // A window position on the canvas; nothing when it lies in a bar or outside the window.
    std::optional<CanvasPoint> to_canvas(double window_x, double window_y) const;
    // A canvas position in window pixels.
    CanvasPoint to_window(double canvas_x, double canvas_y) const;

private:
    int window_width_ = 1;
    int window_height_ = 1;
    double scale_ = 1;
    double left_ = 0;
    double top_ = 0;
};

}  // namespace eng
