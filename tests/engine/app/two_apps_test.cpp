// Two apps in one process share nothing they could see twice: SDL stays up until the last of them
// goes, and what one remembers of its drawing and its picture files is its own.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "engine/app/sdl_session.h"
#include "engine/core/control.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/render_support.h"
#include "engine/ui/texture_button.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& tag) {
        path = fs::temp_directory_path() / ("orvane_two_apps_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void write_svg(const fs::path& file, int w, int h) {
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\"><rect width=\"" << w << "\" height=\"" << h << "\"/></svg>";
}

// A started headless app over its own data folder, showing an empty screen.
std::unique_ptr<App> start_app(const fs::path& data_dir) {
    CommandLine options;
    options.headless = true;
    options.data_dir = data_dir;
    auto app = std::make_unique<App>(options);
    std::string error;
    EXPECT_TRUE(app->start(nullptr, &error)) << error;
    app->tree().change_scene_to_node(std::make_unique<Control>("Screen"));
    app->step_frame();
    return app;
}

}  // namespace

TEST(TwoApps, SdlStaysUpUntilTheLastAppGoes) {
    TempDir data_a("sdl_a"), data_b("sdl_b");
    auto a = start_app(data_a.path);
    std::optional<std::unique_ptr<App>> b{start_app(data_b.path)};
    EXPECT_EQ(SdlSession::open_count(), 2);

    a.reset();
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    (*b)->step_frame();
    SurfacePtr canvas = (*b)->capture_canvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->w, 1280);

    b.reset();
    EXPECT_EQ(SdlSession::open_count(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(TwoApps, EachTakesTheDrawScaleOfItsOwnRenderer) {
    TempDir data_a("scale_a"), data_b("scale_b");
    auto a = start_app(data_a.path);
    auto b = start_app(data_b.path);
    const Node& in_a = *a->tree().current_scene();
    const Node& in_b = *b->tree().current_scene();

    // The first app draws a frame for a window one and a half times the canvas.
    a->renderer()->begin(1.5, 0, 0);
    a->renderer()->end();
    EXPECT_DOUBLE_EQ(ui::pixel_scale(in_a), 1.5);
    EXPECT_DOUBLE_EQ(ui::pixel_scale(in_b), 1.0);
    EXPECT_DOUBLE_EQ(ui::raster_scale(*b->renderer(), Transform2D::scaling({2, 2})), 2.0);
    EXPECT_DOUBLE_EQ(ui::raster_scale(*a->renderer(), Transform2D::scaling({2, 2})), 3.0);
    // A node outside any app rasterises at 1.
    EXPECT_DOUBLE_EQ(ui::pixel_scale(Control("Loose")), 1.0);
}

TEST(TwoApps, EachReadsAPictureFileForItself) {
    TempDir art("art"), data_a("pictures_a"), data_b("pictures_b");
    const fs::path file = art.path / "door.svg";
    write_svg(file, 30, 20);
    auto a = start_app(data_a.path);
    auto* a_button = a->tree().current_scene()->emplace_child<TextureButton>("Door");
    ASSERT_TRUE(a_button->set_texture(TextureButton::State::normal, file.string()));
    EXPECT_EQ(a_button->size(), Vec2(30, 20));

    // The file is replaced while the first app runs; an app started after it reads it afresh.
    write_svg(file, 60, 40);
    auto b = start_app(data_b.path);
    auto* b_button = b->tree().current_scene()->emplace_child<TextureButton>("Door");
    ASSERT_TRUE(b_button->set_texture(TextureButton::State::normal, file.string()));
    EXPECT_EQ(b_button->size(), Vec2(60, 40));
}

TEST(TwoApps, EachHasItsOwnFontsAndTextOutsideAnyAppHasNone) {
    TempDir data_a("fonts_a"), data_b("fonts_b");
    auto a = start_app(data_a.path);
    auto b = start_app(data_b.path);
    text::FontLibrary& a_fonts = text::FontLibrary::of(*a->tree().current_scene());
    text::FontLibrary& b_fonts = text::FontLibrary::of(*b->tree().current_scene());
    EXPECT_NE(&a_fonts, &b_fonts);
    EXPECT_NE(a_fonts.font(text::FontFace::regular, 16), nullptr);
    EXPECT_NE(a_fonts.render(text::FontFace::regular, 16, "Intake"), nullptr);
    EXPECT_EQ(b_fonts.render_count(), 0);

    // A node in no app's tree draws no text, and whatever is asked of its library changes nothing
    // another such node could see.
    const Control loose("Loose");
    text::FontLibrary& none = text::FontLibrary::of(loose);
    EXPECT_EQ(&none, &text::FontLibrary::none());
    none.set_face_path(text::FontFace::regular, (data_a.path / "elsewhere.otf").string());
    EXPECT_EQ(none.font(text::FontFace::regular, 16), nullptr);
    EXPECT_EQ(none.render(text::FontFace::regular, 16, "Intake"), nullptr);
    EXPECT_EQ(none.measure(text::FontFace::regular, 16, "Intake"), 0);
    EXPECT_EQ(none.render_count(), 0);
}
