/*
 * Checks small, hand-countable pictures against the bits, sizes and raster widths the platform
 * image code gives back. The bitmap tests build pixels in memory, the dilation result feeds
 * create_bitmap, and the PNG test reads its size back out of the encoded bytes.
 */
#include "engine/platform/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/png_writer.h"
#include "engine/platform/texture_cache.h"

namespace eng {
namespace {

TEST(Bitmap, BitIsSetOnlyAboveTenPercentOpacity) {
    // alpha 25 is 9.8% (off), 26 is 10.2% (on)
    const uint8_t alphas[] = {0, 25, 26, 255};
    std::vector<uint8_t> rgba;
    for (uint8_t a : alphas) rgba.insert(rgba.end(), {10, 20, 30, a});
    // One row of four pixels; 16 is the row's length in bytes, four per pixel.
    const Bitmap b = create_bitmap(rgba.data(), 4, 1, 16);
    EXPECT_FALSE(b.get_bit(0, 0));
    EXPECT_FALSE(b.get_bit(1, 0));
    EXPECT_TRUE(b.get_bit(2, 0));
    EXPECT_TRUE(b.get_bit(3, 0));
    EXPECT_FALSE(b.get_bit(4, 0));
    EXPECT_FALSE(b.get_bit(-1, 0));
    EXPECT_EQ(b.count(), 2u);
}

TEST(Bitmap, DilatedAlphaGrowsByTheRadius) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    // Row 2, column 2, byte 3: RGBA32 keeps alpha last in memory whatever the byte order of the
    // machine.
    static_cast<uint8_t*>(s->pixels)[2 * s->pitch + 2 * 4 + 3] = 200;  // one pixel in the middle
    SDL_Surface* d = dilate_alpha(s, 2);
    ASSERT_NE(d, nullptr);
    // The radius is added on both sides, 5 + 2 * 2 = 9, so the source pixel (2, 2) lands on (4,
    // 4).
    EXPECT_EQ(d->w, 9);
    const Bitmap b = create_bitmap(d);
    EXPECT_TRUE(b.get_bit(4, 4));
    EXPECT_TRUE(b.get_bit(6, 4));   // two to the right
    EXPECT_FALSE(b.get_bit(7, 4));  // three is beyond the radius
    EXPECT_FALSE(b.get_bit(6, 6));  // the disc's corner (distance 2.8) stays clear
    EXPECT_EQ(b.count(), 13u);      // the lattice points of a disc of radius 2
    SDL_FreeSurface(d);
    SDL_FreeSurface(s);
}

TEST(PngWriter, EncodesAValidPngOfTheSurfaceSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 113, 66, 255));
    const auto bytes = encode_png(s);
    int w = 0, h = 0;
    ASSERT_TRUE(png_size(bytes, w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    SDL_FreeSurface(s);
    // Three bytes can't even hold the eight-byte PNG signature.
    EXPECT_FALSE(png_size({1, 2, 3}, w, h));
}

TEST(TextureCache, SvgRasterStepsCoverTheShownSize) {
    for (double shown : {10.0, 99.0, 100.0, 101.0, 150.0, 333.3, 1920.0}) {
        const int w = TextureCache::svg_step(100, shown);
        EXPECT_GE(w, shown - 1e-9);
        // The raster may exceed the shown width by under a fifth, plus one pixel for rounding up:
        // 100 allows up to 120.
        EXPECT_LE(w, shown * 1.19 + 1) << shown;
    }
    EXPECT_EQ(TextureCache::svg_step(100, 100), 100);
}

}  // namespace
}  // namespace eng
