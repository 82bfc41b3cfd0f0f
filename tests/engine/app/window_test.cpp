// The window's modes and size under SDL's dummy video driver.
#include <gtest/gtest.h>

#include "engine/app/window.h"
#include "engine/core/log.h"

namespace eng {
namespace {

TEST(Window, ModesSwitchAndWindowedSizeComesBack) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        Window w;
        std::string error;
        ASSERT_TRUE(w.open("test", {WindowMode::windowed, 1280, 720}, true, &error)) << error;
        EXPECT_EQ(w.size().x, 1280);
        EXPECT_EQ(w.size().y, 720);
        w.set_size(1600, 900);
        EXPECT_EQ(w.size().x, 1600);

        w.set_mode(WindowMode::borderless);
        EXPECT_EQ(w.mode(), WindowMode::borderless);
        // (The dummy driver keeps no decorations to take away: the flag itself is seen only under X.)
        EXPECT_EQ(w.size().x, 1600);

        w.set_mode(WindowMode::fullscreen);
        EXPECT_EQ(SDL_GetWindowFlags(w.sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
                  Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
        w.set_size(1024, 576);  // kept for when the window comes back

        w.set_mode(WindowMode::windowed);
        EXPECT_FALSE(SDL_GetWindowFlags(w.sdl()) & SDL_WINDOW_FULLSCREEN);
        EXPECT_EQ(w.size().x, 1024);
        EXPECT_EQ(w.size().y, 576);
    }
    SDL_Quit();
}

TEST(Window, TakesItsIconFromAPicture) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        Window w;
        std::string error;
        ASSERT_TRUE(w.open("test", {WindowMode::windowed, 320, 180}, true, &error)) << error;
        EXPECT_TRUE(w.set_icon(std::filesystem::path(ORVANE_SOURCE_ASSETS) / WINDOW_ICON));
        LogCapture warnings(LogLevel::warning);
        EXPECT_FALSE(w.set_icon("/nonexistent/icon.png"));
        EXPECT_TRUE(warnings.contains("/nonexistent/icon.png", LogLevel::warning));
    }
    SDL_Quit();
}

}  // namespace
}  // namespace eng
