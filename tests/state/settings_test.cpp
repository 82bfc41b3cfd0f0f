/*
 * Checks how player settings are loaded, repaired, applied to the window and the audio buses, and
 * stored. A typical test puts a record into the store through Save, attaches a WindowLog, calls
 * load_settings_data and compares the values in memory with the exact sequence of hook calls. The
 * hooks must be attached before loading, because loading is what calls them. Where warnings are
 * counted, the LogRecorder is created after the test's own save, so only loading contributes to
 * the count.
 */
#include <gtest/gtest.h>

#include "engine/data/serialize.h"
#include "state/globals.h"
#include "state/player_settings.h"
#include "state/save.h"
#include "store_fixture.h"

using eng::Value;
using store_test::LogRecorder;
using store_test::StoreFixture;

namespace {

// What the shell's hooks were asked to do, in order.
struct WindowLog {
    // Window and volume calls share one list, so their order relative to each other is checked
    // too.
    std::vector<std::string> calls;
    // The hooks capture this, so the log must stay alive and in place for as long as they may be
    // called.
    void attach(orvane::Globals& g) {
        g.window_hooks.set_window_mode = [this](int m) { calls.push_back("mode " + std::to_string(m)); };
        g.window_hooks.set_window_size = [this](int w, int h) {
            calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
        };
        g.window_hooks.center_window = [this] { calls.push_back("center"); };
        // std::to_string prints six decimals, so a volume of 0.75 is recorded as 0.750000 and
        // expectations must be written that way.
        g.apply_bus_volume = [this](std::string_view bus, double v) {
            calls.push_back(std::string(bus) + " " + std::to_string(v));
        };
    }
};

// Parameters are Values and not numbers so that a case can pass the wrong kind, such as "fast" for
// the speed or 1.0 for an index. BGM and SFX are valid, differ from each other and from the
// default of 1.0, so a swapped or unread bus shows.
Value settings_record(Value text_speed, Value mode, Value res, Value master = 1.0) {
    return Value::map_of(
        {{"text_speed", text_speed},
         {"video_settings_data", Value::map_of({{"window_mode", mode}, {"resolution", res}})},
         {"audio_settings_data", Value::map_of({{"Master", master}, {"BGM", 0.5}, {"SFX", 0.25}})}});
}

}  // namespace

TEST(Settings, FirstStartWritesDefaultsAndOpensABorderedWindow) {
    StoreFixture f;
    WindowLog w;
    w.attach(f.globals);
    f.globals.load_settings_data();
    const Value first_start = Value::map_of(
        {{"text_speed", 0.05},
         {"video_settings_data", Value::map_of({{"window_mode", 0}, {"resolution", 1}})},
         {"audio_settings_data", Value::map_of({{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}})}});
    // Reads the store, not Globals: the test saves nothing, so loading itself must have written
    // the defaults.
    EXPECT_EQ(f.save._game_load("settings"), first_start);
    // Setting the mode and setting the size are each followed by a centering of their own;
    // resolution index 1 comes out as 1280x720.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"mode 0", "center", "size 1280x720", "center",
                                                 "Master 1.000000", "BGM 1.000000", "SFX 1.000000"}));
}

TEST(Settings, ResetIsInMemoryAndTakesEffectAtTheNextStart) {
    StoreFixture f;
    f.globals.load_settings_data();
    f.globals.text_speed = 0.01;
    f.globals.audio_settings_data["BGM"] = 0.2;
    f.globals.reset_settings_data();
    // Differs from the first-start record in one value: the window mode is 1 here and 0 there.
    const Value reset = Value::map_of(
        {{"text_speed", 0.05},
         {"video_settings_data", Value::map_of({{"window_mode", 1}, {"resolution", 1}})},
         {"audio_settings_data", Value::map_of({{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}})}});
    EXPECT_EQ(f.globals.get_settings_data(), reset);
    // The file still holds the 0 from the first start, as the reset wrote nothing;
    // update_settings_data below is what stores the 1.
    EXPECT_EQ(f.save._game_load("settings").get("video_settings_data").get("window_mode"), Value(0));
    ASSERT_TRUE(f.globals.update_settings_data());

    // The next run opens borderless at 1280 x 720 and plays at the stored volumes.
    orvane::Globals next;
    // A second Globals and Save over the same directory play the part of a restart, with the file
    // as the only link between the two runs.
    orvane::Save next_save(next, f.data_dir);
    WindowLog w;
    w.attach(next);
    next.load_settings_data();
    EXPECT_EQ(w.calls, (std::vector<std::string>{"mode 1", "center", "size 1280x720", "center",
                                                 "Master 1.000000", "BGM 1.000000", "SFX 1.000000"}));
}

TEST(Settings, StoredValuesAreTakenAndVolumesReachTheBusesAtStart) {
    StoreFixture f;
    // Each value differs from its default, so one that was not taken from the file shows up. Index
    // 0 is the 1152x648 size.
    ASSERT_TRUE(f.save._game_save("settings", settings_record(0.01, 2, 0, 0.75)));
    WindowLog w;
    w.attach(f.globals);
    LogRecorder log;
    f.globals.load_settings_data();
    EXPECT_DOUBLE_EQ(f.globals.text_speed, 0.01);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"mode 2", "center", "size 1152x648", "center",
                                                 "Master 0.750000", "BGM 0.500000", "SFX 0.250000"}));
    EXPECT_TRUE(log.warnings.empty());
}

TEST(Settings, HandEditedValuesAreRepairedWithAWarningEach) {
    struct Case {
        const char* name;
        // What the file holds; the fields after it are what must be in force once it has been
        // loaded.
        Value file;
        double text_speed;
        int64_t mode, res;
        double master;
        size_t warnings;
    };
    // Each repaired value costs one warning. A number goes to the nearest listed speed (3.0 to
    // 0.1), while text falls back to 0.05. A bad mode becomes 0 and a bad resolution 1, the
    // first-start values, and reals are not accepted as indexes even when whole, hence two
    // warnings in that row. The empty map gives six: the speed, two video indexes and three
    // volumes.
    const std::vector<Case> cases = {
        {"unlisted text speed goes to the nearest listed one", settings_record(0.04, 1, 2), 0.05, 1, 2, 1.0,
         1},
        {"text speed slower than any listed", settings_record(3.0, 1, 2), 0.1, 1, 2, 1.0, 1},
        {"text speed as text", settings_record("fast", 1, 2), 0.05, 1, 2, 1.0, 1},
        {"window mode out of range", settings_record(0.08, 7, 2), 0.08, 0, 2, 1.0, 1},
        {"negative resolution", settings_record(0.08, 1, -1), 0.08, 1, 1, 1.0, 1},
        {"indexes as reals", settings_record(0.08, 1.0, 2.0), 0.08, 0, 1, 1.0, 2},
        {"volume above full", settings_record(0.08, 1, 2, 4.0), 0.08, 1, 2, 1.0, 1},
        {"volume as text", settings_record(0.08, 1, 2, "loud"), 0.08, 1, 2, 1.0, 1},
        {"empty map", Value::new_map(), 0.05, 0, 1, 1.0, 6},
    };
    for (const Case& c : cases) {
        // A new fixture for each case means a new directory, so no repaired file carries over to
        // the next case.
        StoreFixture f;
        ASSERT_TRUE(f.save._game_save("settings", c.file));
        WindowLog w;
        w.attach(f.globals);
        LogRecorder log;
        f.globals.load_settings_data();
        EXPECT_DOUBLE_EQ(f.globals.text_speed, c.text_speed) << c.name;
        EXPECT_EQ(f.globals.video_settings_data.get("window_mode"), Value(c.mode)) << c.name;
        EXPECT_EQ(f.globals.video_settings_data.get("resolution"), Value(c.res)) << c.name;
        EXPECT_DOUBLE_EQ(f.globals.audio_settings_data.get("Master").as_real(), c.master) << c.name;
        EXPECT_EQ(log.warnings.size(), c.warnings) << c.name;
        // The window must get the repaired mode: a stored 7 has to arrive as "mode 0".
        EXPECT_EQ(w.calls.front(), "mode " + std::to_string(c.mode)) << c.name;
    }
}

TEST(Settings, UndecodableFileIsReplacedByFirstStartDefaults) {
    StoreFixture f;
    store_test::write_bytes(f.data_dir / "settings.dat", store_test::bytes_of("\xA3garbage"));
    f.globals.load_settings_data();
    // A default-constructed Globals already holds the first-start values, so its record serves as
    // the expected file content.
    EXPECT_EQ(f.save._game_load("settings"), orvane::Globals().get_settings_data());
    EXPECT_EQ(f.globals.video_settings_data.get("window_mode"), Value(0));
}

TEST(Settings, WindowChoicesOutsideTheTablesChangeNothing) {
    StoreFixture f;
    WindowLog w;
    w.attach(f.globals);
    // 3 and -1 lie just outside the tables at either end. The values 2 and 2 accepted below show
    // that the handlers work and that only the range stopped the first two calls.
    f.globals._on_window_mode_select(3);
    f.globals._on_resolution_select(-1);
    EXPECT_TRUE(w.calls.empty());
    f.globals._on_window_mode_select(2);
    f.globals._on_resolution_select(2);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"mode 2", "center", "size 1920x1080", "center"}));
    EXPECT_EQ(f.globals.video_settings_data, Value::map_of({{"window_mode", 2}, {"resolution", 2}}));
}

TEST(Settings, StandAloneSettingsStartBorderedAndStillApplyWithoutAStore) {
    orvane::PlayerSettings s;
    EXPECT_EQ(s.video_settings_data, Value::map_of({{"window_mode", 0}, {"resolution", 1}}));
    std::vector<std::string> calls;
    // center_window stays unset here, and the expected calls contain no centering: a hook that is
    // not there has to be skipped without holding up the others.
    s.window_hooks.set_window_mode = [&](int m) { calls.push_back("mode " + std::to_string(m)); };
    s.window_hooks.set_window_size = [&](int w, int h) {
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    };
    s.apply_bus_volume = [&](std::string_view bus, double) { calls.emplace_back(bus); };

    LogRecorder log;
    // No save store: nothing can be read or written, which is said, and the values in force still
    // reach the window and the buses.
    EXPECT_EQ(s.load_settings_data(), orvane::PlayerSettings::SettingsStart::missing);
    EXPECT_FALSE(s.update_settings_data());
    // Looked at after both calls, so the error may have been logged by either the load or the
    // refused update.
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"mode 0", "size 1280x720", "Master", "BGM", "SFX"}));
    EXPECT_EQ(s.get_settings_data().get("text_speed"), Value(0.05));
}
