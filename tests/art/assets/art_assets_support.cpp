/*
 * Gathers asset files and measures pictures for the tests. files_under does the walking and
 * screen_pictures filters its result; svg_size reads a stated size from text, while coverage
 * counts the drawn pixels of a loaded surface.
 */
#include "art_assets_support.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace art_assets {

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string rel(const fs::path& p) {
    return fs::relative(p, ASSETS.parent_path()).generic_string();
}

std::vector<fs::path> files_under(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    // Directory iteration has no set order; sorting gives the same sequence on every run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> screen_pictures() {
    std::vector<fs::path> out;
    for (const auto& f : files_under(ASSETS / "art")) {
        if (fs::relative(f, ASSETS / "art").generic_string().rfind("items/", 0) == 0) continue;
        if (f.extension() == ".svg" || f.extension() == ".png") out.push_back(f);
    }
    return out;
}

bool svg_size(const std::string& text, int& w, int& h) {
    // Width must come before height and both must be bare whole numbers: "12.5" or "100%" gives
    // false, with w and h unchanged.
    static const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
    std::smatch m;
    if (!std::regex_search(text, m, root)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return true;
}

Coverage coverage(SDL_Surface* s) {
    Coverage cov;
    // RGBA32 puts the bytes in R, G, B, A order on any platform, which the indexing below relies
    // on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!c) return cov;
    long hits = 0;
    Uint32 first = 0;
    bool have_first = false;
    const auto* px = static_cast<const Uint8*>(c->pixels);
    for (int y = 0; y < c->h; ++y) {
        for (int x = 0; x < c->w; ++x) {
            // Rows step by pitch, since a row can be padded beyond w * 4 bytes.
            const Uint8* p = px + y * c->pitch + x * 4;
            if (p[3] <= 25) continue;  // 0.1 of full, the click-mask rule
            ++hits;
            const Uint32 rgb = (p[0] << 16) | (p[1] << 8) | p[2];
            if (!have_first) {
                first = rgb;
                have_first = true;
            } else if (rgb != first) {
                cov.varied = true;
            }
        }
    }
    // In a 10 by 10 picture, 25 counted pixels give 0.25.
    cov.any = static_cast<double>(hits) / (static_cast<double>(c->w) * c->h);
    SDL_FreeSurface(c);
    return cov;
}

}  // namespace art_assets
