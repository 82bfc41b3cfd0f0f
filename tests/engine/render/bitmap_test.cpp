#include "engine/render/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture_loader.h"
#include "engine/app/png_writer.h"
#include "engine/render/texture_cache.h"

namespace eng {
namespace {

TEST(Bitmap, BitIsSetOnlyAboveTenPercentOpacity) {
    // alpha 25 is 9.8% (off), 26 is 10.2% (on)
    const uint8_t alphas[] = {0, 25, 26, 255};
    std::vector<uint8_t> rgba;
    for (uint8_t a : alphas) rgba.insert(rgba.end(), {10, 20, 30, a});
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
    static_cast<uint8_t*>(s->pixels)[2 * s->pitch + 2 * 4 + 3] = 200;  // one pixel in the middle
    SDL_Surface* d = dilate_alpha(s, 2);
    ASSERT_NE(d, nullptr);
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
    EXPECT_FALSE(png_size({1, 2, 3}, w, h));
}

TEST(TextureCache, SvgRasterStepsCoverTheShownSize) {
    for (double shown : {10.0, 99.0, 100.0, 101.0, 150.0, 333.3, 1920.0}) {
        const int w = TextureCache::svg_step(100, shown);
        EXPECT_GE(w, shown - 1e-9);
        EXPECT_LE(w, shown * 1.19 + 1) << shown;
    }
    EXPECT_EQ(TextureCache::svg_step(100, 100), 100);
}

// A picture may declare any size in its header. Its raster is the size step above what is shown,
// never over MAX_RASTER_SIDE a side, aspect kept, with one warning per picture; its click mask is
// made within the same bound. A header beyond int is taken down with its aspect.
TEST(TextureCache, AHugeDeclaredSizeIsCappedWithAWarning) {
    static_assert(MAX_RASTER_SIDE == 4096);
    struct Case {
        const char *width, *height;  // as declared
        double shown_w, shown_h;     // 0: at its own size
        int raster_w, raster_h;      // 0: small
        bool capped;
    } const cases[] = {
        {"100000000", "1000000", 0, 0, 4096, 41, true}, {"100000000", "1000000", 300, 3, 0, 0, false},
        {"1000", "100000000", 0, 0, 1, 4096, true},     {"3e9", "3e7", 0, 0, 4096, 41, true},
        {"3e9", "3e9", 200, 200, 0, 0, false},          {"5000", "400", 0, 0, 4096, 328, true},
        {"4096", "10", 0, 0, 4096, 10, false},
    };
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height);
        // A file of its own per case: a picture's size is read once per run.
        const auto file = std::filesystem::temp_directory_path() /
                          ("orvane-huge-picture-" + std::to_string(&c - cases) + ".svg");
        std::ofstream(file)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << c.width << R"(" height=")" << c.height
            << R"(" viewBox="0 0 10 10" preserveAspectRatio="none"><rect width="10" height="10" fill="#fff"/></svg>)";
        const auto natural = svg_document_size(file);
        ASSERT_TRUE(natural);
        EXPECT_LE(std::max(natural->x, natural->y), MAX_DOCUMENT_SIDE);
        LogCapture log(LogLevel::warning);
        TextureCache cache(renderer);
        const double w = c.shown_w > 0 ? c.shown_w : natural->x, h = c.shown_h > 0 ? c.shown_h : natural->y;
        for (int again = 0; again < 2; ++again) {
            const TextureRef* ref = cache.get(file, w, h);
            ASSERT_TRUE(ref);
            if (c.raster_w > 0) {
                EXPECT_EQ(ref->width, c.raster_w);
                EXPECT_EQ(ref->height, c.raster_h);
            } else {
                EXPECT_LT(std::max(ref->width, ref->height), 4 * std::max(w, h) + 8);
            }
        }
        EXPECT_EQ(log.lines().size(), c.capped ? 1u : 0u) << "one warning for a picture cut down";
        if (c.capped) {
            EXPECT_TRUE(log.contains(file.string(), LogLevel::warning));
        }
        if (c.raster_w > 0) {
            log.clear();
            const Bitmap mask = create_bitmap(file);
            EXPECT_EQ(mask.width(), c.raster_w);
            EXPECT_EQ(mask.height(), c.raster_h);
            EXPECT_EQ(log.lines().size(), c.capped ? 1u : 0u);
        }
        std::filesystem::remove(file);
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The size read from an SVG's header is the size its raster has, for every picture we ship.
TEST(PictureSize, SvgHeaderGivesTheRasterSize) {
    const std::filesystem::path roots[] = {ORVANE_SOURCE_ASSETS, ORVANE_TEST_DIR};
    int checked = 0;
    for (const auto& root : roots)
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || !is_svg(e.path())) continue;
            const auto header = svg_document_size(e.path());
            if (!header) continue;  // the rasteriser decides for these
            SurfacePtr s = load_picture(e.path(), 0, 0);
            ASSERT_TRUE(s) << e.path();
            EXPECT_EQ(header->x, s->w) << e.path();
            EXPECT_EQ(header->y, s->h) << e.path();
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST(PictureSize, HeaderFormsAndWhatFallsBackToTheRasteriser) {
    struct Case {
        const char* svg;
        int w, h;  // 0, 0: no size from the header
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="44" height="40">)", 44, 40},
        {R"(<?xml version="1.0"?><svg width='12.5px' height='7px' viewBox='0 0 1 1'>)", 13, 7},
        {R"(<svg viewBox="0, 0, 300 200">)", 300, 200},
        {R"(<svg stroke-width="3" width="30" viewBox="0 0 10 20">)", 30, 20},
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", 0, 0},
        {R"(<svg width="10mm" height="10mm">)", 0, 0},
        {R"(<svg>)", 0, 0},
        {R"(<html>)", 0, 0},
    };
    const auto file = std::filesystem::temp_directory_path() / "orvane-header-test.svg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        std::ofstream(file) << c.svg << "</svg>";
        const auto size = svg_document_size(file);
        if (c.w == 0) {
            EXPECT_FALSE(size);
        } else {
            ASSERT_TRUE(size);
            EXPECT_EQ(size->x, c.w);
            EXPECT_EQ(size->y, c.h);
            SurfacePtr s = load_picture(file, 0, 0);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->w, c.w);
            EXPECT_EQ(s->h, c.h);
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace eng

