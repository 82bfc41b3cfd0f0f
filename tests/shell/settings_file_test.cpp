// The settings file at start: one the game cannot read is copied before the defaults replace it, or
// else left as it is for the whole run; the player is told which.
#include <unistd.h>

#include <optional>

#include "../state/test_util.h"
#include "engine/core/control.h"
#include "engine/data/serialize.h"
#include "engine/ui/range.h"
#include "shell_fixture.h"

using shell_test::GameRun;
using shell_test::read_bytes;

namespace {

enum class Way { undecodable, not_a_record, over_the_read_cap, injected_no_rights, mode_000 };

struct Case {
    const char* name;
    Way way;
    bool copied;
};

std::vector<std::filesystem::path> kept_copies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings_unreadable_", 0) == 0) out.push_back(e.path());
    return out;
}

// The titles of the notifications standing in the overlay. Each must fit the panel's own height:
// a longer text would stretch the panel over what lies below it.
std::vector<std::string> told(orvane::Game& game) {
    std::vector<std::string> out;
    for (const auto& panel : game.scene_flow()->notif_holder()->children())
        if (eng::Node* title = panel->find("Panel/Title")) {
            const eng::PropertyValue text = title->get_property("text");
            if (auto* t = std::get_if<std::string>(&text)) out.push_back(*t);
            auto* frame = dynamic_cast<eng::Control*>(panel.get());
            EXPECT_TRUE(frame && frame->size().y == 74) << out.back() << " makes the panel taller";
        }
    return out;
}

// Boots the game to the main menu over a settings file laid down the case's way, then checks what
// became of the file, which settings are in force and what the player was told.
void expect_start(const Case& c) {
    SCOPED_TRACE(c.name);
    // A file of the player's own, with settings that differ from the defaults.
    const eng::Value players = eng::Value::map_of(
        {{"text_speed", 0.1},
         {"video_settings_data", eng::Value::map_of({{"window_mode", 1}, {"resolution", 0}})},
         {"audio_settings_data", eng::Value::map_of({{"Master", 0.2}, {"BGM", 0.3}, {"SFX", 0.4}})}});
    const std::string tail = "the end of the file";
    std::vector<uint8_t> original;
    uintmax_t size = 0;
    std::optional<store_test::UnreadableFile> no_rights;
    if (c.way == Way::injected_no_rights) no_rights.emplace("settings.dat");
    GameRun run("game/main_menu", nullptr, [&](const std::filesystem::path& dir) {
        const auto file = dir / "settings.dat";
        switch (c.way) {
            case Way::undecodable:
                store_test::write_bytes(file, {0xff, 0x00, 0x01, 0xa3, 'n', 'o', 't'});
                break;
            case Way::not_a_record:
                store_test::write_bytes(file, *eng::to_cbor(eng::Value("settings")));
                break;
            case Way::over_the_read_cap:
                ASSERT_TRUE(store_test::make_sparse_file(file, (off_t{64} << 20) + 100, tail));
                break;
            case Way::injected_no_rights:
            case Way::mode_000:
                store_test::write_bytes(file, *eng::to_cbor(players));
                break;
        }
        size = std::filesystem::file_size(file);
        if (c.way != Way::over_the_read_cap) original = read_bytes(file);
        if (c.way == Way::mode_000) std::filesystem::permissions(file, std::filesystem::perms::none);
    });
    ASSERT_TRUE(run.harness.started()) << run.harness.start_error();
    orvane::Game& game = *run.game;
    eng::Harness& h = run.harness;
    const auto file = game.save.record_path("settings");
    const eng::Value first_start = orvane::Globals().get_settings_data();
    // The first-start defaults are in force either way.
    EXPECT_EQ(game.globals.get_settings_data(), first_start);

    if (c.copied) {
        const auto copies = kept_copies(h.data_dir());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(copies[0]), size);
        if (c.way == Way::over_the_read_cap)
            EXPECT_EQ(store_test::tail_of(copies[0], tail.size()), tail);
        else
            EXPECT_EQ(read_bytes(copies[0]), original);
        // With the copy kept, the defaults took the file's place.
        EXPECT_EQ(game.save._game_load("settings"), first_start);
        EXPECT_EQ(told(game), std::vector<std::string>{game.texts.get("settings_unreadable.title")});
        eng::HarnessTest::fail_on_unexpected_errors(h);
        return;
    }

    h.expect_log_error("could not be copied");
    EXPECT_TRUE(kept_copies(h.data_dir()).empty());
    // A change on the settings screen applies in play, but neither it, its confirm nor a save point
    // writes the file.
    EXPECT_OK(h.click("settings_button"));
    h.advance(0.5);
    auto* speed = dynamic_cast<eng::ui::HSlider*>(h.find("settings/Panel/TextSpeed/Slider"));
    ASSERT_NE(speed, nullptr);
    speed->set_value(4);
    EXPECT_OK(h.click("settings/Panel/Confirm"));
    EXPECT_DOUBLE_EQ(game.globals.text_speed, 0.01);
    EXPECT_TRUE(game.save.update_save());  // the save file is written as ever
    EXPECT_FALSE(game.globals.update_settings_data());
    no_rights.reset();
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(read_bytes(file), original);
    // One line in the log and one notice for the whole run.
    int lines = 0;
    for (const auto& line : h.log_lines())
        lines += line.find("settings.dat") != std::string::npos && line.find("nothing") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(told(game), std::vector<std::string>{game.texts.get("settings_left_as_is.title")});
    eng::HarnessTest::fail_on_unexpected_errors(h);
}

TEST(SettingsFileAtStart, OneThatCannotBeReadIsCopiedFirstOrLeftAsItIs) {
    const Case cases[] = {
        {"bytes that do not decode", Way::undecodable, true},
        {"a value that is not a settings record", Way::not_a_record, true},
        {"a file too large to read", Way::over_the_read_cap, true},
        {"no right to read it, so no copy either (injected)", Way::injected_no_rights, false}};
    for (const Case& c : cases) expect_start(c);
}

TEST(SettingsFileAtStart, OneOfMode000IsLeftAsItIs) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000; the injected case stands in";
    expect_start({"mode 000", Way::mode_000, false});
}

// A file that reads but holds values the game does not take is the player's file all the same: what
// is good in it is taken, and nothing is copied.
TEST(SettingsFileAtStart, OneWithBadValuesLoadsWhatItCan) {
    const eng::Value edited = eng::Value::map_of(
        {{"text_speed", 0.03},
         {"video_settings_data", eng::Value::map_of({{"window_mode", 9}, {"resolution", 2}})},
         {"audio_settings_data", eng::Value::map_of({{"Master", 0.5}, {"BGM", "loud"}})}});
    GameRun run("game/main_menu", nullptr, [&](const std::filesystem::path& dir) {
        store_test::write_bytes(dir / "settings.dat", *eng::to_cbor(edited));
    });
    ASSERT_TRUE(run.harness.started());
    orvane::Globals& g = run.game->globals;
    EXPECT_DOUBLE_EQ(g.text_speed, 0.03);
    EXPECT_EQ(g.video_settings_data, eng::Value::map_of({{"window_mode", 0}, {"resolution", 2}}));
    EXPECT_EQ(g.audio_settings_data, eng::Value::map_of({{"Master", 0.5}, {"BGM", 1.0}, {"SFX", 1.0}}));
    EXPECT_TRUE(kept_copies(run.harness.data_dir()).empty());
    EXPECT_TRUE(told(*run.game).empty());
    eng::HarnessTest::fail_on_unexpected_errors(run.harness);
}

}  // namespace
