// Which part of the window a changed frame redraws: where its draw calls differ from the last frame's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/render/kept_frame.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(ChangedArea, OnlyTheChangedCallsOldAndNewBoundsCount) {
    const DrawnCall frame{1, {0, 0, 1280, 720}};  // the frame's scale and offset come first
    const DrawnCall back{2, {0, 0, 1280, 720}};
    const DrawnCall a{3, {10, 10, 20, 20}}, a_moved{4, {100, 10, 20, 20}};
    const DrawnCall b{5, {600, 400, 10, 10}}, b_recoloured{6, {600, 400, 10, 10}};
    const DrawnCall panel{7, {0, 0, 1280, 720}};
    struct Case {
        const char* what;
        std::vector<DrawnCall> before, now;
        std::optional<SDL_Rect> area;  // nothing: the whole frame
    };
    const Case cases[] = {
        {"nothing changed", {frame, back, a}, {frame, back, a}, SDL_Rect{0, 0, 0, 0}},
        {"a call moved", {frame, back, a, panel}, {frame, back, a_moved, panel}, SDL_Rect{10, 10, 110, 20}},
        {"two changes far apart: the unchanged big call between them is not counted",
         {frame, a, panel, b},
         {frame, a_moved, panel, b_recoloured},
         SDL_Rect{10, 10, 600, 400}},
        {"a call gone", {frame, back, a, b}, {frame, back, b}, SDL_Rect{10, 10, 20, 20}},
        {"a call added at the end", {frame, back}, {frame, back, b}, SDL_Rect{600, 400, 10, 10}},
        {"a call changed beside one added: everything between counts",
         {frame, a, b},
         {frame, a_moved, back, b},
         SDL_Rect{0, 0, 1280, 720}},
        {"another scale or offset", {frame, a}, {DrawnCall{9, {0, 0, 1280, 720}}, a}, std::nullopt},
        {"no frame before", {}, {frame, a}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto area = changed_area(c.before, c.now);
        ASSERT_EQ(area.has_value(), c.area.has_value()) << c.what;
        if (area) {
            EXPECT_TRUE(same(*area, *c.area))
                << c.what << ": " << area->x << "," << area->y << " " << area->w << "x" << area->h;
        }
    }
}

// Each recorded call carries the output pixels it may touch, cut to the clip it is drawn under, and
// the clip is part of its hash: the same rectangle under another clip draws other pixels.
TEST(ChangedArea, ACallsBoundsFollowItsTransformAndClip) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    {
        Renderer renderer(sdl);
        renderer.set_recording(true);
        renderer.set_signing_only(true);
        auto draw = [&](const Rect2& clip) {
            renderer.begin(2, 10, 0);  // two output pixels a unit, 10 pixels in
            renderer.push_clip_rect(clip);
            renderer.draw_rect(Rect2(5, 5, 10, 10), Transform2D(), Color(1, 0, 0, 1));
            renderer.pop_clip_rect();
            renderer.end();
            return renderer.drawn().back();
        };
        const DrawnCall open = draw(Rect2(0, 0, 100, 100));
        EXPECT_TRUE(same(open.bounds, SDL_Rect{19, 9, 22, 22})) << "a pixel of margin round 20..40 x 10..30";
        const DrawnCall cut = draw(Rect2(0, 0, 10, 100));
        EXPECT_TRUE(same(cut.bounds, SDL_Rect{19, 9, 11, 22})) << "cut at the clip's right edge, x = 30";
        EXPECT_NE(open.hash, cut.hash);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace eng
