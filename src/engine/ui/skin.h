#pragma once
// The pictures the controls are drawn from: art/ui/<name>.svg (or .png) under the asset folder. A
// control asks for its picture by state name and falls back to plain shapes when there is none, so
// the engine looks right before the art exists and in tests run without it.
#include <string_view>

#include "engine/core/draw_context.h"

namespace eng::ui {

// Corner sizes of a picture in its own pixels. They are drawn at that size while the edges and the
// middle stretch, so rounded corners stay round on a control of any size.
struct SliceMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The UI picture of that name, or null when the asset folder has none. Looked up once per name and
// folder; a missing picture is not an error (the control draws shapes instead).
const Texture* ui_picture(std::string_view name);
// The first of `name` + "_" + state and `name` + "_normal" that exists (hover falls back to normal).
const Texture* ui_picture(std::string_view name, std::string_view state);

// Pictures on (the default) or off: with them off every control draws its plain shapes.
void set_ui_pictures_enabled(bool enabled);
bool ui_pictures_enabled();

// Draws `picture` over `dest` with its corners kept unstretched. Corners shrink evenly when the
// destination is smaller than they are.
void draw_nine_slice(DrawContext& context, const Texture& picture, const Rect2& dest,
                     const Transform2D& transform, const Color& modulate, const SliceMargins& margins);

// The canvas-space box covering `local` under `transform`, for clipping.
Rect2 canvas_bounds(const Rect2& local, const Transform2D& transform);

}  // namespace eng::ui
