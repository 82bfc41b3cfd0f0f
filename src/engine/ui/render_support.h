#pragma once
// What the controls need from the renderer beyond DrawContext: making textures from pixels (text runs,
// video frames) and the number of window pixels per canvas unit, so text is rasterised at the size it
// takes on screen. The platform installs both; without a factory nothing is drawn (headless).
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/core/draw_context.h"

namespace eng::ui {

// A texture whose pixels are replaced from time to time (video frames).
class PixelTexture : public Texture {
public:
    // Copies width × height RGBA pixels (rows of `pitch` bytes) into the texture.
    virtual void update(const uint8_t* rgba, int pitch) = 0;
};

class TextureFactory {
public:
    virtual ~TextureFactory() = default;
    // A static texture holding a copy of an RGBA32 surface; null on failure.
    virtual std::unique_ptr<Texture> from_surface(SDL_Surface* rgba) = 0;
    // A streaming RGBA texture of a size; null on failure.
    virtual std::unique_ptr<PixelTexture> streaming(int width, int height) = 0;
};

// The factory in use (null: none, nothing is drawn).
TextureFactory* texture_factory();
void set_texture_factory(TextureFactory* factory);
// Bumped whenever the factory changes, so controls drop textures made by the old one.
uint64_t texture_generation();

// Window pixels per canvas unit (1.5 for a 1920x1080 window over the 1280x720 canvas). Default 1.
double pixel_scale();
void set_pixel_scale(double scale);

// The size in window pixels of one local unit under `transform` (pixel_scale times the transform's scale).
double raster_scale(const Transform2D& transform);

}  // namespace eng::ui
