#pragma once
// The scale controls rasterise text at: window pixels per local unit, so text is sharp at any window
// size (1.5 per canvas unit for a 1920x1080 window over the 1280x720 canvas). Read from the renderer
// while drawing and kept for layout done between frames (headless and in tests it stays 1).
#include "engine/core/draw_context.h"

namespace eng::ui {

// Window pixels per canvas unit last seen while drawing (1 until then).
double pixel_scale();
void set_pixel_scale(double scale);

// Pixels per local unit under `transform`: pixel_scale times the transform's own scale.
double raster_scale(const Transform2D& transform);
// The same, first taking up the scale of the renderer behind `context`.
double raster_scale(DrawContext& context, const Transform2D& transform);

}  // namespace eng::ui
