#include "engine/platform/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

namespace eng {

bool is_svg(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

SurfacePtr load_picture(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    if (!is_svg(path)) return SurfacePtr(IMG_Load(path.c_str()));
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, std::max(width, 0), std::max(height, 0)));
    SDL_RWclose(rw);
    return s;
}

SDL_Point picture_size(const std::filesystem::path& path) {
    SurfacePtr s = load_picture(path, 0, 0);
    if (!s) return {0, 0};
    return {s->w, s->h};
}

}  // namespace eng
