#pragma once
// The scale controls rasterise text at: window pixels per local unit, so text is sharp at any window
// size (1.5 per canvas unit for a 1920x1080 window over the 1280x720 canvas). It is the scale of the
// frame the app's renderer drew last, read again for layout done between frames (headless and in
// tests it stays 1). Each app has its own: nothing here outlives or crosses an app.
#include "engine/core/draw_context.h"

namespace eng {
class Node;
}

namespace eng::ui {

// Window pixels per canvas unit of the last frame drawn by the app whose tree `node` is in (1 until
// then, and for a node outside any app).
double pixel_scale(const Node& node);

// Pixels per local unit under `transform` when drawing into `context`: the scale of the renderer
// behind it (1 for any other context) times the transform's own scale.
double raster_scale(DrawContext& context, const Transform2D& transform);

}  // namespace eng::ui
