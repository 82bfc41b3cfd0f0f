// The boot scene's build settings file, as a packager writes it (and gets it wrong).
#include "state/boot_settings.h"

#include <gtest/gtest.h>

#include "engine/data/serialize.h"

namespace {

// The settings the text gives, or the entry its error names.
struct Read {
    orvane::BootSettings settings;
    std::optional<orvane::ContentError> error;
};

Read read(const std::string& text) {
    Read r;
    const auto doc = eng::from_json(text);
    if (!doc) ADD_FAILURE() << "not JSON: " << text;
    r.error = orvane::BootSettings::read(doc.value_or(eng::Value()), r.settings);
    return r;
}

TEST(BootSettings, AnEmptyFileGivesTheDefaults) {
    const Read r = read("{}");
    ASSERT_FALSE(r.error) << r.error->text();
    const orvane::BootSettings& s = r.settings;
    EXPECT_EQ(s.save_name, "save_data");
    EXPECT_FALSE(s.dev_mode);
    EXPECT_EQ(s.loader_paths, std::vector<std::string>{"game/main_menu"});
    EXPECT_EQ(s.opening, orvane::Opening::intro);
    EXPECT_TRUE(s.discord.empty() && s.patreon.empty() && s.itch.empty() && s.x.empty());
}

TEST(BootSettings, EveryFieldIsRead) {
    const Read r = read(R"({"version_code": "1.2.03", "save_name": "slot", "dev_mode": true,
        "loader_paths": ["game/main_menu", "main/game_map"], "opening": "disclaimer",
        "links": {"discord": "https://d.example", "patreon": "https://p.example", "itch": "https://i.example",
                  "x": "https://x.example", "steam": "https://s.example", "substar": "https://ss.example"}})");
    ASSERT_FALSE(r.error) << r.error->text();
    const orvane::BootSettings& s = r.settings;
    EXPECT_EQ(s.version_code, "1.2.03");
    EXPECT_EQ(s.save_name, "slot");
    EXPECT_TRUE(s.dev_mode);
    EXPECT_EQ(s.loader_paths, (std::vector<std::string>{"game/main_menu", "main/game_map"}));
    EXPECT_EQ(s.opening, orvane::Opening::disclaimer);
    EXPECT_EQ(s.x, "https://x.example");
    EXPECT_EQ(s.substar, "https://ss.example");
}

// A bad field names itself and changes nothing, so no half-read settings are ever used.
TEST(BootSettings, AFieldOfTheWrongShapeIsAnErrorNamingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"save_name": 3})", "save_name"},
        {R"({"dev_mode": true, "loader_paths": ["a", 1]})", "loader_paths"},
        {R"({"loader_paths": "game/main_menu"})", "loader_paths"},
        {R"({"dev_mode": "yes"})", "dev_mode"},
        {R"({"opening": "film"})", "opening"},
        {R"({"opening": ""})", "opening"},
        {R"({"links": {"discord": 1}})", "links/discord"},
        {R"({"links": {"myspace": ""}})", "links/myspace"},
        {R"({"links": []})", "links"},
        {R"({"dev_mod": true})", "dev_mod"},
        {"[1, 2]", ""},
    };
    for (const auto& [text, entry] : cases) {
        SCOPED_TRACE(text);
        const Read r = read(text);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->file, "boot.json");
        EXPECT_EQ(r.error->entry, entry);
        EXPECT_FALSE(r.settings.dev_mode);
        EXPECT_EQ(r.settings.loader_paths, std::vector<std::string>{"game/main_menu"});
    }
}

// The save name becomes a file in the data directory. Folders and hidden names are refused, and so is
// any name that would make two of the game's files one: settings writes would replace the saved game,
// or a backup or a copy of an unreadable save would.
TEST(BootSettings, ASaveNameTheGameCannotUseIsRefused) {
    for (const char* save_name : {"../elsewhere", "", "a/b", ".hidden", "settings", "Settings",
                                  "save_data_backup", "data_BACKUP", "slot_unreadable_MAR-7-2026-14-5-9"}) {
        SCOPED_TRACE(save_name);
        const Read r = read(std::string(R"({"save_name": ")") + save_name + R"("})");
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->entry, "save_name");
        EXPECT_EQ(r.settings.save_name, "save_data");
    }
    for (const char* save_name : {"settings2", "my_settings", "backup", "unreadable", "slot.v2"}) {
        SCOPED_TRACE(save_name);
        const Read r = read(std::string(R"({"save_name": ")") + save_name + R"("})");
        EXPECT_FALSE(r.error) << r.error->text();
        EXPECT_EQ(r.settings.save_name, save_name);
    }
}

}  // namespace
