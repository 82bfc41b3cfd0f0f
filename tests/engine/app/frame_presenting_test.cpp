// A window presents a frame only when it would look different from the one on the screen: a still
// screen costs no drawing, and every kind of change still reaches the player. Run under SDL's dummy
// video driver, whose window is drawn by the software renderer into the window's own pixels, so what
// those pixels hold is what was presented.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/core/tween.h"
#include "engine/render/kept_frame.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"

namespace eng {
namespace {

// The colour of one window pixel, as presented.
SDL_Color window_pixel(App& app, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(app.window().sdl());
    SDL_Color c{0, 0, 0, 0};
    if (!s || x >= s->w || y >= s->h) return c;
    SDL_LockSurface(s);
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

class FramePresenting : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        CommandLine options;  // a window, not headless
        options.data_dir = std::filesystem::temp_directory_path() / "orvane-frame-presenting-test";
        app_ = std::make_unique<App>(options);
        std::string error;
        ASSERT_TRUE(app_->start(nullptr, &error)) << error;
        auto screen = std::make_unique<Control>("Screen");
        rect_ = screen->emplace_child<ui::ColorRect>("Rect");
        rect_->set_position({0, 0});
        rect_->set_size({200, 200});
        rect_->set_color(Color(0, 0, 1, 1));
        label_ = screen->emplace_child<ui::Label>("Caption");
        label_->set_position({400, 300});
        label_->set_size({300, 40});
        label_->set_text("resting");
        app_->tree().change_scene_to_node(std::move(screen), "test/still");
        settle();
    }

    // Runs frames until the screen is in place and drawn, then a few more.
    void settle() {
        for (int i = 0; i < 5; ++i) app_->step_frame();
    }

    int64_t presents_over(int frames) {
        const int64_t before = app_->frames_presented();
        for (int i = 0; i < frames; ++i) app_->step_frame();
        return app_->frames_presented() - before;
    }

public:
    std::unique_ptr<App> app_;
    ui::ColorRect* rect_ = nullptr;
    ui::Label* label_ = nullptr;
};

TEST_F(FramePresenting, AStillScreenIsDrawnOnceAndEveryChangeIsPresented) {
    ASSERT_GE(app_->frames_presented(), 1);
    EXPECT_EQ(presents_over(30), 0) << "nothing moves: nothing is drawn";

    struct Case {
        const char* what;
        std::function<void(FramePresenting&)> change;
    };
    const Case cases[] = {
        {"a setter called from code", [](FramePresenting& t) { t.rect_->set_color(Color(1, 0, 0, 1)); }},
        {"a property set by name",
         [](FramePresenting& t) { t.rect_->set_property("position", PropertyValue(Vec2(20, 0))); }},
        {"a text changed", [](FramePresenting& t) { t.label_->set_text("changed"); }},
        {"the same text again, re-set", [](FramePresenting& t) { t.label_->set_text("resting"); }},
        {"a node hidden", [](FramePresenting& t) { t.label_->hide(); }},
        {"the canvas background", [](FramePresenting& t) { t.app_->set_clear_color(Color(0, 0.5, 0, 1)); }},
        {"a window event",
         [](FramePresenting&) {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_EXPOSED;
             SDL_PushEvent(&e);
         }},
    };
    for (const Case& c : cases) {
        c.change(*this);
        EXPECT_EQ(presents_over(1), 1) << c.what;
        EXPECT_EQ(presents_over(10), 0) << c.what << ": then still again";
    }
}

TEST_F(FramePresenting, WhatIsOnTheWindowIsTheLatestPicture) {
    // The rectangle covers the window's top-left corner (window and canvas are both 1280x720).
    EXPECT_EQ(window_pixel(*app_, 50, 50).b, 255);
    rect_->set_color(Color(1, 0, 0, 1));
    (void)presents_over(1);
    EXPECT_EQ(window_pixel(*app_, 50, 50).r, 255);
    EXPECT_EQ(window_pixel(*app_, 50, 50).b, 0);
    // Resting frames leave that picture in place.
    (void)presents_over(10);
    EXPECT_EQ(window_pixel(*app_, 50, 50).r, 255);
}

TEST_F(FramePresenting, ATweenIsPresentedEveryFrameItMovesAndNotAfter) {
    auto tween = rect_->create_tween();
    tween->tween_property(rect_, "x", 300.0, 0.25);
    // A quarter of a second of frames at 1/60 s at least; a window's frames follow the clock, so
    // run until the tween is done and count.
    const int64_t before = app_->frames_presented();
    int frames = 0;
    while (tween->is_running() && frames < 600) {
        app_->step_frame();
        ++frames;
    }
    EXPECT_FALSE(tween->is_running());
    EXPECT_GE(app_->frames_presented() - before, frames - 1) << "every frame of the move is drawn";
    EXPECT_EQ(presents_over(10), 0);
}

// The window as presented, in RGBA32.
SurfacePtr window_picture(App& app) {
    SDL_Surface* s = SDL_GetWindowSurface(app.window().sdl());
    return SurfacePtr(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// How many pixels of two RGBA32 pictures of one size differ in colour (the window keeps no alpha).
int differing_pixels(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            if (std::memcmp(pa, pb, 3) != 0) ++n;
        }
    return n;
}

bool covers(const SDL_Rect& area, const SDL_Rect& r) {
    return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

// A changed frame is drawn only where its calls changed, into the kept picture, and the window then
// shows what a whole redraw of that frame shows, pixel for pixel.
TEST_F(FramePresenting, AChangeRedrawsItsRegionAndTheWindowMatchesAWholeRedraw) {
    // A translucent veil over part of the rectangle and the caption, drawn after them.
    auto* veil = app_->tree().current_scene()->emplace_child<ui::ColorRect>("Veil");
    veil->set_position({100, 100});
    veil->set_size({400, 240});
    veil->set_color(Color(1, 1, 0, 0.4));
    auto* mark = app_->tree().current_scene()->emplace_child<ui::ColorRect>("Mark");
    mark->set_position({900, 500});
    mark->set_size({40, 40});
    mark->set_color(Color(0, 1, 0, 1));
    settle();
    ASSERT_NE(app_->kept_frame(), nullptr);

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<SDL_Rect> repaired;  // window pixels the repair must reach
    };
    const Case cases[] = {
        {"a small node recoloured", [&] { mark->set_color(Color(1, 0, 1, 1)); }, {{900, 500, 40, 40}}},
        {"a node moved: its old and its new place",
         [&] {
             mark->set_position({1000, 600});
         },
         {{900, 500, 40, 40}, {1000, 600, 40, 40}}},
        {"a node hidden", [&] { label_->hide(); }, {}},
        {"a change under a translucent node above it",
         [&] { rect_->set_color(Color(1, 0, 0, 1)); },
         {{0, 0, 200, 200}}},
    };
    for (const Case& c : cases) {
        const SurfacePtr before = window_picture(*app_);
        c.change();
        ASSERT_EQ(presents_over(1), 1) << c.what;
        const KeptFrame& kept = *app_->kept_frame();
        EXPECT_FALSE(kept.last_was_whole()) << c.what;
        const SDL_Rect area = kept.last_area();
        EXPECT_LT(area.w * area.h, 1280 * 720 / 4) << c.what << ": a region, not the window";
        for (const SDL_Rect& r : c.repaired) EXPECT_TRUE(covers(area, r)) << c.what;
        const SurfacePtr shown = window_picture(*app_);
        const SurfacePtr whole = app_->capture_window();
        ASSERT_TRUE(shown && whole && before);
        EXPECT_EQ(differing_pixels(shown.get(), whole.get()), 0) << c.what;
        EXPECT_GT(differing_pixels(before.get(), shown.get()), 0)
            << c.what << ": the change is on the window";
    }

    // The window system may have lost what it showed: the next frame is drawn whole.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    ASSERT_EQ(presents_over(1), 1);
    EXPECT_TRUE(app_->kept_frame()->last_was_whole());
}

// A texture made where a freed one lived still signs as new pixels: the renderer tells pixel
// textures apart by version, and no version is ever handed out twice.
TEST(FrameSignature, ARemadePixelTextureSignsAsNew) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(sdl, nullptr);
        {
            Renderer renderer(sdl);
            SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
            auto sign = [&](const Texture& t) {
                renderer.set_signing_only(true);
                renderer.begin(1, 0, 0);
                renderer.draw_texture(t, Rect2(), Rect2(0, 0, 8, 8), Transform2D(), Color(1, 1, 1, 1));
                renderer.end();
                return renderer.signature();
            };
            auto first = std::make_unique<PixelTexture>(pixels);
            const uint64_t a = sign(*first);
            EXPECT_EQ(sign(*first), a) << "the same draw signs the same";
            first->update(pixels);
            const uint64_t b = sign(*first);
            EXPECT_NE(b, a) << "updated pixels";
            first.reset();
            auto second = std::make_unique<PixelTexture>(pixels);  // often at the same address
            EXPECT_NE(sign(*second), b);
            EXPECT_NE(sign(*second), a);
            SDL_FreeSurface(pixels);
        }
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
    }
    SDL_Quit();
}

}  // namespace
}  // namespace eng
