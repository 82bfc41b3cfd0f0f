// The boot scene's build settings file, as a packager writes it (and gets it wrong).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/boot_settings.h"

namespace {

// Checks how BootSettings::load turns a JSON file into settings, and which defaults stand in for
// input it refuses. The fixture's read() writes the given text to one temporary file and loads it
// back, so a test can call it repeatedly, each text replacing the last. TearDown deletes that file
// after each test.
class BootFile : public ::testing::Test {
protected:
    orvane::BootSettings read(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it.
        std::ofstream(path_) << text;
        return orvane::BootSettings::load(path_);
    }
    // Removing a path that does not exist is no error, so a test that never calls read() passes
    // through here too.
    void TearDown() override { std::filesystem::remove(path_); }

private:
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("orvane-boot-" + std::to_string(::getpid()) + ".json");
};

TEST_F(BootFile, AMissingFileGivesTheDefaults) {
    const auto s = orvane::BootSettings::load("/nonexistent/boot.json");
    EXPECT_EQ(s.save_name, "save_data");
    EXPECT_FALSE(s.dev_mode);
    EXPECT_EQ(s.loader_paths, std::vector<std::string>{"game/main_menu"});
    EXPECT_EQ(s.opening, orvane::Opening::intro);
    EXPECT_TRUE(s.discord.empty() && s.patreon.empty() && s.itch.empty() && s.x.empty());
}

TEST_F(BootFile, EveryFieldIsRead) {
    const auto s = read(R"({"version_code": "1.2.03", "save_name": "slot", "dev_mode": true,
        "loader_paths": ["game/main_menu", "main/game_map"], "opening": "disclaimer",
        "links": {"discord": "https://d.example", "patreon": "https://p.example", "itch": "https://i.example",
                  "x": "https://x.example", "steam": "https://s.example", "substar": "https://ss.example"}})");
    EXPECT_EQ(s.version_code, "1.2.03");
    EXPECT_EQ(s.save_name, "slot");
    EXPECT_TRUE(s.dev_mode);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(s.loader_paths, (std::vector<std::string>{"game/main_menu", "main/game_map"}));
    EXPECT_EQ(s.opening, orvane::Opening::disclaimer);
    EXPECT_EQ(s.x, "https://x.example");
    EXPECT_EQ(s.substar, "https://ss.example");
}

TEST_F(BootFile, FieldsOfTheWrongShapeKeepTheirDefaults) {
    // One bad element costs the whole list: ["a", 1] yields the default paths, not just "a".
    for (const char* text :
         {R"({"save_name": 3, "dev_mode": "yes", "loader_paths": ["a", 1], "opening": "film"})",
          R"({"save_name": "../elsewhere"})", R"({"save_name": ""})", R"({"save_name": "a/b"})",
          "not json at all", "[1, 2]"}) {
        SCOPED_TRACE(text);
        const auto s = read(text);
        EXPECT_EQ(s.save_name, "save_data");
        EXPECT_FALSE(s.dev_mode);
        EXPECT_EQ(s.loader_paths, std::vector<std::string>{"game/main_menu"});
        EXPECT_EQ(s.opening, orvane::Opening::intro);
    }
}

// Each would make two of the game's files one: settings writes would replace the saved game, or a
// backup or a copy of an unreadable save would.
TEST_F(BootFile, ASaveNameThatSharesAFileWithAnotherOfTheGamesFilesIsRefused) {
    // "Settings" and "data_BACKUP" show that letter case does not get a name past the check.
    for (const char* save_name :
         {"settings", "Settings", "save_data_backup", "data_BACKUP", "slot_unreadable_MAR-7-2026-14-5-9"}) {
        SCOPED_TRACE(save_name);
        EXPECT_EQ(read(std::string(R"({"save_name": ")") + save_name + R"("})").save_name, "save_data");
    }
    // Near misses stay allowed: "settings2" merely contains the reserved word, and "backup" lacks
    // the leading underscore of "save_data_backup".
    for (const char* save_name : {"settings2", "my_settings", "backup", "unreadable", "slot.v2"}) {
        SCOPED_TRACE(save_name);
        // The pieces join into {"save_name": "settings2"} for the first name.
        EXPECT_EQ(read(std::string(R"({"save_name": ")") + save_name + R"("})").save_name, save_name);
    }
}

}  // namespace
