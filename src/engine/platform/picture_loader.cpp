#include "engine/platform/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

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

namespace {

// The value of a numeric attribute of the root <svg> element ("1280", "1280px"); 0 when absent.
double svg_attribute(const std::string& head, const std::string& name) {
    size_t at = 0;
    while ((at = head.find(name, at)) != std::string::npos) {
        const bool word_start = at > 0 && std::isspace(static_cast<unsigned char>(head[at - 1]));
        size_t p = at + name.size();
        at = p;
        if (!word_start) continue;
        while (p < head.size() && std::isspace(static_cast<unsigned char>(head[p]))) ++p;
        if (p >= head.size() || head[p] != '=') continue;
        ++p;
        while (p < head.size() && std::isspace(static_cast<unsigned char>(head[p]))) ++p;
        if (p >= head.size() || (head[p] != '"' && head[p] != '\'')) continue;
        const char quote = head[p++];
        const size_t end = head.find(quote, p);
        if (end == std::string::npos) return 0;
        const std::string value = head.substr(p, end - p);
        char* stop = nullptr;
        const double v = std::strtod(value.c_str(), &stop);
        // Only plain numbers and pixels; other units are left to the rasteriser.
        const std::string unit = stop ? std::string(stop) : std::string();
        if (unit.empty() || unit == "px") return v;
        return 0;
    }
    return 0;
}

// The size of an SVG from its root element's width and height, without rasterising it; {0, 0}
// when they are missing or in other units.
SDL_Point svg_header_size(const std::filesystem::path& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return {0, 0};
    std::string head(4096, '\0');
    const size_t got = SDL_RWread(rw, head.data(), 1, head.size());
    SDL_RWclose(rw);
    head.resize(got);
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return {0, 0};
    const size_t close = head.find('>', open);
    if (close == std::string::npos) return {0, 0};
    const std::string root = head.substr(open, close - open);
    const double w = svg_attribute(root, "width"), h = svg_attribute(root, "height");
    if (w < 1 || h < 1) return {0, 0};
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

SDL_Point picture_size(const std::filesystem::path& path) {
    // Reading an SVG's size from its header saves a full rasterisation per picture at start-up.
    if (is_svg(path)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return {0, 0};
        const SDL_Point header = svg_header_size(path);
        if (header.x > 0 && header.y > 0) return header;
    }
    SurfacePtr s = load_picture(path, 0, 0);
    if (!s) return {0, 0};
    return {s->w, s->h};
}

}  // namespace eng
