// The settings screen on the main menu: what each control changes and when the file is written.
#include "engine/app/app.h"
#include "engine/audio/audio_server.h"
#include "engine/data/serialize.h"
#include "engine/ui/option_button.h"
#include "engine/ui/range.h"
#include "shell/settings.h"
#include "shell_fixture.h"

using shell_test::ShellTest;

namespace {

// Each test begins on the main menu with the settings screen already open. The half second gives
// the screen time to finish opening before a control is used.
class SettingsScreenTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        ASSERT_OK(h().click("settings_button"));
        h().advance(0.5);
    }
    std::filesystem::path file() { return game().save.record_path("settings"); }
    // Forgets the file, so the next write (if any) shows.
    void forget_file() { std::filesystem::remove(file()); }
    // Tells something only after forget_file(), because making the screen in SetUp has already
    // written the file once.
    bool written() { return std::filesystem::exists(file()); }
    // Reads the record back from disk through the game's own loader, so a value that changed only
    // in memory does not show up here.
    eng::Value stored(std::string_view key) { return game().save._game_load("settings").get(key); }
    // Gives null when no node has that path or the node is of another type. The row is the node's
    // name under the panel, as in "BGM" or "TextSpeed".
    eng::ui::HSlider* slider(const std::string& row) {
        return dynamic_cast<eng::ui::HSlider*>(h().find("settings/Panel/" + row + "/Slider"));
    }
    eng::ui::OptionButton* list(const std::string& row) {
        return dynamic_cast<eng::ui::OptionButton*>(h().find("settings/Panel/" + row + "/Options"));
    }
    float bus(std::string_view name) { return game().audio().buses().volume(name); }
};

TEST_F(SettingsScreenTest, CreationWritesTheFile) {
    forget_file();
    // Entering the main menu again makes a new settings screen, and making it is what writes the
    // file. No control is touched.
    ASSERT_OK(h().goto_scene("game/main_menu"));
    EXPECT_TRUE(written());
}

TEST_F(SettingsScreenTest, VolumesAndMuteChangeTheBusesAtOnceButWriteNothing) {
    forget_file();
    // The distance dragged is not tied to an exact volume. The slider only has to drop below full,
    // and the bus and the stored setting must then agree with wherever it landed.
    EXPECT_OK(h().drag("settings/Panel/BGM/Slider", -190, 0));
    EXPECT_LT(slider("BGM")->value(), 1.0);
    // The bus volume is a float and the slider value a double, so a value such as 0.3 differs
    // slightly between them.
    EXPECT_NEAR(bus("BGM"), slider("BGM")->value(), 1e-6);
    EXPECT_DOUBLE_EQ(game().globals.audio_settings_data.get("BGM").as_real(), slider("BGM")->value());
    EXPECT_OK(h().click("settings/Panel/Mute"));
    for (const char* b : {"Master", "BGM", "SFX"}) {
        EXPECT_EQ(bus(b), 0.0f) << b;
        EXPECT_EQ(game().globals.audio_settings_data.get(b).as_real(-1), 0.0) << b;
    }
    EXPECT_FALSE(written());
    // Closing writes nothing either: the change is lost unless something writes later.
    EXPECT_OK(h().click("settings/Panel/Close"));
    EXPECT_FALSE(written());
}

TEST_F(SettingsScreenTest, TextSpeedAndConfirmWriteTheFile) {
    forget_file();
    // Higher positions store smaller numbers: position 0 is 0.1, position 2 is 0.05 and position 4
    // is 0.01.
    slider("TextSpeed")->set_value(4);
    EXPECT_DOUBLE_EQ(game().globals.text_speed, 0.01);
    ASSERT_TRUE(written());
    EXPECT_EQ(stored("text_speed"), eng::Value(0.01));
    forget_file();
    // Moving the slider without its signal keeps the change handler from running. The 0.1 found in
    // the file afterwards must therefore come from Confirm reading the slider itself.
    slider("TextSpeed")->set_value_no_signal(0);
    EXPECT_OK(h().click("settings/Panel/Confirm"));
    // Hidden at once, without the closing animation.
    EXPECT_FALSE(h().is_visible("settings/Panel"));
    EXPECT_EQ(stored("text_speed"), eng::Value(0.1));
    // Opening after a confirm shows the screen again.
    EXPECT_OK(h().click("settings_button"));
    h().advance(0.5);
    EXPECT_TRUE(h().is_visible("settings/Panel"));
}

TEST_F(SettingsScreenTest, FullscreenShowsTheLargestSizeWithoutRecordingIt) {
    forget_file();
    list("WindowMode")->choose(2);
    EXPECT_EQ(game().app.window().mode(), eng::WindowMode::fullscreen);
    // The list shows entry 2 while the stored resolution stays 1, so the player's own choice
    // survives a spell in fullscreen.
    EXPECT_EQ(list("Resolution")->selected(), 2);
    EXPECT_TRUE(list("Resolution")->disabled());
    EXPECT_EQ(game().globals.video_settings_data.get("resolution").as_int(), 1);
    EXPECT_EQ(game().globals.video_settings_data.get("window_mode").as_int(), 2);
    list("WindowMode")->choose(1);
    EXPECT_FALSE(list("Resolution")->disabled());
    list("Resolution")->choose(0);
    EXPECT_EQ(game().globals.video_settings_data.get("resolution").as_int(), 0);
    EXPECT_FALSE(written());
}

TEST_F(SettingsScreenTest, ResetWritesTheResetValuesAndTheNextStartIsBorderless) {
    // Muting and moving the speed to 0 take the values away from their defaults first, otherwise a
    // Reset that did nothing would pass.
    EXPECT_OK(h().click("settings/Panel/Mute"));
    slider("TextSpeed")->set_value(0);
    EXPECT_OK(h().click("settings/Panel/Reset"));
    for (const char* b : {"Master", "BGM", "SFX"}) EXPECT_EQ(bus(b), 1.0f) << b;
    EXPECT_EQ(slider("TextSpeed")->value(), 2);
    EXPECT_DOUBLE_EQ(game().globals.text_speed, 0.05);
    EXPECT_EQ(stored("video_settings_data").get("window_mode"), eng::Value(1));
    // The window did not change now...
    EXPECT_EQ(game().app.window().mode(), eng::WindowMode::windowed);
    // ...but the next start opens borderless.
    const auto settings = shell_test::read_bytes(file());
    // The hook runs before the game is built, so the second run finds these bytes in its own data
    // directory when it starts.
    shell_test::GameRun restart("", nullptr, [&](const std::filesystem::path& dir) {
        std::ofstream(dir / "settings.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(settings.data()), std::streamsize(settings.size()));
    });
    ASSERT_TRUE(restart.harness.started());
    EXPECT_EQ(restart.game->app.window().mode(), eng::WindowMode::borderless);
}

TEST_F(SettingsScreenTest, VSyncTakesEffectAtOnceIsWrittenAtConfirmAndReadAtTheNextStart) {
    const std::filesystem::path prefs = game().save.record_path("preferences");
    ASSERT_TRUE(std::filesystem::exists(prefs)) << "written with the settings when the screen is made";
    EXPECT_TRUE(game().app.vsync());
    // Removed so that finding the file again proves a new write. The toggle must not cause one and
    // Confirm must.
    std::filesystem::remove(prefs);
    EXPECT_OK(h().click("settings/Panel/VSync/Toggle"));
    EXPECT_FALSE(game().preferences.vsync());
    EXPECT_FALSE(game().app.vsync()) << "the window follows at once";
    EXPECT_FALSE(std::filesystem::exists(prefs)) << "written at the screen's save points only";
    EXPECT_OK(h().click("settings/Panel/Confirm"));
    EXPECT_EQ(game().save._game_load("preferences").get("vsync"), eng::Value(false));
    EXPECT_EQ(game().save._game_load("preferences").get("version"), eng::Value(1));

    // Copied while the file still holds false, since the Reset at the end of the test writes true
    // over it.
    const auto bytes = shell_test::read_bytes(prefs);
    shell_test::GameRun restart("", nullptr, [&](const std::filesystem::path& dir) {
        std::ofstream(dir / "preferences.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    });
    ASSERT_TRUE(restart.harness.started());
    EXPECT_FALSE(restart.game->app.vsync());

    // Reset brings it back on, with the rest of the screen.
    EXPECT_OK(h().click("settings_button"));
    h().advance(0.5);
    EXPECT_OK(h().click("settings/Panel/Reset"));
    EXPECT_TRUE(game().app.vsync());
    EXPECT_EQ(game().save._game_load("preferences").get("vsync"), eng::Value(true));
}

using StartVolumesTest = ShellTest;

// Uses the bare fixture because SettingsScreenTest starts the game in SetUp, which would be too
// late to lay down a settings file.
TEST_F(StartVolumesTest, StoredVolumesReachTheBusesBeforeAnyScreen) {
    // A player who muted the game does not hear the opening at full volume.
    const eng::Value muted = eng::Value::map_of(
        {{"text_speed", 0.05},
         {"video_settings_data", eng::Value::map_of({{"window_mode", 0}, {"resolution", 1}})},
         {"audio_settings_data", eng::Value::map_of({{"Master", 0.0}, {"BGM", 0.5}, {"SFX", 1.0}})}});
    start({.scene = "intro_scene", .before = [&](const std::filesystem::path& dir) {
               auto bytes = eng::to_cbor(muted);
               std::ofstream(dir / "settings.dat", std::ios::binary)
                   .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
           }});
    // Exact comparison is fine here because 0.0 and 0.5 have exact float values.
    EXPECT_EQ(game().audio().buses().volume("Master"), 0.0f);
    EXPECT_EQ(game().audio().buses().volume("BGM"), 0.5f);
}

}  // namespace
