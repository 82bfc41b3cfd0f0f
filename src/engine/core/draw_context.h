#pragma once
// What a drawn node needs from a renderer. Core declares the interface; the platform implements it on
// its renderer and hands it to every visible Node2D's draw() during its traversal of the tree.
// All coordinates are local to the transform passed with each call (canvas units after it).
#include <cstdint>
#include <span>

#include "engine/core/math2d.h"

namespace eng {

// A picture the renderer can draw. The platform's texture type derives from this.
class Texture {
public:
    virtual ~Texture() = default;
    // Size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// One vertex of textured or coloured geometry.
struct Vertex {
    Vec2 position;  // local coordinates
    Color color;
    Vec2 uv;  // 0..1 across the texture
};

class DrawContext {
public:
    virtual ~DrawContext() = default;

    // Draws `source` (texture pixels; an empty rect means the whole picture) into `dest` (local units),
    // through `transform`, tinted by `modulate`, mirrored left-right when flip_h.
    virtual void draw_texture(const Texture& texture, const Rect2& source, const Rect2& dest,
                              const Transform2D& transform, const Color& modulate, bool flip_h = false) = 0;
    // A filled rectangle, or its outline of `line_width` when not filled.
    virtual void draw_rect(const Rect2& rect, const Transform2D& transform, const Color& color,
                           bool filled = true, double line_width = 1.0) = 0;
    // Triangles (three indices each) with an optional texture.
    virtual void draw_geometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, const Transform2D& transform,
                               const Color& modulate) = 0;
    // Restricts drawing to a canvas-space rectangle (intersected with the current clip) until the matching
    // pop.
    virtual void push_clip_rect(const Rect2& canvas_rect) = 0;
    virtual void pop_clip_rect() = 0;
};

}  // namespace eng
