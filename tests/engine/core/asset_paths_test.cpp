// Where the program reads its own files: one set of folders per app, resolved once, in the order
// --assets-dir, ORVANE_ASSETS_DIR, the folder found from the program's own directory.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "../temp_files.h"
#include "engine/app/app.h"
#include "engine/app/png_writer.h"
#include "engine/audio/asset_path.h"
#include "engine/audio/audio_server.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

using eng::testing::TempDir;

// Sets (or with null, clears) an environment variable while it lives, then puts it back.
struct EnvVar {
    std::string name;
    std::optional<std::string> old;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        if (const char* had = std::getenv(name.c_str())) old = had;
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    ~EnvVar() {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

// An assets folder whose UI panel picture is one solid colour.
void write_panel_art(const fs::path& assets, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(assets / "art/ui");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    std::string error;
    EXPECT_TRUE(save_png(s, assets / "art/ui/panel.png", &error)) << error;
    SDL_FreeSurface(s);
}

SDL_Color pixel_at(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

// A screen of one untouched panel (drawn from the UI art) and one label.
void show_panel(App& app) {
    auto scene = std::make_unique<Control>("Screen");
    auto* panel = scene->emplace_child<ui::Panel>("Panel");
    panel->set_position(Vec2(100, 100));
    panel->set_size(Vec2(200, 200));
    scene->emplace_child<ui::Label>("Label")->set_text("Intake");
    app.tree().change_scene_to_node(std::move(scene));
    app.step_frame();
}

}  // namespace

TEST(AssetPaths, CommandLineThenEnvironmentThenBuiltIn) {
    const AssetPaths built = AssetPaths::built_in();
    struct Case {
        std::optional<fs::path> flag;
        const char* assets_env;
        const char* font_env;
        fs::path assets, fonts;
    } cases[] = {
        {std::nullopt, nullptr, nullptr, built.assets, built.fonts},
        {std::nullopt, "", "", built.assets, built.fonts},  // empty counts as unset
        {std::nullopt, "/env/assets", "/env/fonts", "/env/assets", "/env/fonts"},
        {fs::path("/flag/assets"), "/env/assets", nullptr, "/flag/assets", built.fonts},
        {fs::path("/flag/assets"), nullptr, nullptr, "/flag/assets", built.fonts},
    };
    for (const Case& c : cases) {
        EnvVar assets("ORVANE_ASSETS_DIR", c.assets_env), fonts("ORVANE_FONT_DIR", c.font_env);
        const AssetPaths got = AssetPaths::resolve(c.flag);
        EXPECT_EQ(got.assets, c.assets) << (c.assets_env ? c.assets_env : "(unset)");
        EXPECT_EQ(got.fonts, c.fonts) << (c.font_env ? c.font_env : "(unset)");
        EXPECT_EQ(got.tests, built.tests);
    }
}

// A program finds its folders from its own directory: a build tree's paths file beside it, else the
// installed layout around it. Nothing else (the working folder, the environment) takes part.
TEST(AssetPaths, FoundFromTheProgramsOwnDirectory) {
    TempDir tree("tree");
    const fs::path bin = tree.path / "bin";
    fs::create_directories(bin);
    const AssetPaths installed = AssetPaths::beside_program(bin);
    EXPECT_EQ(installed.assets, tree.path / "share/orvane");
    EXPECT_EQ(installed.fonts, tree.path / "share/orvane/fonts");
    EXPECT_EQ(installed.tests, tree.path / "share/orvane/tests");

    // A build tree's file: absolute folders as written, relative ones from the program's directory;
    // a line that names no folder is skipped with a warning and the rest still count.
    std::ofstream(bin / AssetPaths::PATHS_FILE) << "# written by the build\n"
                                                << "assets=/src/assets\r\n"
                                                << "fonts=../fonts\n"
                                                << "colour=green\n"
                                                << "tests=\n";
    LogCapture warnings(LogLevel::warning);
    const AssetPaths built = AssetPaths::beside_program(bin);
    EXPECT_EQ(built.assets, "/src/assets");
    EXPECT_EQ(built.fonts, tree.path / "fonts");
    EXPECT_EQ(built.tests, installed.tests);
    EXPECT_EQ(warnings.lines().size(), 2u);
    EXPECT_TRUE(warnings.contains("colour=green", LogLevel::warning));

    // This test program runs from the build tree, whose file names the source tree's assets.
    EXPECT_TRUE(fs::is_regular_file(AssetPaths::built_in().assets / "data/items.json"));
    EXPECT_EQ(AssetPaths::built_in().assets, fs::path(ORVANE_SOURCE_ASSETS).lexically_normal());
}

TEST(AssetPaths, TwoAppsInOneProcessEachReadTheirOwnFolders) {
    TempDir red("red"), blue("blue"), data_a("data_a"), data_b("data_b");
    write_panel_art(red.path, 200, 0, 0);
    write_panel_art(blue.path, 0, 0, 200);

    CommandLine a_options;
    a_options.headless = true;
    a_options.assets_dir = red.path;
    a_options.data_dir = data_a.path;
    App a(a_options);
    std::string error;
    ASSERT_TRUE(a.start(nullptr, &error)) << error;

    // The second app is made with no fonts where it looks for them: the first keeps its own.
    CommandLine b_options = a_options;
    b_options.data_dir = data_b.path;
    std::optional<App> b;
    {
        EnvVar assets("ORVANE_ASSETS_DIR", blue.path.c_str());
        EnvVar fonts("ORVANE_FONT_DIR", (blue.path / "no_fonts").c_str());
        b_options.assets_dir.reset();
        b.emplace(b_options);
    }
    ASSERT_TRUE(b->start(nullptr, &error)) << error;
    EXPECT_EQ(a.assets_dir(), red.path);
    EXPECT_EQ(b->assets_dir(), blue.path);

    show_panel(a);
    show_panel(*b);
    SurfacePtr a_canvas = a.capture_canvas(), b_canvas = b->capture_canvas();
    ASSERT_TRUE(a_canvas && b_canvas);
    // A corner of the panel, drawn at the picture's own size.
    const SDL_Color a_corner = pixel_at(a_canvas.get(), 104, 104),
                    b_corner = pixel_at(b_canvas.get(), 104, 104);
    EXPECT_GT(a_corner.r, 150);
    EXPECT_LT(a_corner.b, 50);
    EXPECT_GT(b_corner.b, 150);
    EXPECT_LT(b_corner.r, 50);

    const Node* a_label = a.tree().current_scene()->find("Label");
    const Node* b_label = b->tree().current_scene()->find("Label");
    ASSERT_TRUE(a_label && b_label);
    EXPECT_NE(text::FontLibrary::of(*a_label).font(text::FontFace::regular, 16), nullptr);
    EXPECT_EQ(text::FontLibrary::of(*b_label).font(text::FontFace::regular, 16), nullptr);
    b.reset();
}

TEST(AssetPaths, EachAudioServerFindsSoundsUnderItsOwnFolder) {
    TempDir one("sound_one"), two("sound_two");
    fs::create_directories(one.path / "audio");
    std::ofstream(one.path / "audio/click.wav") << "x";
    audio::AudioServer first, second;
    first.set_asset_root(one.path);
    second.set_asset_root(two.path);
    EXPECT_EQ(audio::resolve_asset_path(first, "audio/click.wav"), (one.path / "audio/click.wav").string());
    // Nothing under the second folder: the path is played as given.
    EXPECT_EQ(audio::resolve_asset_path(second, "audio/click.wav"), "audio/click.wav");
    EXPECT_EQ(audio::resolve_asset_path(second, "/abs/click.wav"), "/abs/click.wav");
}
