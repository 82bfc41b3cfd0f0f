// The gallery of every control, run as the game runs: layouts loaded through the app, drawn by the
// real renderer, screenshots written through the atomic write.
//
// With ORVANE_GALLERY_SHOTS=<dir> set and a display (Xvfb), WindowShots also opens a real window at
// 1280x720 and at 1920x1080 and writes what the player sees there, for looking at the text.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../temp_files.h"
#include "engine/app/app.h"
#include "engine/app/png_writer.h"
#include "engine/core/log.h"
#include "engine/testing/player.h"
#include "engine/testing/test_screens.h"
#include "engine/ui/button.h"
#include "engine/ui/option_button.h"
#include "engine/ui/skin.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// As main() does: the app has the media types; the test screens bring the gallery's controller.
void install(App& app) {
    install_test_screens(app);
}

using eng::testing::TempDir;

// Errors logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    int sink;
    ErrorLog() {
        sink = add_log_sink([this](LogLevel level, std::string_view t) {
            if (level == LogLevel::error) lines.emplace_back(t);
        });
    }
    ~ErrorLog() { remove_log_sink(sink); }
};

// Share of pixels that differ between two equally sized RGBA surfaces.
double changed_share(SDL_Surface* a, SDL_Surface* b) {
    long changed = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const uint32_t*>(a->pixels) + y * a->pitch / 4;
        const auto* rb = static_cast<const uint32_t*>(b->pixels) + y * b->pitch / 4;
        for (int x = 0; x < a->w; ++x) changed += ra[x] != rb[x];
    }
    return double(changed) / (double(a->w) * a->h);
}

TEST(Gallery, EveryControlLoadsDrawsAndTakesClicksHeadless) {
    TempDir data;
    CommandLine options;
    options.headless = true;
    options.scene = "test/controls";
    options.data_dir = data.path;
    App app(options);
    ErrorLog errors;
    std::string error;
    ASSERT_TRUE(app.start(install, &error)) << error;
    for (int i = 0; i < 30; ++i) app.step_frame();
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    Player player(app);
    auto* mode = dynamic_cast<ui::OptionButton*>(player.find("Column/Mode"));
    ASSERT_NE(mode, nullptr);
    SurfacePtr closed = app.capture_canvas();
    ASSERT_TRUE(closed);

    // The list opens on a click and draws over what is below it; a choice closes it.
    ASSERT_TRUE(player.click("Column/Mode").ok);
    app.step_frame();
    EXPECT_TRUE(mode->is_open());
    SurfacePtr open = app.capture_canvas();
    ASSERT_TRUE(open);
    EXPECT_GT(changed_share(closed.get(), open.get()), 0.005);
    const Check pick = player.click("Column/Mode/_OptionPopup", Vec2(40, mode->item_height() * 2.5));
    ASSERT_TRUE(pick.ok) << pick.message;
    EXPECT_EQ(mode->selected(), 2);
    EXPECT_FALSE(mode->is_open());

    // A disabled button refuses the click; the art and the plain look both draw something.
    EXPECT_FALSE(player.click("Column/Buttons/Locked").ok);
    ui::Skin* skin = ui::Skin::of(*app.tree().root());
    ASSERT_TRUE(skin);
    skin->set_enabled(false);
    SurfacePtr plain = app.capture_canvas();
    skin->set_enabled(true);
    ASSERT_TRUE(plain);
    SurfacePtr art = app.capture_canvas();
    EXPECT_GT(changed_share(plain.get(), art.get()), 0.05);

    // The screenshot is a PNG of the canvas size, with no temporary file left beside it.
    ASSERT_TRUE(app.screenshot("controls.png", &error)) << error;
    SurfacePtr png(IMG_Load((data.path / "controls.png").string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    for (const auto& entry : fs::directory_iterator(data.path))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    // A folder that cannot be written fails with a reason and leaves no file behind.
    fs::create_directories(data.path / "ro");
    fs::permissions(data.path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    if (::access((data.path / "ro").c_str(), W_OK) != 0) {
        EXPECT_FALSE(app.screenshot(data.path / "ro/shot.png", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(fs::is_empty(data.path / "ro"));
    }
    fs::permissions(data.path / "ro", fs::perms::owner_all);
}

TEST(Gallery, CursorIsNoErrorHeadless) {
    Cursor cursor;
    ErrorLog errors;
    EXPECT_TRUE(cursor.set(fs::path(ORVANE_SOURCE_ASSETS) / "art/ui/game_cursor_resized.png", 2, 2, true));
    EXPECT_TRUE(cursor.set("/no/such/cursor.png", 2, 2, true));
    EXPECT_FALSE(cursor.active());
    EXPECT_TRUE(errors.lines.empty());
}

TEST(Gallery, WindowShots) {
    const char* dir = std::getenv("ORVANE_GALLERY_SHOTS");
    if (!dir || !*dir || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "set ORVANE_GALLERY_SHOTS and run under a display";
    TempDir data;
    CommandLine options;
    options.scene = "test/controls";
    options.data_dir = data.path;
    App app(options);
    std::string error;
    ASSERT_TRUE(app.start(install, &error)) << error;
    // The cursor from its picture with the arrow's tip as the hot spot, as the game sets it.
    EXPECT_TRUE(app.cursor().set(app.assets_dir() / "art/ui/game_cursor_resized.png", 2, 2, false));
    EXPECT_TRUE(app.cursor().active());
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        app.window().set_size(w, h);
        for (int i = 0; i < 90; ++i) app.step_frame();
        SurfacePtr shot = app.capture_window();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w, w);
        EXPECT_EQ(shot->h, h);
        const fs::path out =
            fs::path(dir) / ("controls_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_TRUE(save_png(shot.get(), out, &error)) << error;
    }
}

}  // namespace
