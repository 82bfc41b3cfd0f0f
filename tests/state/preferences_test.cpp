// preferences.dat: read with checks, unknown keys kept, an unreadable file kept aside.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/serialize.h"
#include "state/preferences.h"
#include "store_fixture.h"

namespace {

using orvane::Preferences;
using store_test::LogRecorder;
using store_test::StoreFixture;

// Binary mode and an explicit length put the bytes on disk unchanged, zero bytes included. The
// stream is a temporary, so the file is closed before the function returns.
void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(Preferences, FilesReadWithChecks) {
    struct Case {
        const char* what;
        std::function<void(StoreFixture&)> file;  // writes the file before the load
        bool vsync;
        bool warned;
    };
    // Every case but "vsync off" ends at the default of true, so that case alone shows the stored
    // value being used. A missing file gives the same default as a damaged one, but without a
    // warning.
    const Case cases[] = {
        {"no file", [](StoreFixture&) {}, true, false},
        {"vsync off",
         [](StoreFixture& f) {
             f.save._game_save("preferences", eng::Value::map_of({{"version", 1}, {"vsync", false}}));
         },
         false, false},
        {"vsync not a bool",
         [](StoreFixture& f) {
             f.save._game_save("preferences", eng::Value::map_of({{"version", 1}, {"vsync", "no"}}));
         },
         true, true},
        {"not a map",
         [](StoreFixture& f) {
             f.save._game_save("preferences", eng::Value::list_of({1, 2}));
         },
         true, true},
        {"bytes that do not decode",
         [](StoreFixture& f) {
             // The length is passed because the zero byte would otherwise end the string after one
             // character: two escaped bytes plus the seven letters of "garbage" make 9.
             write_bytes(f.save.record_path("preferences"), std::string("\xff\x00garbage", 9));
         },
         true, true},
    };
    for (const Case& c : cases) {
        StoreFixture f;
        c.file(f);
        Preferences prefs(f.save);
        // Starts empty, so a hook that never ran differs from one called with either value.
        std::optional<bool> applied;
        // Must be set before load, which is what calls it.
        prefs.apply_vsync = [&](bool on) { applied = on; };
        LogRecorder log;
        prefs.load();
        EXPECT_EQ(prefs.vsync(), c.vsync) << c.what;
        EXPECT_EQ(applied, std::optional<bool>(c.vsync)) << c.what << ": the value read is applied";
        EXPECT_EQ(!log.warnings.empty(), c.warned) << c.what;
        EXPECT_TRUE(log.errors.empty()) << c.what;
    }
}

TEST(Preferences, AnUnreadableFileIsKeptAsideBeforeItIsReplaced) {
    StoreFixture f;
    const auto path = f.save.record_path("preferences");
    write_bytes(path, "not a record");
    Preferences prefs(f.save);
    LogRecorder log;
    prefs.load();
    ASSERT_TRUE(prefs.save());
    // The copy's full name is not fixed, so the folder is searched by prefix; the flag catches a
    // loop that matched nothing.
    bool copy_found = false;
    for (const auto& e : std::filesystem::directory_iterator(f.data_dir)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("preferences_unreadable_")) {
            copy_found = true;
            std::ifstream in(e.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a record");
        }
    }
    EXPECT_TRUE(copy_found);
    // The replacement holds the default, since nothing could be read from the old bytes.
    EXPECT_EQ(f.save._game_load("preferences").get("vsync"), eng::Value(true));
}

TEST(Preferences, KeysOfALaterVersionAreKeptAndWrittenBack) {
    StoreFixture f;
    const eng::Value bindings = eng::Value::map_of({{"accept", "space"}});
    f.save._game_save("preferences",
                      eng::Value::map_of({{"version", 2}, {"vsync", true}, {"key_bindings", bindings}}));
    Preferences prefs(f.save);
    prefs.load();
    // Changes one known key, so the save has to merge it with the keys it does not know.
    prefs.set_vsync(false);
    ASSERT_TRUE(prefs.save());
    const eng::Value stored = f.save._game_load("preferences");
    EXPECT_EQ(stored.get("vsync"), eng::Value(false));
    // The higher version number is kept, not lowered to the 1 used in the other records here.
    EXPECT_EQ(stored.get("version"), eng::Value(2));
    EXPECT_EQ(stored.get("key_bindings").get("accept"), eng::Value("space"));
}

}  // namespace
