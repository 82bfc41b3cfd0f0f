#include "engine/render/picture_warmer.h"
#include "surface_compare.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/picture_loader.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/testing/harness.h"
#include "engine/testing/harness_gtest.h"

namespace eng {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<fs::path> item_icons(size_t n) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(ORVANE_SOURCE_ASSETS) / "art/items/icons"))
        if (is_svg(e.path())) out.push_back(e.path().lexically_normal());
    std::sort(out.begin(), out.end());
    if (out.size() > n) out.resize(n);
    return out;
}

// A software renderer over its own surface, with a cache, and a way to read a texture back.
struct Screen {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    std::unique_ptr<TextureCache> cache = std::make_unique<TextureCache>(renderer);
    std::vector<std::pair<std::string, bool>> rasters;  // what get() made, and whether warmed

    Screen() {
        cache->on_raster = [this](const std::string& path, bool warmed) {
            rasters.emplace_back(path, warmed);
        };
    }
    ~Screen() {
        cache.reset();
        SDL_DestroyRenderer(renderer);
    }
    // The texture's pixels as drawn 1:1 over a cleared target, without blending.
    SurfacePtr pixels_of(const TextureRef& ref) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect r{0, 0, ref.width, ref.height};
        SDL_RenderCopy(renderer, ref.texture, nullptr, &r);
        SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
        SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, ref.width, ref.height, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
        return out;
    }
    size_t warmed() const {
        return size_t(std::count_if(rasters.begin(), rasters.end(), [](const auto& r) { return r.second; }));
    }
};

TEST(PictureWarmer, WarmedRastersAreThePixelsOfLoadedOnes) {
    const auto icons = item_icons(3);
    ASSERT_EQ(icons.size(), 3u);
    struct Case {
        fs::path path;
        int w, h;
    };
    const Case cases[] = {{icons[0], 64, 64}, {icons[1], 91, 91}, {icons[2], 128, 40}, {icons[0], 13, 13}};
    PictureWarmer warmer;
    for (const Case& c : cases) warmer.request(c.path, c.w, c.h);
    warmer.request(icons[0], 64, 64);  // asked twice: made once
    ASSERT_TRUE(warmer.wait_idle(20s));
    EXPECT_EQ(warmer.finished_count(), std::size(cases));
    for (const Case& c : cases) {
        SurfacePtr warm = warmer.take({c.path.string(), c.w, c.h});
        SurfacePtr cold = load_picture(c.path, c.w, c.h);
        EXPECT_TRUE(same_pixels(warm.get(), cold.get())) << c.path << " at " << c.w << "x" << c.h;
        EXPECT_FALSE(warmer.take({c.path.string(), c.w, c.h})) << "handed over once only";
    }
}

// Taken in drawing order straight after being asked: each picture is rasterised exactly once, by a
// worker (finished, or waited for while under way) or by the caller (withdrawn while waiting).
TEST(PictureWarmer, TakingRightAwayMakesEachRasterOnce) {
    const auto icons = item_icons(12);
    ASSERT_EQ(icons.size(), 12u);
    for (const unsigned workers : {1u, 4u}) {
        PictureWarmer warmer(workers);
        EXPECT_EQ(warmer.max_workers(), workers);
        for (const auto& p : icons) warmer.request(p, 160, 160);
        size_t withdrawn = 0;
        for (const auto& p : icons)
            if (!warmer.take({p.string(), 160, 160})) ++withdrawn;
        ASSERT_TRUE(warmer.wait_idle(20s));
        EXPECT_EQ(warmer.finished_count() + withdrawn, icons.size()) << workers << " workers";
        EXPECT_FALSE(warmer.take_any()) << "nothing left over";
    }
    EXPECT_GE(PictureWarmer::default_workers(), 1u);
    EXPECT_LE(PictureWarmer::default_workers(), 4u);
}

// The largest difference of any channel between two surfaces of one size and format, and how many
// pixels differ at all.
std::pair<int, size_t> difference(SDL_Surface* a, SDL_Surface* b) {
    int most = 0;
    size_t pixels = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + size_t(y) * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + size_t(y) * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(ra[x * 4 + c]) - int(rb[x * 4 + c])));
            most = std::max(most, d);
            pixels += d > 0;
        }
    }
    return {most, pixels};
}

// A large picture is rasterised in bands side by side: stitched, they are the picture made whole. One
// whose drawing depends on its view box's height is not cut.
TEST(PictureRows, BandsStitchIntoTheWholePicture) {
    const fs::path ui = fs::path(ORVANE_SOURCE_ASSETS) / "art/ui";
    struct Case {
        fs::path path;
        int w, h, bands;
    };
    const Case cases[] = {{ui / "main_menu_bg.svg", 1280, 720, 4},
                          {ui / "main_menu_bg.svg", 1923, 1082, 3},
                          {ui / "main_menu_bg.svg", 641, 360, 2},
                          {item_icons(1).front(), 333, 333, 4}};
    for (const Case& c : cases) {
        SurfacePtr whole = load_picture(c.path, c.w, c.h);
        ASSERT_TRUE(whole) << c.path;
        const int rows = (whole->h + c.bands - 1) / c.bands;
        std::vector<SurfacePtr> bands;
        for (int i = 0; i < c.bands; ++i)
            bands.push_back(load_picture_rows(c.path, c.w, c.h, i * rows, i + 1 < c.bands ? rows : 0));
        // Fitted to the asked size as the warmer fits them, as load_picture fits the whole.
        SurfacePtr stitched = fit_to_size(stitch_rows(bands, rows), c.w, c.h);
        ASSERT_TRUE(stitched) << c.path << " at " << c.w << "x" << c.h;
        ASSERT_EQ(stitched->w, whole->w);
        ASSERT_EQ(stitched->h, whole->h);
        ASSERT_EQ(stitched->format->format, whole->format->format);
        const auto [most, pixels] = difference(whole.get(), stitched.get());
        // The bands meet between rows, where an edge's smoothing may come out a shade apart.
        EXPECT_LE(most, 16) << c.path << " at " << c.w << "x" << c.h;
        EXPECT_LT(pixels, size_t(whole->w) * whole->h / 300) << c.path << " at " << c.w << "x" << c.h;
    }

    const fs::path dir = fs::temp_directory_path() / "orvane_picture_rows_test";
    fs::create_directories(dir);
    const std::pair<const char*, const char*> refused[] = {
        {"percent.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100%" height="50%"/></svg>)"},
        {"stretched.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 50"><rect width="10" height="10"/></svg>)"},
        {"units.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10cm" height="10cm"><rect width="10" height="10"/></svg>)"},
    };
    for (const auto& [name, text] : refused) {
        std::ofstream(dir / name) << text;
        EXPECT_TRUE(load_picture(dir / name, 100, 100)) << name;
        EXPECT_FALSE(load_picture_rows(dir / name, 100, 100, 0, 50)) << name;
    }
    EXPECT_FALSE(stitch_rows({}, 10));
    fs::remove_all(dir);
}

// A large picture is made in bands, by the workers and by whoever takes it first; one that cannot be
// cut is made whole instead.
TEST(PictureWarmer, LargePicturesAreMadeInBands) {
    const fs::path bg = fs::path(ORVANE_SOURCE_ASSETS) / "art/ui/main_menu_bg.svg";
    const fs::path dir = fs::temp_directory_path() / "orvane_picture_bands_test";
    fs::create_directories(dir);
    const fs::path uncut = dir / "uncut.svg";
    std::ofstream(uncut) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                         << R"(<rect width="100%" height="50%" fill="#0a0"/></svg>)";
    for (const bool wait_first : {false, true}) {
        PictureWarmer warmer(3);
        warmer.request(bg, 1280, 720);
        warmer.request(uncut, 800, 800);
        if (wait_first) {
            ASSERT_TRUE(warmer.wait_idle(20s));
        }
        SurfacePtr banded = warmer.take({bg.string(), 1280, 720});
        ASSERT_TRUE(banded) << "made, never withdrawn";
        SurfacePtr whole = load_picture(bg, 1280, 720);
        ASSERT_EQ(banded->w, whole->w);
        ASSERT_EQ(banded->h, whole->h);
        EXPECT_LE(difference(banded.get(), whole.get()).first, 16);
        if (wait_first) {
            EXPECT_TRUE(same_pixels(warmer.take({uncut.string(), 800, 800}).get(),
                                    load_picture(uncut, 800, 800).get()));
            EXPECT_EQ(warmer.finished_count(), 2u);
        }
    }
    fs::remove_all(dir);
}

TEST(PictureWarmer, OnlySvgsAtARealSizeAreAsked) {
    PictureWarmer warmer;
    const fs::path png = fs::path(ORVANE_SOURCE_ASSETS) / "not_a_vector.png";
    warmer.request(png, 64, 64);
    warmer.request(item_icons(1).front(), 0, 64);
    EXPECT_TRUE(warmer.wait_idle(0ms));
    EXPECT_FALSE(warmer.take_any());
}

TEST(TextureCache, AWarmedPictureDrawsLikeAColdOne) {
    const fs::path icon = item_icons(1).front();
    Screen cold, warm;
    warm.cache->warm(icon, 82, 82);
    ASSERT_TRUE(warm.cache->warmer().wait_idle(20s));
    const TextureRef* a = cold.cache->get(icon, 82, 82);
    const TextureRef* b = warm.cache->get(icon, 82, 82);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(warm.warmed(), 1u);
    EXPECT_EQ(cold.warmed(), 0u);
    EXPECT_TRUE(same_pixels(cold.pixels_of(*a).get(), warm.pixels_of(*b).get()));

    // Held already: not asked again. A size within the same step is the same raster.
    warm.cache->warm(icon, 80, 80);
    EXPECT_TRUE(warm.cache->warmer().wait_idle(0ms));
    EXPECT_EQ(warm.cache->warmer().finished_count(), 1u);
}

// Asked for while the workers are still on them: each is waited for or loaded at once, nothing is
// made twice, and the cache goes away cleanly with requests still waiting.
TEST(TextureCache, PicturesAskedForDuringTheWarmUpLoadAtOnce) {
    const auto icons = item_icons(40);
    Screen s;
    for (const auto& p : icons) s.cache->warm(p, 82, 82);
    for (const auto& p : icons) ASSERT_TRUE(s.cache->get(p, 82, 82)) << p;
    ASSERT_TRUE(s.cache->warmer().wait_idle(20s));
    // Rasters that were under way when drawn are finished now but already held: dropped.
    EXPECT_EQ(s.cache->pump(1000), 0u);
    EXPECT_EQ(s.cache->size(), icons.size());
    EXPECT_EQ(s.rasters.size(), icons.size());
    for (const auto& p : icons) s.cache->warm(p, 300, 300);  // left waiting at the end
}

TEST(TextureCache, FinishedRastersBecomeTexturesAFewAtATime) {
    const auto icons = item_icons(5);
    Screen s;
    for (const auto& p : icons) s.cache->warm(p, 82, 82);
    ASSERT_TRUE(s.cache->warmer().wait_idle(20s));
    EXPECT_EQ(s.cache->pump(2), 2u);
    EXPECT_EQ(s.cache->pump(10), 3u);
    EXPECT_EQ(s.cache->size(), icons.size());
    for (const auto& p : icons) EXPECT_TRUE(s.cache->get(p, 82, 82));
    EXPECT_EQ(s.warmed(), icons.size());
    EXPECT_EQ(s.cache->size(), icons.size());
}

// Over its budget the cache lets go of the pictures drawn longest ago, never one the frame being drawn
// has used: a screen that needs more than the budget keeps all it shows.
TEST(TextureCache, OverBudgetThePicturesLeastRecentlyDrawnGoFirst) {
    const fs::path dir = fs::temp_directory_path() / "orvane_texture_budget_test";
    fs::create_directories(dir);
    std::vector<fs::path> pics;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        pics.push_back(dir / (std::string(name) + ".svg"));
        std::ofstream(pics.back()) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                                   << R"(<rect width="32" height="32" fill="#0a0"/></svg>)";
    }
    const size_t one = 32 * 32 * 4;
    Screen s;
    s.cache = std::make_unique<TextureCache>(s.renderer, 3 * one);
    std::vector<std::string> made;
    s.cache->on_raster = [&made](const std::string& path, bool) {
        made.push_back(fs::path(path).stem().string());
    };
    auto frame = [&](std::initializer_list<int> drawn) {
        made.clear();
        s.cache->begin_frame();
        for (int i : drawn) EXPECT_TRUE(s.cache->get(pics[size_t(i)], 32, 32));
        return made;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame({0, 1, 2}), (Names{"a", "b", "c"}));
    EXPECT_EQ(frame({1, 2, 3}), (Names{"d"}));  // a, drawn longest ago, made room
    EXPECT_EQ(s.cache->bytes(), 3 * one);
    EXPECT_EQ(frame({1, 2, 3}), Names{});  // what a screen keeps drawing stays
    EXPECT_EQ(frame({1, 2, 3, 0}), (Names{"a"}));
    EXPECT_EQ(s.cache->size(), 4u);  // all four are on screen: the budget gives way
    EXPECT_EQ(frame({4}), (Names{"e"}));
    EXPECT_EQ(s.cache->bytes(), 3 * one);
    EXPECT_EQ(frame({0, 3, 4}), Names{});  // b and c, drawn longest ago, went
    fs::remove_all(dir);
}

TEST(TextureCache, AWarmedPictureThatCannotBeReadDrawsNothing) {
    const fs::path dir = fs::temp_directory_path() / "orvane_picture_warmer_test";
    fs::create_directories(dir);
    const fs::path gone = dir / "gone.svg";
    {
        std::ofstream(gone) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            << R"(<rect width="10" height="10" fill="#f00"/></svg>)";
    }
    Screen s;
    s.cache->warm(dir / "never_there.svg", 40, 40);
    EXPECT_TRUE(s.cache->warmer().wait_idle(0ms));

    // Its header was read, then it went before the worker came to it.
    ASSERT_TRUE(s.cache->natural_size(gone));
    fs::remove(gone);
    s.cache->warm(gone, 40, 40);
    ASSERT_TRUE(s.cache->warmer().wait_idle(20s));
    EXPECT_EQ(s.cache->warmer().finished_count(), 0u);
    EXPECT_EQ(s.cache->pump(10), 0u);
    EXPECT_FALSE(s.cache->get(gone, 40, 40));
    EXPECT_EQ(s.cache->size(), 0u);
    fs::remove_all(dir);
}

// The first frame drawn after a change of screen asks for every picture its picture nodes are about to
// draw (wobbling ones too) before it draws any, so the workers rasterise them side by side; the frames
// after it ask for nothing more.
TEST(PictureService, TheFirstFrameOfAScreenWarmsItsPicturesFirst) {
    Harness h({.scene = "test/engine_demo"});
    ASSERT_TRUE(h.started()) << h.start_error();
    h.frames(1);
    Renderer& renderer = *h.app().renderer();
    TextureCache& cache = renderer.textures();
    std::vector<std::pair<std::string, bool>> rasters;
    cache.on_raster = [&](const std::string& path, bool warmed) { rasters.emplace_back(path, warmed); };
    for (const std::string scene : {"test/engine_demo", "test/stress"}) {
        if (scene != h.tree().current_scene_path()) {
            ASSERT_OK(h.goto_scene(scene));
        }
        const size_t before = cache.warmer().finished_count();
        renderer.begin(1.0, 0, 0);  // how every frame starts, before its first draw
        renderer.end();
        ASSERT_TRUE(cache.warmer().wait_idle(20s));
        EXPECT_GT(cache.warmer().finished_count(), before) << scene;
        rasters.clear();
        ASSERT_TRUE(h.app().capture_canvas());
        EXPECT_FALSE(rasters.empty()) << scene;
        // The screens' own art is all in picture nodes (controls draw the engine's art themselves).
        for (const auto& [path, warmed] : rasters) {
            const bool own_art = path.find("/tests/engine/testing/screens/art/") != std::string::npos;
            EXPECT_TRUE(warmed || !own_art) << scene << ": " << path;
        }

        // The frame just drawn handed its new rasters to the workers to be written to the picture
        // store; once those writes are over, anything under way after the next frame is its asking.
        ASSERT_TRUE(cache.warmer().wait_idle(20s));
        const size_t done = cache.warmer().finished_count();
        ASSERT_TRUE(h.app().capture_canvas());
        EXPECT_TRUE(cache.warmer().wait_idle(0ms));
        EXPECT_EQ(cache.warmer().finished_count(), done) << scene;
    }
}

}  // namespace
}  // namespace eng
