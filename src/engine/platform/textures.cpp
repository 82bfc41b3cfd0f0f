#include "engine/platform/textures.h"

#include <map>

#include "engine/platform/picture_loader.h"

namespace eng {

std::shared_ptr<Picture> load_picture_texture(const std::filesystem::path& path) {
    // Sizes are remembered for the whole run (reading a picture for its size costs a decode); the
    // Picture objects themselves are shared while anything holds them.
    struct Known {
        SDL_Point size{0, 0};
        std::weak_ptr<Picture> picture;
    };
    static std::map<std::string, Known> known;
    const std::string key = path.lexically_normal().string();
    auto it = known.find(key);
    if (it == known.end()) {
        // Failures are not remembered: the file may appear later.
        const SDL_Point size = picture_size(path);
        if (size.x <= 0 || size.y <= 0) return nullptr;
        it = known.emplace(key, Known{size, {}}).first;
    }
    if (auto p = it->second.picture.lock()) return p;
    auto p = std::make_shared<Picture>(key, it->second.size.x, it->second.size.y);
    it->second.picture = p;
    return p;
}

PixelTexture::PixelTexture(SDL_Surface* surface) {
    update(surface);
}

PixelTexture::~PixelTexture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void PixelTexture::update(SDL_Surface* surface) {
    SDL_Surface* copy = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = copy;
    ++version_;
}

}  // namespace eng
