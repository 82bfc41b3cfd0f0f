/*
 * Turns item SVGs into RGBA32 surfaces, measures or transforms them pixel by pixel, and lays them
 * out on PNG sheets to be judged by eye. load_svg fixes the byte order, and the coverage, hash,
 * grey and mirror helpers count on it because they read raw bytes instead of asking SDL for the
 * pixel format. The sheet writer loads through the same function, so the sheets show the same
 * pictures the tests measure. A picture that fails to load comes back null and leaves its cell
 * empty.
 */
#include "item_art_support.h"

#include "engine/render/picture_loader.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

namespace orvane_test {

std::string assets_dir() {
    return ORVANE_SOURCE_ASSETS;
}

// The loaded surface is freed on return and the caller owns only the converted copy. A failed load
// or a failed conversion both end as a null Picture.
Picture load_svg(const std::string& path, int width, int height) {
    // Through the game's own picture loader, so the test sees exactly what the screens draw.
    eng::SurfacePtr raw = eng::load_picture(path, width, height);
    if (!raw) return Picture{};
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0);
    return Picture{conv};
}

namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

// Rows are stepped by pitch, since SDL may pad them. The surface must have four bytes per pixel in
// R, G, B, A order, and x and y must lie inside it.
Rgba pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

Coverage coverage(SDL_Surface* s) {
    Coverage c;
    long opaque = 0;
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Rgba p = pixel(s, x, y);
            // 0.1 of 255 is 25.5, so 26 is the first opacity that counts as drawn.
            if (p.a > 25) {
                ++opaque;
                // The set stops growing at 256, which bounds the work on pictures with many
                // shades. Opacity is left out of the key, so one colour at two opacities counts
                // once.
                if (colours.size() < 256) colours.insert((p.r << 16) | (p.g << 8) | p.b);
            }
        }
    c.opaque_share = static_cast<double>(opaque) / (s->w * s->h);
    c.distinct_colours = static_cast<int>(colours.size());
    return c;
}

// Seventeen columns give sixteen neighbour comparisons per row, hence 16 x 16 bits. The surface
// must be at least 17 x 16, or a cell gets no pixels and its 0/0 average compares false.
Hash difference_hash(SDL_Surface* s) {
    constexpr int W = 17, H = 16;
    double cell[H][W] = {};
    double count[H][W] = {};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Rgba p = pixel(s, x, y);
            const double a = p.a / 255.0;
            // Blending over 128 makes a fully transparent pixel count as mid grey whatever colour
            // its bytes hold.
            const double lum = (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) * a + 128.0 * (1 - a);
            // At width 128, x = 7 gives 119 / 128 = 0 and x = 8 gives 136 / 128 = 1. Cells differ
            // in size by a pixel, so sums are divided by their count before they are compared.
            const int cx = x * W / s->w, cy = y * H / s->h;
            cell[cy][cx] += lum;
            count[cy][cx] += 1;
        }
    Hash h;
    // A bit is set when the cell to the right is strictly brighter, so flat areas give 0. A rising
    // ramp sets all 256 bits and its mirror image none.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W - 1; ++x)
            h[y * 16 + x] = cell[y][x] / count[y][x] < cell[y][x + 1] / count[y][x + 1];
    return h;
}

Picture greyscale(SDL_Surface* s) {
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!g) return Picture{};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Rgba p = pixel(s, x, y);
            // Pure red gives 0.299 * 255 = 76.2, stored as 76. Opacity is not blended in here,
            // unlike in the hash.
            const auto lum = static_cast<Uint8>(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
            auto* dst = static_cast<Uint8*>(g->pixels) + y * g->pitch + x * 4;
            dst[0] = dst[1] = dst[2] = lum;
            dst[3] = p.a;
        }
    return Picture{g};
}

Picture mirrored(SDL_Surface* s) {
    SDL_Surface* m = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* src = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            auto* dst = static_cast<Uint8*>(m->pixels) + y * m->pitch + (s->w - 1 - x) * 4;
            std::copy(src, src + 4, dst);
        }
    return Picture{m};
}

namespace {

// The index is the row order on the sheets, and the text must equal an item's "type". The loop
// that sorts items into rows runs to a fixed 6, so a new tier needs that bound changed too.
const char* const TIERS[] = {"rough", "coarse", "1:1", "fine", "veryfine", "ultra"};
// Matched against an item's "category" and also used in the sheet's file name.
const char* const CATEGORIES[] = {"metal", "organic", "rodent", "cadaver"};

// Owns its surface but only borrows the font, which several sheets share. With a null font the
// sheet is drawn without labels.
struct Sheet {
    Picture surface;
    TTF_Font* font = nullptr;

    // The colour is an already mapped pixel value. rgb() needs the surface's format, so callers
    // pass 0 and fill the background afterwards.
    Sheet(int w, int h, Uint32 colour) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, colour);
    }
    Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) const { return SDL_MapRGBA(surface->format, r, g, b, 255); }
    void fill(int x, int y, int w, int h, Uint32 c) {
        SDL_Rect r{x, y, w, h};
        SDL_FillRect(surface.get(), &r, c);
    }
    // Sets the blend mode on pic itself, so transparent parts let the tile show through.
    void blit(SDL_Surface* pic, int x, int y) {
        SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
        SDL_Rect r{x, y, pic->w, pic->h};
        SDL_BlitSurface(pic, nullptr, surface.get(), &r);
    }
    void label(const std::string& text, int x, int y) {
        if (!font || text.empty()) return;
        SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{220, 226, 232, 255});
        if (!t) return;
        blit(t, x, y);
        SDL_FreeSurface(t);
    }
    bool save(const std::string& path) { return IMG_SavePNG(surface.get(), path.c_str()) == 0; }
};

TTF_Font* open_font(int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    return TTF_OpenFont((std::string(ORVANE_BUILD_FONTS) + "/Inter-Regular.otf").c_str(), size);
}

// Lengths are in bytes and n must be at least 1. With n = 26, a 27-byte title becomes its first 25
// bytes and a full stop.
std::string short_title(const std::string& title, size_t n) {
    return title.size() <= n ? title : title.substr(0, n - 1) + ".";
}

}  // namespace

// Counts only sheets that were saved: four by category, two of icons and one of large pictures, so
// 7 at best.
int write_contact_sheets(const nlohmann::ordered_json& items, const std::string& dir) {
    std::filesystem::create_directories(dir);
    TTF_Font* font = open_font(13);
    int written = 0;
    // Illustrations by category: one row per tier, each cell showing the picture as the platforms
    // draw it at 3/4 size: bottom-centre on the standing line, shifted by its display offset.
    std::map<std::string, std::pair<int, int>> offsets;
    {
        std::ifstream in(assets_dir() + "/data/item_offsets.json");
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& [code, v] : table.items()) offsets[code] = {v[0].get<int>(), v[1].get<int>()};
    }
    constexpr int PIC = 192, CW = 210, CH = 330, GROUND = 292, TOP = 24;
    for (const char* cat : CATEGORIES) {
        // Keyed by tier index, so rows come out in tier order and a tier with no items takes up no
        // space.
        std::map<int, std::vector<std::string>> rows;
        for (const auto& [code, rec] : items.items())
            if (rec["category"] == cat)
                for (int t = 0; t < 6; ++t)
                    if (rec["type"] == TIERS[t]) rows[t].push_back(code);
        size_t cols = 0;
        for (auto& [t, codes] : rows) cols = std::max(cols, codes.size());
        Sheet sheet(static_cast<int>(cols) * CW + 90, static_cast<int>(rows.size()) * CH + TOP, 0);
        sheet.fill(0, 0, sheet.surface->w, sheet.surface->h, sheet.rgb(0x23, 0x28, 0x2e));
        sheet.font = font;
        int row = 0;
        for (auto& [t, codes] : rows) {
            const int y0 = TOP + row * CH;
            sheet.label(TIERS[t], 8, y0 + CH / 2);
            for (size_t i = 0; i < codes.size(); ++i) {
                const int x0 = 90 + static_cast<int>(i) * CW;
                sheet.fill(x0 + 4, y0, CW - 8, CH - 28, sheet.rgb(0x2e, 0x35, 0x3d));
                sheet.fill(x0 + 4, y0 + GROUND, CW - 8, 3, sheet.rgb(0x8d, 0x98, 0xa3));
                const auto& rec = items[codes[i]];
                Picture pic = load_svg(assets_dir() + "/" + rec["img"].get<std::string>(), PIC, PIC);
                if (pic) {
                    const auto off = offsets.count(codes[i]) ? offsets[codes[i]] : std::pair{0, 0};
                    const int px = x0 + (CW - PIC) / 2 + off.first * 3 / 4;
                    // With no offset the picture spans y0 + 109 to y0 + 301, its bottom 9 px below
                    // the top of the ground line. An offset of -144 becomes -108 and lifts the top
                    // to y0 + 1.
                    const int py = y0 + GROUND + 9 - PIC + off.second * 3 / 4;  // 12 px frame margin at 3/4
                    sheet.blit(pic.get(), px, py);
                }
                sheet.label(codes[i] + "  " + short_title(rec["title"].get<std::string>(), 26), x0 + 6,
                            y0 + CH - 26);
            }
            ++row;
        }
        if (sheet.save(dir + "/illustrations_" + cat + ".png")) ++written;
    }
    // Every icon at 64 px and at 96 px on an inventory-tile grey, with its code.
    for (int size : {64, 96}) {
        constexpr int COLS = 16;
        const int cell = size + 40;
        const int n = static_cast<int>(items.size());
        // The row count rounds up: 203 items need (203 + 15) / 16 = 13 rows.
        Sheet sheet(COLS * cell + 8, ((n + COLS - 1) / COLS) * (cell + 8) + 8, 0);
        sheet.fill(0, 0, sheet.surface->w, sheet.surface->h, sheet.rgb(0x1c, 0x20, 0x25));
        sheet.font = font;
        int i = 0;
        for (const auto& [code, rec] : items.items()) {
            const int x0 = 8 + (i % COLS) * cell, y0 = 8 + (i / COLS) * (cell + 8);
            sheet.fill(x0, y0, size + 16, size + 16, sheet.rgb(0x3a, 0x42, 0x4b));
            Picture pic = load_svg(assets_dir() + "/" + rec["icon"].get<std::string>(), size, size);
            if (pic) sheet.blit(pic.get(), x0 + 8, y0 + 8);
            // label() skips empty text, so an item with an empty code is given a word to show.
            sheet.label(code.empty() ? "test" : code, x0 + 2, y0 + size + 18);
            ++i;
        }
        if (sheet.save(dir + "/icons_" + std::to_string(size) + ".png")) ++written;
    }
    // The test picture and a few illustrations at their largest size, to judge sharpness.
    {
        // Each code must be a key of items, because the lookup below is on a const json and cannot
        // add a missing one.
        const std::vector<std::string> codes = {"", "m3f", "b3a", "r3a", "c3b", "m6c"};
        Sheet sheet(static_cast<int>(codes.size()) * 370 + 10, 380, 0);
        sheet.fill(0, 0, sheet.surface->w, sheet.surface->h, sheet.rgb(0x23, 0x28, 0x2e));
        for (size_t i = 0; i < codes.size(); ++i) {
            Picture pic = load_svg(assets_dir() + "/" + items[codes[i]]["img"].get<std::string>(), 360, 360);
            if (pic) sheet.blit(pic.get(), 10 + static_cast<int>(i) * 370, 10);
        }
        if (sheet.save(dir + "/illustrations_360.png")) ++written;
    }
    // Closed once, after the last sheet that draws with it.
    if (font) TTF_CloseFont(font);
    return written;
}

}  // namespace orvane_test
