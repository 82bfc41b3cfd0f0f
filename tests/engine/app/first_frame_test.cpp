// A window shows at once: it is on screen with a black frame presented before the install hook makes
// any screen, service or picture, so the player never waits on a start with nothing to see. Headless
// runs present nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"

namespace eng {
namespace {

struct AtInstall {
    int64_t presented = -1;
    bool shown = false;
};

AtInstall start_and_look(bool headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    CommandLine options;
    options.headless = headless;
    const auto data = std::filesystem::temp_directory_path() / "orvane-first-frame-test";
    options.data_dir = data;
    App app(options);
    AtInstall seen;
    std::string error;
    const bool started = app.start(
        [&seen](App& a) {
            seen.presented = a.frames_presented();
            if (a.headless()) return;
            seen.shown = (SDL_GetWindowFlags(a.window().sdl()) & SDL_WINDOW_SHOWN) != 0;
        },
        &error);
    EXPECT_TRUE(started) << error;
    std::filesystem::remove_all(data);
    return seen;
}

TEST(FirstFrame, AWindowIsShownAndPresentedBeforeTheGameIsInstalledAndHeadlessPresentsNothing) {
    const AtInstall window = start_and_look(false);
    EXPECT_EQ(window.presented, 1);
    EXPECT_TRUE(window.shown);

    const AtInstall headless = start_and_look(true);
    EXPECT_EQ(headless.presented, 0);
}

}  // namespace
}  // namespace eng
