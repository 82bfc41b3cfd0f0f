#pragma once
// The texture factory the controls use for pixels made in memory (rendered text runs): surfaces become
// platform pixel textures, which the renderer uploads when they are first drawn.
#include "engine/ui/render_support.h"

namespace eng {

class PixelTextureFactory : public ui::TextureFactory {
public:
    std::unique_ptr<Texture> from_surface(SDL_Surface* rgba) override;
    // Streaming textures (video frames) are not made here; null.
    std::unique_ptr<ui::PixelTexture> streaming(int width, int height) override;
};

// Installs one factory for the run (once); later calls do nothing.
void install_pixel_texture_factory();

}  // namespace eng
