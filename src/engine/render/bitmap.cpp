/*
 * Builds click masks and implements the bit operations on them. The create_bitmap overloads form a
 * chain: a file is loaded into a surface, a surface is converted to RGBA, and the pixels are
 * thresholded through set_bit. A failed load or conversion ends in an empty bitmap.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>

#include <bit>
#include <string>

#include "engine/core/log.h"
#include "engine/render/picture_loader.h"

namespace eng {

void Bitmap::set_bit(int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows follow one another without padding, as get_bit expects: at width 100, (5, 2) is bit
    // 205, which is bit 13 of word 3. Widening y first keeps the product out of int.
    const size_t i = size_t(y) * width_ + x;
    const uint64_t m = uint64_t{1} << (i % 64);
    if (on)
        bits_[i / 64] |= m;
    else
        bits_[i / 64] &= ~m;
}

// Counts whole words: the spare bits of the last one start at zero and set_bit cannot reach them.
size_t Bitmap::count() const {
    size_t n = 0;
    for (uint64_t w : bits_) n += static_cast<size_t>(std::popcount(w));
    return n;
}

// The integer test puts the edge between alpha 25 (250, clear) and 26 (260, set).
Bitmap create_bitmap(const uint8_t* rgba, int width, int height, int pitch) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + size_t(y) * pitch;
        // alpha / 255 > 0.1  <=>  alpha * 10 > 255
        for (int x = 0; x < width; ++x) b.set_bit(x, y, row[x * 4 + 3] * 10 > 255);
    }
    return b;
}

Bitmap create_bitmap(SDL_Surface* surface) {
    if (!surface) return {};
    // RGBA32 means R, G, B, A in byte order on any machine, which puts alpha at byte 3 of each
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    SDL_LockSurface(rgba);
    Bitmap b = create_bitmap(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_UnlockSurface(rgba);
    // Only the converted copy is freed; the surface passed in stays the caller's.
    SDL_FreeSurface(rgba);
    return b;
}

Bitmap create_bitmap(const std::filesystem::path& picture) {
    // An SVG mask is made at the picture's own size, but no larger than any raster: hit tests scale
    // into the mask, so a smaller one only answers more coarsely.
    int width = 0, height = 0;
    // Width and height stay 0 for raster pictures and for an SVG within the limit, which asks for
    // the natural size.
    if (is_svg(picture)) {
        if (const auto natural = svg_document_size(picture)) {
            bool capped = false;
            const SDL_Point size = raster_size_at_width(*natural, natural->x, &capped);
            if (capped) {
                width = size.x;
                height = size.y;
                log_warning("click mask " + picture.string() + " (its own size " +
                            std::to_string(natural->x) + "x" + std::to_string(natural->y) + ") is made at " +
                            std::to_string(width) + "x" + std::to_string(height) + ", not larger than " +
                            std::to_string(MAX_RASTER_SIDE) +
                            " pixels a side; hit tests follow it more coarsely");
            }
        }
    }
    SurfacePtr s = load_picture(picture, width, height);
    return create_bitmap(s.get());
}

}  // namespace eng
