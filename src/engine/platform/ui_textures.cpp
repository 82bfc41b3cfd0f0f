/*
 * Turns surfaces and raw RGBA frames into pixel textures for the controls. The controls reach the
 * factory through a global raw pointer, so the returned handle owns the factory and clears that
 * pointer on release, while a frame hook keeps the global pixel scale equal to the viewport's.
 */
#include "engine/platform/ui_textures.h"

#include <SDL.h>

#include "engine/platform/app.h"
#include "engine/platform/textures.h"
#include "engine/ui/render_support.h"

namespace eng {

namespace {

// A streaming texture for the controls that the renderer uploads like any pixel texture.
class StreamingPixels final : public PixelTexture, public ui::PixelTexture {
public:
    StreamingPixels(int width, int height) : eng::PixelTexture(nullptr), width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void update(const uint8_t* rgba, int pitch) override {
        // Borrows the caller's pixels without copying; the base update converts them into its own
        // surface, so rgba need only last for this call.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width_, height_, 32,
                                                            pitch, SDL_PIXELFORMAT_RGBA32);
        eng::PixelTexture::update(s);
        if (s) SDL_FreeSurface(s);
    }

private:
    int width_, height_;
};

class Factory final : public ui::TextureFactory {
public:
    std::unique_ptr<Texture> from_surface(SDL_Surface* rgba) override {
        if (!rgba) return nullptr;
        return std::make_unique<eng::PixelTexture>(rgba);
    }
    std::unique_ptr<ui::PixelTexture> streaming(int width, int height) override {
        if (width <= 0 || height <= 0) return nullptr;
        return std::make_unique<StreamingPixels>(width, height);
    }
};

}  // namespace

std::shared_ptr<void> install_ui_textures(App& app) {
    auto factory = std::make_shared<Factory>();
    ui::set_texture_factory(factory.get());
    // Weak, so the hook does not keep the factory alive and does nothing once the handle is gone.
    std::weak_ptr<Factory> alive = factory;
    app.add_frame_hook([&app, alive] {
        if (alive.expired()) return;
        const double scale = app.headless() ? 1.0 : app.viewport().scale();
        if (scale > 0 && scale != ui::pixel_scale()) ui::set_pixel_scale(scale);
    });
    return std::shared_ptr<void>(factory.get(), [factory](void*) mutable {
        // A different factory installed since then is left in place.
        if (ui::texture_factory() == factory.get()) ui::set_texture_factory(nullptr);
        factory.reset();
    });
}

}  // namespace eng
