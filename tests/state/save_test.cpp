/*
 * Checks how a save record travels to disk and back: what gets written, which files are refused,
 * and how damaged values are repaired on loading. The usual path is to build a record, damage it,
 * encode it to CBOR, put the bytes in the fixture's data folder and call continue_save, then
 * compare the record in globals with the expected one. The tests build their own StoreFixture, so
 * globals, folder and clock are not carried over, but the log print level and the replacement
 * write call are set outside the fixture and have to be put back. A LogRecorder is created just
 * before the load, so that its counts cover that load and not the setup.
 */
#include "state/save.h"

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "rules/inventory_ledger.h"
#include "rules/item_data.h"
#include "state/content.h"
#include "state/game_record.h"
#include "store_fixture.h"

using eng::Value;
using store_test::bytes_of;
using store_test::LogRecorder;
using store_test::read_bytes;
using store_test::StoreFixture;
using store_test::utc;
using store_test::write_bytes;

namespace {

// Dereferences the encoder's result without a check, so v must be a value that can be encoded.
std::vector<uint8_t> cbor_of(const Value& v) {
    return *eng::to_cbor(v);
}

// Builds the same two-key layout that update_save stores. The time is not a real timestamp, and
// the loads that succeed below show that loading does not depend on its form.
Value save_record_with(Value game_data) {
    return Value::map_of({{"game_data", game_data}, {"time", "X"}});
}

}  // namespace

TEST(Save, WithoutASaveFileNothingLoadsAndTheFreshStateStays) {
    StoreFixture f;
    EXPECT_FALSE(f.save.exists());
    EXPECT_FALSE(f.save.continue_save());
    EXPECT_EQ(f.globals.game_data, orvane::fresh_game_record());
    // A missing file reads as null, which is how a caller of _game_load tells it from a stored
    // map.
    EXPECT_TRUE(f.save._game_load("save_data").is_null());
    EXPECT_EQ(f.save.get_save_path(), (f.data_dir / "save_data.dat").string());
}

TEST(Save, NewGameWritesAFreshRecordWithTheTimeOfWriting) {
    StoreFixture f;
    // The level and the item make the live record differ from a fresh one. Without them the
    // comparison below would also pass if update_save(true) stored the record in play.
    f.globals.set_research_level(3);
    f.globals.item_list()["m1a"] = Value::map_of({{"item_code", "m1a"}, {"amount", 1}});
    ASSERT_TRUE(f.save.update_save(true));
    EXPECT_TRUE(f.save.exists());
    EXPECT_TRUE(f.save.exists("save_data"));
    EXPECT_FALSE(f.save.exists("settings"));
    const Value stored = f.save._game_load("save_data");
    EXPECT_EQ(stored,
              Value::map_of({{"game_data", orvane::fresh_game_record()}, {"time", "MAR-7-2026-14-5-9"}}));
}

TEST(Save, RoundTripKeepsTheRecordKeyOrderKindsAndUnknownKeys) {
    StoreFixture f;
    Value written = store_test::completed_game_record();
    // The keys are deliberately not in alphabetical order, and 2.0 is a whole real, so a codec
    // that sorts keys or shrinks reals to integers would be noticed.
    written["from_a_later_version"] = Value::map_of({{"z", 1}, {"a", 2.0}});
    // Globals get a copy, so nothing done to the live record can alter the expected value.
    f.globals.replace_data(written.deep_copy());
    ASSERT_TRUE(f.save.update_save());

    // Holds on to the item list from before the reset, so that the last check can tell whether the
    // load filled that container or made a new one.
    Value bound = f.globals.item_list();
    f.globals.reset_data();
    LogRecorder log;
    ASSERT_TRUE(f.save.continue_save());
    EXPECT_EQ(f.globals.game_data, written);  // same keys, same order, reals still reals
    EXPECT_TRUE(f.globals.power().is_real());
    EXPECT_TRUE(log.warnings.empty());
    // The loaded record has containers of its own.
    EXPECT_FALSE(bound.same_container(f.globals.item_list()));
}

TEST(Save, TimestampHasNoLeadingZeros) {
    // The cases cover one-digit fields, midnight with its three zeros, the last second of a year
    // and a leap day.
    const std::vector<std::pair<std::chrono::system_clock::time_point, std::string>> cases = {
        {utc(2026, 3, 7, 14, 5, 9), "MAR-7-2026-14-5-9"},
        {utc(2027, 1, 1, 0, 0, 0), "JAN-1-2027-0-0-0"},
        {utc(2030, 12, 31, 23, 59, 59), "DEC-31-2030-23-59-59"},
        {utc(2028, 2, 29, 9, 10, 0), "FEB-29-2028-9-10-0"},
    };
    for (const auto& [when, text] : cases) EXPECT_EQ(orvane::Save::timestamp_of(when), text);
    StoreFixture f;
    // Moving the fixture's clock shows that timestamp() takes its time from there and formats it
    // as timestamp_of does.
    f.now = utc(2027, 1, 1, 0, 0, 0);
    EXPECT_EQ(f.save.timestamp(), "JAN-1-2027-0-0-0");
}

TEST(Save, BadSaveFilesReadAsNoSave) {
    StoreFixture f;
    const std::vector<uint8_t> valid = cbor_of(save_record_with(store_test::completed_game_record()));
    std::vector<uint8_t> trailing = valid;
    // 0xF6 is a complete CBOR null, so the file holds a valid save followed by a second valid
    // item. The decoder has to insist that the input ends with the first.
    trailing.push_back(0xF6);
    // Each 0x81 opens an array of one element and the final null closes the innermost, so these
    // bytes are well formed. They have to be refused for their depth, since unlimited recursion
    // could exhaust the stack.
    std::vector<uint8_t> deep(100000, 0x81);
    deep.push_back(0xF6);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    // Two kinds of failure are mixed here: bytes that do not decode as a save at all, and bytes
    // that decode but have no map under game_data. continue_save must answer false to both.
    std::vector<Case> cases = {
        {"empty file", {}},
        {"trailing bytes", trailing},
        {"length larger than the file",
         {0xA2, 0x69, 'g', 'a', 'm', 'e', '_', 'd', 'a', 't', 'a', 0xBA, 0x7F, 0xFF, 0xFF, 0xFF}},
        {"binary depth bomb of 100,000 levels", deep},
        {"text depth bomb of 100,000 levels", bytes_of(std::string(100000, '[') + std::string(100000, ']'))},
        {"the save as text", bytes_of(*eng::to_json(save_record_with(orvane::fresh_game_record())))},
        {"invalid UTF-8", {0xA1, 0x64, 't', 'i', 'm', 0xFF, 0x01}},
        {"not a map", cbor_of(Value::list_of({1, 2}))},
        {"no game_data", cbor_of(Value::map_of({{"time", "X"}}))},
        {"game_data not a map", cbor_of(save_record_with(Value::list_of({1})))},
        {"just null", cbor_of(Value())},
    };
    // Every prefix of a small but complete save (all kinds of value occur in it).
    Value small = orvane::fresh_game_record();
    small["power"] = 451.5;
    // The accented letter takes two bytes, so one of the prefixes below ends in the middle of a
    // character.
    small["active_quests"]["q0"] =
        Value::map_of({{"title", "caf\xC3\xA9"}, {"required", Value::map_of({{"m1a", 1}})}});
    const std::vector<uint8_t> small_save = cbor_of(save_record_with(small));
    // Stops one byte short of the full size, because the complete save is valid and would load.
    for (size_t n = 0; n < small_save.size(); ++n)
        cases.push_back({"prefix of " + std::to_string(n) + " bytes",
                         {small_save.begin(), small_save.begin() + long(n)}});

    eng::set_log_print_level(eng::LogLevel::error);  // thousands of expected warnings
    for (const Case& c : cases) {
        write_bytes(f.data_dir / "save_data.dat", c.bytes);
        f.globals.reset_data();
        // 777 is a marker: a load that reset or partly filled the record before finding the fault
        // would overwrite it.
        f.globals.set_reputation(777);
        LogRecorder log;
        EXPECT_FALSE(f.save.continue_save()) << c.name;
        EXPECT_EQ(f.globals.reputation(), 777) << c.name;
        // A bad save is not logged as an error, and the file stays where it is, so a failed load
        // destroys nothing.
        EXPECT_TRUE(log.errors.empty()) << c.name;
        EXPECT_TRUE(f.save.exists()) << c.name;
    }
    // The level is shared by the tests that run after this one, so it goes back to info.
    eng::set_log_print_level(eng::LogLevel::info);
}

TEST(Save, HugeSparseSaveIsRefusedWithoutReadingIt) {
    StoreFixture f;
    const int fd = ::open((f.data_dir / "save_data.dat").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Extending an empty file gives it a length of 2 GiB with almost no disk use. The off_t
    // operand matters: 2 * 1024 * 1024 * 1024 is 2147483648, one more than a 32-bit int can hold.
    ASSERT_EQ(::ftruncate(fd, off_t{2} * 1024 * 1024 * 1024), 0);
    ::close(fd);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.save.continue_save());
    // The time limit stands in for a direct check that the content was not read, so the refusal
    // has to come from the file's size.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(Save, LoadedRecordIsCheckedKeyByKey) {
    struct Case {
        const char* name;
        std::function<void(Value&)> damage;
        std::function<void(const Value&)> expect;
        size_t warnings;
    };
    const std::vector<Case> cases = {
        {"missing keys are appended with fresh values",
         [](Value& r) {
             // An erased key loses its place. Both come back at the end, item_list before
             // tutorial_done, and each costs one warning.
             r.map()->erase("item_list");
             r.map()->erase("tutorial_done");
         },
         [](const Value& r) {
             const auto keys = r.map()->keys();
             EXPECT_EQ(keys[keys.size() - 2], "item_list");
             EXPECT_EQ(keys.back(), "tutorial_done");
             EXPECT_EQ(r.get("item_list"), orvane::fresh_record_value("item_list"));
             EXPECT_EQ(r.get("tutorial_done"), Value(false));
         },
         2},
        {"wrong types take fresh values in place",
         [](Value& r) {
             // This text holds no number, so there is no nearer value to take and the level falls
             // back to the fresh 1. A text such as "2" is read as 2 instead, as the next test
             // shows.
             r["research_level"] = "four";
             r["item_discovered"] = Value::new_map();
             r["tutorial_done"] = 1;
         },
         [](const Value& r) {
             // The position is checked because a wrong type is overwritten under its existing key,
             // unlike a missing key, which moves to the end.
             EXPECT_EQ(r.map()->keys()[5], "research_level");
             EXPECT_EQ(r.get("research_level"), Value(1));
             EXPECT_EQ(r.get("item_discovered"), Value::list_of({"m3f"}));
             EXPECT_EQ(r.get("tutorial_done"), Value(false));
         },
         3},
        {"power is fine as a real, not as text",
         [](Value& r) {
             r["power"] = "lots";
             // Turning 1800.0 into the integer 1800 counts as a repair, so this case expects two
             // warnings, one for each key.
             r["max_power"] = 1800.0;
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("power"), Value(450));
             EXPECT_EQ(r.get("max_power"), Value(1800));  // a whole real is read as the int
         },
         2},
        {"unknown keys and real power are kept",
         [](Value& r) {
             r["power"] = 12.5;
             r["notes"] = Value::list_of({"kept"});
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("power"), Value(12.5));
             EXPECT_EQ(r.get("notes"), Value::list_of({"kept"}));
         },
         0},
    };
    for (const Case& c : cases) {
        StoreFixture f;
        Value record = store_test::completed_game_record();
        c.damage(record);
        write_bytes(f.data_dir / "save_data.dat", cbor_of(save_record_with(record)));
        LogRecorder log;
        ASSERT_TRUE(f.save.continue_save()) << c.name;
        c.expect(f.globals.game_data);
        EXPECT_EQ(log.warnings.size(), c.warnings) << c.name;
        EXPECT_TRUE(log.errors.empty()) << c.name;
        // Whatever was erased or damaged, a loaded record has all the known keys, so other code
        // can look them up without testing for them.
        for (std::string_view key : orvane::GAME_RECORD_KEYS)
            EXPECT_TRUE(f.globals.game_data.map()->has(key));
    }
}

// Hostile values of every numeric key, loaded through the real load path: each takes the nearest valid
// value (never the starting value when a nearer one exists) with one warning, and the rest of the record,
// unknown keys included, is kept as it was.
TEST(Save, OutOfRangeValuesTakeTheNearestValidValueWithOneWarningEach) {
    constexpr int64_t TOP = INT64_MAX;
    const Value whole_limit = Value(orvane::POWER_LIMIT);
    struct Case {
        std::string what;
        std::function<void(Value&)> damage;
        std::function<void(const Value&)> expect;
        size_t warnings = 1;
        std::vector<std::string> touched;  // the keys repaired; every other one loads as written
    };
    // A top-level key set to `hostile` and read back as `repaired`.
    auto key_case = [](const char* key, Value hostile, Value repaired, size_t warnings = 1) {
        return Case{std::string(key) + " = " + eng::to_json(hostile).value_or("?"),
                    [=](Value& r) { r[key] = hostile; },
                    [=](const Value& r) {
                        EXPECT_EQ(r.get(key), repaired) << key;
                        // The type is compared as well as the value, so a repair that leaves a
                        // real where an integer belongs fails however the two compare.
                        EXPECT_EQ(r.get(key).type(), repaired.type()) << key;
                    },
                    warnings,
                    {key}};
    };
    // The item_list entry "m2a" with its amount set to `hostile`.
    auto amount_case = [](Value hostile, std::optional<int64_t> repaired, size_t warnings = 1) {
        return Case{"item_list m2a amount = " + eng::to_json(hostile).value_or("?"),
                    [=](Value& r) { r["item_list"]["m2a"]["amount"] = hostile; },
                    [=](const Value& r) {
                        const eng::ValueMap& items = *r.get("item_list").map();
                        // Every other entry stays, in its place.
                        auto keys = store_test::completed_game_record().get("item_list").map()->keys();
                        // No repaired amount means that the whole entry is dropped. An amount of
                        // -3 removes m2a from the list, while 0 keeps it and gives no warning.
                        if (!repaired) std::erase(keys, "m2a");
                        EXPECT_EQ(items.keys(), keys);
                        if (repaired) {
                            EXPECT_EQ(items.find("m2a")->get("amount"), Value(*repaired));
                        }
                    },
                    warnings,
                    {"item_list"}};
    };
    // Fractions are cut towards zero and the result is then held to the key's range: 1200.7 gives
    // 1200, -0.5 gives 0, and an upgrade_level of 12 gives 9. Text holding a number is read as
    // that number first. Power differs in two ways: it keeps its fraction, and its upper limit is
    // the record's own max_power.
    const std::vector<Case> cases = {
        key_case("reputation", Value(1200.7), Value(1200)),
        key_case("reputation", Value(-50), Value(0)),
        key_case("reputation", Value(-0.5), Value(0)),
        key_case("reputation", Value(1e300), Value(TOP)),
        key_case("reputation", Value(TOP), Value(TOP), 0),
        key_case("reputation", Value("1200"), Value(1200)),
        key_case("research_level", Value("2"), Value(2)),
        key_case("research_level", Value("2.0"), Value(2)),
        key_case("research_level", Value(7), Value(4)),
        key_case("research_level", Value(0), Value(1)),
        key_case("research_level", Value(TOP), Value(4)),
        key_case("research_level", Value(-1e300), Value(1)),
        key_case("upgrade_level", Value(2.5), Value(2)),
        key_case("upgrade_level", Value(12), Value(9)),
        key_case("upgrade_level", Value(-1), Value(0)),
        key_case("upgrade_level", Value("9"), Value(9)),
        key_case("max_power", Value(TOP), whole_limit),
        key_case("max_power", Value(1e300), whole_limit),
        key_case("energy_regen_rate", Value(-1), Value(0)),
        key_case("energy_regen_rate", Value(TOP), Value(TOP), 0),
        key_case("base_energy_increase", Value("60"), Value(60)),
        key_case("output_increase", Value(-2.5), Value(0)),
        key_case("output_increase", Value(3.999), Value(3)),
        // The fixture's maximum is 2600.
        key_case("power", Value(5000), Value(2600)),
        key_case("power", Value(TOP), Value(2600)),
        key_case("power", Value(1e300), Value(2600)),
        key_case("power", Value(-3.5), Value(0)),
        key_case("power", Value("450.5"), Value(450.5)),
        key_case("power", Value(2600), Value(2600), 0),
        {"power above a maximum that is itself repaired",
         [](Value& r) {
             // The maximum has to be repaired before power is checked against it. Here 0 becomes
             // 1, then 12.5 is cut to 1; in the other order power would end up above its maximum.
             r["max_power"] = 0;
             r["power"] = 12.5;
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("max_power"), Value(1));
             EXPECT_EQ(r.get("power"), Value(1));
         },
         2,
         {"max_power", "power"}},
        {"a missing power under a repaired maximum",
         [](Value& r) {
             // The fresh power of 450 cannot be used as it is, because the maximum has just been
             // raised from -5 to 1. The filled-in value is limited too.
             r["max_power"] = -5;
             r.map()->erase("power");
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("max_power"), Value(1));
             EXPECT_EQ(r.get("power"), Value(1));
             EXPECT_EQ(r.map()->keys().back(), "power");
         },
         2,
         {"max_power", "power"}},
        amount_case(Value(-3), std::nullopt),
        amount_case(Value(-0.25), std::nullopt),
        amount_case(Value("-3"), std::nullopt),
        amount_case(Value(2.9), 2),
        amount_case(Value("7"), 7),
        amount_case(Value(1e300), TOP),
        amount_case(Value(TOP), TOP, 0),
        amount_case(Value(0), 0, 0),  // held at none, as the inventory editor may leave it
        {"required_items amounts",
         [](Value& r) {
             // A negative requirement becomes 0 and its entry stays, unlike a negative amount in
             // item_list. Three of the four amounts change, hence three warnings; c1a is already
             // valid.
             r["required_items"] = Value::map_of({{"m1a", -4}, {"b2c", "3"}, {"r1a", 2.5}, {"c1a", 5}});
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("required_items"),
                       Value::map_of({{"m1a", 0}, {"b2c", 3}, {"r1a", 2}, {"c1a", 5}}));
         },
         3,
         {"required_items"}},
    };
    for (const Case& c : cases) {
        StoreFixture f;
        Value record = store_test::completed_game_record();
        record["notes"] = Value::list_of({"kept"});
        c.damage(record);
        // Copied after the damage, so it is exactly what goes into the file and the reference for
        // the keys the load must leave alone.
        Value others = record.deep_copy();
        write_bytes(f.data_dir / "save_data.dat", cbor_of(save_record_with(record)));
        LogRecorder log;
        ASSERT_TRUE(f.save.continue_save()) << c.what;
        SCOPED_TRACE(c.what);
        c.expect(f.globals.game_data);
        EXPECT_EQ(log.warnings.size(), c.warnings);
        EXPECT_TRUE(log.errors.empty());
        auto keys = f.globals.game_data.map()->keys();
        // When power was erased, the loaded record has one key more than the file, at the end, and
        // this cuts it off before the order is compared. Taking the smaller size keeps a record
        // that lost keys from being padded with empty names.
        keys.resize(std::min(keys.size(), others.map()->size()));  // a missing key comes last
        EXPECT_EQ(keys, others.map()->keys());
        for (const auto& [key, value] : *others.map()) {
            // Keys listed as touched were already checked by the case itself; the others must
            // equal what was written.
            if (std::find(c.touched.begin(), c.touched.end(), key) == c.touched.end()) {
                EXPECT_EQ(f.globals.game_data.get(key), value) << key;
            }
        }
    }
}

// A negative amount is no item: it neither shows nor counts as holding its category, so the starter grant
// stocks the category again.
TEST(Save, ANegativeAmountNoLongerBlocksItsCategorysStarterGrant) {
    StoreFixture f;
    Value record = orvane::fresh_game_record();
    // m1a is the only metal item in the record, so whether metal counts as held depends on this
    // one entry.
    record["item_list"] = Value::map_of({{"m1a", Value::map_of({{"item_code", "m1a"}, {"amount", -2}})}});
    write_bytes(f.data_dir / "save_data.dat", cbor_of(save_record_with(record)));
    LogRecorder log;
    ASSERT_TRUE(f.save.continue_save());
    EXPECT_TRUE(f.globals.item_list().map()->empty());
    orvane::Content content;
    // The load returns something that tests false on success, which is why the assertion is
    // negated.
    ASSERT_FALSE(orvane::Content::load(std::filesystem::path(ORVANE_SOURCE_ASSETS) / "data", content));
    const orvane::ItemData catalogue(content.items());
    EXPECT_EQ(orvane::missing_categories(*f.globals.item_list().map(), catalogue, 1),
              std::vector<std::string>{"metal"});
    ASSERT_EQ(log.warnings.size(), 1u);
    // The warning has to name the item, so that a reader of the log can tell which entry was
    // dropped.
    EXPECT_NE(log.warnings[0].find("m1a"), std::string::npos) << log.warnings[0];
}

namespace {
// Has the signature of write() and fails the same way, with -1 and errno set. While it is
// installed, a save that tries to write cannot succeed.
ssize_t refuse_every_write(int, const void*, size_t) {
    errno = EIO;
    return -1;
}
// Returns 0 when the file cannot be examined. The tests use the number to detect a replaced file,
// since a save that puts a new file in place changes it.
ino_t inode_of(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST(Save, ARecordAlreadyOnDiskAsItStandsIsNotWrittenAgain) {
    StoreFixture f;
    const Value settings = Value::map_of({{"text_speed", 0.05}});
    ASSERT_TRUE(f.save._game_save("settings", settings));
    const auto path = f.data_dir / "settings.dat";
    const ino_t first = inode_of(path);
    // The same bytes: nothing is written (so even a disk that refuses every write is no failure).
    eng::set_write_syscall_for_testing(refuse_every_write);
    // The copy has containers of its own, so the match must be made on content and not on
    // identity.
    EXPECT_TRUE(f.save._game_save("settings", settings.deep_copy()));
    // Has to be removed before the saves below, which really do write.
    eng::set_write_syscall_for_testing(nullptr);
    EXPECT_EQ(inode_of(path), first);
    // Other bytes, or a file changed behind the game's back, are written as always.
    ASSERT_TRUE(f.save._game_save("settings", Value::map_of({{"text_speed", 0.01}})));
    EXPECT_NE(inode_of(path), first);
    // The value saved next equals the last one saved, but the file no longer holds it. Comparing
    // with remembered bytes instead of the file itself would skip the write and leave these two
    // bytes on disk.
    write_bytes(path, {0x01, 0x02});
    ASSERT_TRUE(f.save._game_save("settings", Value::map_of({{"text_speed", 0.01}})));
    EXPECT_EQ(f.save._game_load("settings"), Value::map_of({{"text_speed", 0.01}}));
}
