/*
 * Makes platform pixel textures that hold their own converted copy, so the caller still owns the
 * surface it passed in.
 */
#include "engine/platform/pixel_texture_factory.h"

#include "engine/platform/textures.h"

namespace eng {

std::unique_ptr<Texture> PixelTextureFactory::from_surface(SDL_Surface* rgba) {
    if (!rgba) return nullptr;
    return std::make_unique<PixelTexture>(rgba);
}

std::unique_ptr<ui::PixelTexture> PixelTextureFactory::streaming(int, int) {
    return nullptr;
}

void install_pixel_texture_factory() {
    // A factory that is already installed stays.
    if (ui::texture_factory()) return;
    static PixelTextureFactory factory;
    ui::set_texture_factory(&factory);
}

}  // namespace eng
