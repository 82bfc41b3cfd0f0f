// The window opens in the player's stored mode and size: it is shown the first time as it then
// stays, and the settings load at start leaves it as it is. Under SDL's dummy video driver, which
// keeps the flags a window is made with.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "../state/test_util.h"
#include "engine/app/app.h"
#include "engine/data/serialize.h"
#include "shell/game_app.h"

namespace {

constexpr Uint32 MODE_FLAGS = SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;

struct Case {
    const char* name;
    // Lays the settings file down in the data folder (nothing for a first start).
    std::function<void(const std::filesystem::path& file)> lay_down;
    Uint32 mode_flags;        // of MODE_FLAGS
    int width, height;        // the client size shown, or the one full screen comes back to
    bool kept_aside = false;  // the settings load keeps the file aside, as it does without the look ahead
};

eng::Value stored(eng::Value mode, eng::Value resolution) {
    return eng::Value::map_of(
        {{"text_speed", 0.05},
         {"video_settings_data", eng::Value::map_of({{"window_mode", mode}, {"resolution", resolution}})},
         {"audio_settings_data", eng::Value::map_of({{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}})}});
}

std::function<void(const std::filesystem::path&)> record(eng::Value mode, eng::Value resolution) {
    return [=](const std::filesystem::path& file) {
        store_test::write_bytes(file, *eng::to_cbor(stored(mode, resolution)));
    };
}

std::vector<std::filesystem::path> kept_copies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("settings_unreadable_")) out.push_back(e.path());
    return out;
}

void expect_first_show(const Case& c) {
    SCOPED_TRACE(c.name);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const auto data = std::filesystem::temp_directory_path() / "orvane-first-window-test";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (c.lay_down) c.lay_down(data / "settings.dat");

    eng::CommandLine options;
    options.data_dir = data;
    std::unique_ptr<orvane::Game> game;
    {
        eng::App app(options);
        std::filesystem::path asked_in;
        app.set_window_start([&asked_in](const std::filesystem::path& dir) {
            asked_in = dir;
            return orvane::first_window_of(dir);
        });
        std::string error;
        ASSERT_TRUE(app.start(orvane::Game::installer(game), &error)) << error;
        ASSERT_TRUE(game);
        EXPECT_EQ(asked_in, app.data_dir());

        ASSERT_TRUE(app.first_show());
        const eng::App::FirstShow& shown = *app.first_show();
        EXPECT_EQ(shown.flags & MODE_FLAGS, c.mode_flags);
        if (!(c.mode_flags & SDL_WINDOW_FULLSCREEN)) {
            EXPECT_EQ(shown.size.x, c.width);
            EXPECT_EQ(shown.size.y, c.height);
        }
        // The settings load inside the install applied the same mode and size: nothing moved.
        EXPECT_EQ(SDL_GetWindowFlags(app.window().sdl()) & MODE_FLAGS, shown.flags & MODE_FLAGS);
        EXPECT_EQ(app.window().size().x, shown.size.x);
        EXPECT_EQ(app.window().size().y, shown.size.y);
        if (c.mode_flags & SDL_WINDOW_FULLSCREEN) {
            // Out of full screen the window takes the stored size.
            app.window().set_mode(eng::WindowMode::windowed);
            EXPECT_EQ(app.window().size().x, c.width);
            EXPECT_EQ(app.window().size().y, c.height);
        }
        game.reset();
    }
    std::filesystem::remove_all(data);
}

TEST(FirstWindow, ShowsInTheStoredModeAndSizeAndTheSettingsLoadLeavesItSo) {
    const Case cases[] = {
        {"windowed, the smallest size", record(0, 0), 0, 1152, 648},
        {"borderless", record(1, 1), SDL_WINDOW_BORDERLESS, 1280, 720},
        {"full screen, the largest size", record(2, 2), SDL_WINDOW_FULLSCREEN_DESKTOP, 1920, 1080},
        {"no file: the first start's window", nullptr, 0, 1280, 720},
        {"bytes that do not decode",
         [](const std::filesystem::path& f) {
             store_test::write_bytes(f, {0xff, 0x00, 0x01, 0xa3});
         },
         0, 1280, 720, true},
        {"a value that is not a record",
         [](const std::filesystem::path& f) { store_test::write_bytes(f, *eng::to_cbor(eng::Value("x"))); },
         0, 1280, 720, true},
        {"indexes outside the tables", record(7, -1), 0, 1280, 720},
        {"a good mode beside a bad size", record(1, eng::Value("big")), SDL_WINDOW_BORDERLESS, 1280, 720},
    };
    for (const Case& c : cases) expect_first_show(c);
}

TEST(FirstWindow, TheLookAheadReadsOnly) {
    const auto data = std::filesystem::temp_directory_path() / "orvane-first-window-look";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Nothing is made where there is no file.
    const eng::WindowStart none = orvane::first_window_of(data);
    EXPECT_EQ(none.mode, eng::WindowMode::windowed);
    EXPECT_TRUE(std::filesystem::is_empty(data));

    // An unreadable file stays as it is, with nothing beside it.
    const std::vector<uint8_t> bad = {0xff, 0x00, 0x01, 0xa3};
    store_test::write_bytes(data / "settings.dat", bad);
    EXPECT_EQ(orvane::first_window_of(data).width, 1280);
    EXPECT_EQ(store_test::read_bytes(data / "settings.dat"), bad);
    EXPECT_TRUE(kept_copies(data).empty());

    std::filesystem::remove_all(data);
}

}  // namespace
