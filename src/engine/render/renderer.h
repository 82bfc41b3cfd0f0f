#pragma once
// The core's DrawContext on an SDL renderer: canvas units mapped into the letterboxed window (or 1:1
// into an off-screen canvas), pictures from the texture cache at the size they are shown.
#include <SDL.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/render/texture_cache.h"

namespace eng {

class Picture;
class PixelTexture;

// One draw call of a frame as the window's repair sees it: everything it was given (with the clip it
// was drawn under) folded into a hash, and the output pixels it may touch.
struct DrawnCall {
    uint64_t hash = 0;
    SDL_Rect bounds{0, 0, 0, 0};  // empty when the call draws nothing
};

class Renderer : public DrawContext {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return cache_; }

    // Starts drawing a frame into the current target: canvas units are scaled by `scale` and moved
    // by (left, top) in output pixels; drawing is clipped to the canvas area.
    void begin(double scale, double left, double top);
    // Called by begin() once the frame's scale is set, before anything is drawn (the picture service
    // warms a new screen's pictures there, at the size they are about to be drawn).
    std::function<void()> on_frame_start;
    // Ends the frame (drops uploads of destroyed pixel textures).
    void end();
    // Output pixels per canvas unit of the frame being drawn.
    double scale() const { return scale_; }

    // Game time in seconds for effects that move on their own (the wobble).
    void set_time(double seconds) { time_ = seconds; }
    double time() const { return time_; }

    // DrawContext
    void draw_texture(const Texture& texture, const Rect2& source, const Rect2& dest,
                      const Transform2D& transform, const Color& modulate, bool flip_h = false) override;
    void draw_rect(const Rect2& rect, const Transform2D& transform, const Color& color, bool filled = true,
                   double line_width = 1.0) override;
    void draw_geometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Transform2D& transform, const Color& modulate) override;
    // Textured triangles with the picture rasterised as if shown over `raster_size` local units rather
    // than over the box the triangles cover: a picture stretched in pieces keeps sharp corners.
    void draw_geometry_sized(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, const Transform2D& transform,
                             const Color& modulate, Vec2 raster_size);
    void push_clip_rect(const Rect2& canvas_rect) override;
    void pop_clip_rect() override;

    // The outline effect: the picture's silhouette grown by `width` canvas units drawn in `color`
    // behind where the picture goes.
    void draw_outline(const Texture& texture, const Rect2& dest, const Transform2D& transform,
                      const Color& color, double width, bool flip_h);
    // Asks for the raster a draw_texture() of this picture over `dest` would use to be made ahead on
    // the cache's worker thread, at the scale of the latest frame. Only pictures from files (SVGs)
    // are warmed; anything else is ignored.
    void warm(const Texture& texture, const Rect2& dest, const Transform2D& transform);
    // The same for the raster a draw_geometry() of these vertices would use.
    void warm_geometry(const Texture& texture, std::span<const Vertex> vertices,
                       const Transform2D& transform);
    // Rasters the worker finished that begin() turns into textures per frame.
    static constexpr size_t WARM_UPLOADS_PER_FRAME = 8;

    // The SDL texture and raster size for drawing `texture` over a given size in output pixels.
    SDL_Texture* resolve(const Texture& texture, double out_w, double out_h, int& raster_w, int& raster_h);

    // Draw calls issued since begin() (for benchmarks and tests).
    int draw_calls() const { return draw_calls_; }

    // Fills the canvas area with a colour (the background under everything drawn).
    void fill_canvas(const Color& color);

    // Every frame has a signature: a hash of every call made since begin() with all it was given
    // (the pictures by path, pixel textures by version, the frame's scale and offset). Two frames
    // with the same signature look the same, so a window need not present the second.
    uint64_t signature() const { return signature_; }
    // While on, draws only make the signature: nothing reaches SDL, no picture is rasterised and no
    // pixels are uploaded. Nodes draw exactly as for a real frame (they see this same renderer).
    void set_signing_only(bool on) { signing_only_ = on; }
    bool signing_only() const { return signing_only_; }

    // While on, every frame keeps its list of calls (signed or drawn alike), for a window that
    // redraws only where one frame's list differs from the last one's.
    void set_recording(bool on) { recording_ = on; }
    // The calls of the frame begun last, in drawing order (first the frame's scale and offset, which
    // cover the whole output).
    const std::vector<DrawnCall>& drawn() const { return drawn_; }
    // Limits drawing to `area` in output pixels on top of every clip, and skips calls wholly outside
    // it, so that a kept picture is repaired there alone; null draws everywhere again. Takes effect
    // at the next begin() or clip change.
    void set_repair_area(const SDL_Rect* area);

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        std::weak_ptr<void> owner;
    };
    void draw_geometry_at(const Texture* texture, std::span<const Vertex> vertices,
                          std::span<const int> indices, const Transform2D& transform, const Color& modulate,
                          const Vec2* raster_size);
    SDL_Texture* upload(const PixelTexture& texture);
    void apply_clip();
    const SDL_Rect& current_clip() const { return clips_.empty() ? canvas_clip_ : clips_.back(); }
    // Starts a call's hash with its kind; close_call() ends it with the output points it covers
    // (grown by `margin` pixels) and says whether the call is to reach SDL.
    void open_call(uint64_t kind);
    bool close_call(const Vec2* points, size_t count, double margin = 1);
    bool close_call(const SDL_Rect& bounds);
    void sign(uint64_t word);
    void sign(double v);
    void sign(const Vec2& v);
    void sign(const Rect2& r);
    void sign(const Color& c);
    void sign(const Transform2D& m);
    void sign(const Texture* t);
    void copy_quad(SDL_Texture* t, const SDL_FRect& src, const Rect2& dest, const Transform2D& to_output,
                   const Color& modulate, bool flip_h);

    SDL_Renderer* renderer_;
    TextureCache cache_;
    std::unordered_map<const PixelTexture*, Upload> uploads_;
    Transform2D canvas_to_output_;
    std::vector<SDL_Rect> clips_;
    SDL_Rect canvas_clip_{0, 0, 0, 0};
    double scale_ = 1;
    double time_ = 0;
    int draw_calls_ = 0;
    uint64_t signature_ = 0;
    uint64_t call_hash_ = 0;
    bool signing_only_ = false;
    bool recording_ = false;
    std::vector<DrawnCall> drawn_;
    bool repairing_ = false;
    SDL_Rect repair_area_{0, 0, 0, 0};
};

}  // namespace eng
