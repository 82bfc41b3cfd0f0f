#include "engine/platform/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

bool is_svg(const std::filesystem::path& path) {
    // Read off the text: the ending of the file name, which must have more before it (".svg" alone
    // is a hidden file's name without an extension).
    const std::string& s = path.native();
    constexpr std::string_view ext = ".svg";
    if (s.size() <= ext.size()) return false;
    const size_t at = s.size() - ext.size();
    if (s[at - 1] == '/') return false;
    for (size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != ext[i]) return false;
    return true;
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

// The value of attribute `name` in an element's text, or nothing.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        at = i;
        if (!starts) continue;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const size_t end = tag.find(quote, i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels ("44", "44px"); nothing for other units, percentages or junk.
std::optional<double> pixels(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }),
               unit.end());
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::optional<SDL_Point> svg_document_size(const std::filesystem::path& path) {
    // The root element is near the start: the first 4 KiB, read in one call.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return std::nullopt;
    char buffer[4096];
    const size_t got = std::fread(buffer, 1, sizeof buffer, in);
    std::fclose(in);
    const std::string_view head(buffer, got);
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag(head.substr(open, close - open));
    std::optional<double> w, h;
    if (auto a = attribute(tag, "width")) {
        w = pixels(*a);
        if (!w) return std::nullopt;  // a unit or percentage: let the rasteriser decide
    }
    if (auto a = attribute(tag, "height")) {
        h = pixels(*a);
        if (!h) return std::nullopt;
    }
    if (!w || !h) {
        // Without both lengths the view box gives the size.
        auto box = attribute(tag, "viewBox");
        if (!box) return std::nullopt;
        std::replace(box->begin(), box->end(), ',', ' ');
        double v[4];
        const char* p = box->c_str();
        for (double& x : v) {
            char* end = nullptr;
            x = std::strtod(p, &end);
            if (end == p) return std::nullopt;
            p = end;
        }
        if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
        if (!w) w = v[2];
        if (!h) h = v[3];
    }
    return SDL_Point{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

SDL_Point picture_size(const std::filesystem::path& path) {
    // An SVG's size is in its header: no need to rasterise the whole picture to learn it.
    // A folder or a missing file reads as no header and is then refused by load_picture.
    if (is_svg(path)) {
        if (auto size = svg_document_size(path)) return *size;
    }
    SurfacePtr s = load_picture(path, 0, 0);
    if (!s) return {0, 0};
    return {s->w, s->h};
}

}  // namespace eng
