/*
 * Fits the canvas into a window at one scale, centred; to_canvas and to_window are inverse
 * mappings over the values resize stores.
 */
#include "engine/app/viewport.h"

#include <algorithm>

namespace eng {

void Viewport::resize(int window_width, int window_height) {
    window_width_ = std::max(window_width, 1);
    window_height_ = std::max(window_height, 1);
    // The smaller ratio fits both axes: 1920x1200 gives min(1.5, 1.67) = 1.5, hence bars of (1200
    // - 1080) / 2 = 60 above and below.
    scale_ = std::min(double(window_width_) / CANVAS_WIDTH, double(window_height_) / CANVAS_HEIGHT);
    left_ = (window_width_ - CANVAS_WIDTH * scale_) / 2;
    top_ = (window_height_ - CANVAS_HEIGHT * scale_) / 2;
}

std::optional<CanvasPoint> Viewport::to_canvas(double window_x, double window_y) const {
    const double x = (window_x - left_) / scale_;
    const double y = (window_y - top_) / scale_;
    if (x < 0 || y < 0 || x >= CANVAS_WIDTH || y >= CANVAS_HEIGHT) return std::nullopt;
    return CanvasPoint{x, y};
}

CanvasPoint Viewport::to_window(double canvas_x, double canvas_y) const {
    return {left_ + canvas_x * scale_, top_ + canvas_y * scale_};
}

}  // namespace eng
