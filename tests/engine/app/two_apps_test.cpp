// Two apps in one process share nothing they could see twice: SDL stays up until the last of them
// goes, and what one remembers of its drawing and its picture files is its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../temp_files.h"
#include "engine/app/app.h"
#include "engine/app/sdl_session.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/control.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/render_support.h"
#include "engine/ui/texture_button.h"
#include "engine/video/video_player.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

using eng::testing::TempDir;
using eng::testing::write_rect_svg;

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
    write_rect_svg(file, 30, 20);
    auto a = start_app(data_a.path);
    auto* a_button = a->tree().current_scene()->emplace_child<TextureButton>("Door");
    ASSERT_TRUE(a_button->set_texture(TextureButton::State::normal, file.string()));
    EXPECT_EQ(a_button->size(), Vec2(30, 20));

    // The file is replaced while the first app runs; an app started after it reads it afresh.
    write_rect_svg(file, 60, 40);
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

TEST(TwoApps, EachPlaysOnItsOwnAudioServerAndAPlayerInNoTreeIsSilent) {
    // Each app's assets hold "click.wav" of another length, and only the first has the clip.
    const fs::path media = fs::path(ORVANE_TEST_DIR) / "fixtures/media";
    TempDir assets_a("audio_a"), assets_b("audio_b");
    fs::copy_file(media / "tone_2s.wav", assets_a.path / "click.wav");
    fs::copy_file(media / "tone_5s.ogg", assets_b.path / "click.wav");
    fs::copy_file(media / "video_2s.mp4", assets_a.path / "clip.mp4");
    audio::AudioServer server_a, server_b;
    server_a.set_asset_root(assets_a.path);
    server_b.set_asset_root(assets_b.path);
    TempDir data_a("audio_data_a"), data_b("audio_data_b");
    auto a = start_app(data_a.path);
    auto b = start_app(data_b.path);
    a->tree().add_service(std::make_unique<audio::AudioService>(server_a));
    b->tree().add_service(std::make_unique<audio::AudioService>(server_b));

    const char* layout = R"({"type": "Control", "name": "Sounds", "children": [
        {"type": "AudioStreamPlayer", "name": "Click", "stream": "click.wav", "bus": "SFX"},
        {"type": "VideoPlayer", "name": "Clip", "stream": "clip.mp4"}]})";
    auto place = [&](App& app) {
        LayoutResult built = app.tree().layouts().load_text("sounds.json", layout);
        EXPECT_TRUE(built.ok());
        return app.tree().current_scene()->add_child_node(std::move(built.root));
    };
    Node* in_a = place(*a);
    Node* in_b = place(*b);
    auto* click_a = in_a->find_as<audio::AudioStreamPlayer>("Click");
    auto* click_b = in_b->find_as<audio::AudioStreamPlayer>("Click");
    ASSERT_TRUE(click_a && click_b);
    click_a->play();
    click_b->play();
    EXPECT_EQ(click_a->player().server(), &server_a);
    EXPECT_EQ(click_b->player().server(), &server_b);
    EXPECT_NEAR(click_a->player().length(), 2.0, 1e-3);
    EXPECT_NEAR(click_b->player().length(), 5.0, 1e-3);
    a->step_frame();
    EXPECT_TRUE(click_a->is_playing());
    EXPECT_NEAR(click_a->get_playback_position(), 1.0 / 60, 1e-6);
    EXPECT_NEAR(click_b->get_playback_position(), 0.0, 1e-6);  // b's frame clock has not moved

    // A video's file is looked up under its own app's assets.
    auto* clip_a = in_a->find_as<video::VideoPlayer>("Clip");
    auto* clip_b = in_b->find_as<video::VideoPlayer>("Clip");
    clip_a->play();
    clip_b->play();
    EXPECT_TRUE(clip_a->is_playing());
    EXPECT_FALSE(clip_b->is_playing());

    // A player moved to the other app goes over to that app's server.
    std::unique_ptr<Node> moved = in_a->remove_child(click_a);
    EXPECT_EQ(click_a->player().server(), &server_a);
    in_b->add_child_node(std::move(moved));
    EXPECT_EQ(click_a->player().server(), &server_b);
    EXPECT_FALSE(click_a->is_playing());
    click_a->play();
    EXPECT_NEAR(click_a->player().length(), 5.0, 1e-3);

    // In no tree, or in a tree without audio, a player plays nothing and says nothing.
    std::vector<std::string> lines;
    const int sink = add_log_sink([&](LogLevel level, std::string_view t) {
        if (level != LogLevel::debug) lines.emplace_back(t);
    });
    audio::AudioStreamPlayer loose("Loose");
    loose.set_stream_path("click.wav");
    loose.play();
    EXPECT_EQ(loose.player().server(), nullptr);
    EXPECT_FALSE(loose.is_playing());
    SceneTree quiet;
    auto* inside = quiet.root()->emplace_child<audio::AudioStreamPlayer>("Inside");
    inside->set_stream_path((assets_a.path / "click.wav").string());
    inside->play();
    quiet.step_frames(2);
    EXPECT_EQ(inside->player().server(), nullptr);
    EXPECT_FALSE(inside->is_playing());
    remove_log_sink(sink);
    EXPECT_TRUE(lines.empty()) << lines.front();
}
