/*
 * Drives the saving and loading of the game record through a StoreFixture: update_save writes the
 * record Globals holds, wrapped with a time and encoded as CBOR, and continue_save reads it back
 * into Globals. A file that cannot be decoded, or has no game_data map, leaves Globals as it was.
 * A file that can be decoded is then checked key by key, and bad or missing values are replaced
 * with fresh ones and a warning. The tests for damaged files write their bytes directly, past
 * Save.
 */
#include "core/save.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/game_record.h"
#include "engine/serialize.h"
#include "engine/user_dir.h"
#include "store_fixture.h"

using eng::Value;
using store_test::bytes_of;
using store_test::LogRecorder;
using store_test::read_bytes;
using store_test::StoreFixture;
using store_test::utc;
using store_test::write_bytes;

namespace {

// The result of to_cbor is dereferenced unchecked, so v must be a value that can be encoded.
std::vector<uint8_t> cbor_of(const Value& v) {
    return *eng::to_cbor(v);
}

// The wrapper a save file has around the record. The time is a dummy, and the key-by-key test
// below shows that a load accepts it.
Value save_record_with(Value game_data) {
    return Value::map_of({{"game_data", game_data}, {"time", "X"}});
}

}  // namespace

TEST(Save, WithoutASaveFileNothingLoadsAndTheFreshStateStays) {
    StoreFixture f;
    EXPECT_FALSE(f.save.exists());
    EXPECT_FALSE(f.save.continue_save());
    EXPECT_EQ(f.globals.game_data, orvane::fresh_game_record());
    EXPECT_TRUE(f.save._game_load("save_data").is_null());
    EXPECT_EQ(f.save.get_save_path(), (f.data_dir / "save_data.dat").string());
}

TEST(Save, NewGameWritesAFreshRecordWithTheTimeOfWriting) {
    StoreFixture f;
    // Progress is put into Globals first, so the stored record can show that update_save(true)
    // writes a fresh one and not what memory holds.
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
    // The keys z and a are out of alphabetical order and 2.0 is a whole real, so sorting the keys
    // or turning the real into an int would break the equality below.
    written["from_a_later_version"] = Value::map_of({{"z", 1}, {"a", 2.0}});
    // Globals gets a copy of its own, so nothing done to its record can change the value compared
    // against.
    f.globals.replace_data(written.deep_copy());
    ASSERT_TRUE(f.save.update_save());

    // Kept across the reset and the load, to be compared with the list Globals holds afterwards.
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
    const std::vector<std::pair<std::chrono::system_clock::time_point, std::string>> cases = {
        {utc(2026, 3, 7, 14, 5, 9), "MAR-7-2026-14-5-9"},
        {utc(2027, 1, 1, 0, 0, 0), "JAN-1-2027-0-0-0"},
        {utc(2030, 12, 31, 23, 59, 59), "DEC-31-2030-23-59-59"},
        {utc(2028, 2, 29, 9, 10, 0), "FEB-29-2028-9-10-0"},
    };
    for (const auto& [when, text] : cases) EXPECT_EQ(orvane::Save::timestamp_of(when), text);
    StoreFixture f;
    // timestamp() reads the fixture's clock, whereas timestamp_of() above is given its time.
    f.now = utc(2027, 1, 1, 0, 0, 0);
    EXPECT_EQ(f.save.timestamp(), "JAN-1-2027-0-0-0");
}

TEST(Save, BadSaveFilesReadAsNoSave) {
    StoreFixture f;
    const std::vector<uint8_t> valid = cbor_of(save_record_with(store_test::completed_game_record()));
    std::vector<uint8_t> trailing = valid;
    // 0xF6 is a complete CBOR null, so the file holds a valid save followed by a second valid
    // item. A reader that stopped after the first item would accept it.
    trailing.push_back(0xF6);
    // 0x81 opens an array of one element, so this is well-formed CBOR nested 100,000 deep around a
    // null. Decoding it by unbounded recursion could overflow the stack.
    std::vector<uint8_t> deep(100000, 0x81);
    deep.push_back(0xF6);
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    // In the oversized case 0xA2 opens a map of two pairs, 0x69 a nine-byte key, and 0xBA a map
    // whose four-byte count claims 2,147,483,647 pairs with none following, so the count cannot be
    // believed before reserving memory. In the UTF-8 case 0x64 announces four bytes of text, the
    // last of them 0xFF, which UTF-8 never uses.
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
    small["active_quests"]["q0"] =
        Value::map_of({{"title", "caf\xC3\xA9"}, {"required", Value::map_of({{"m1a", 1}})}});
    const std::vector<uint8_t> small_save = cbor_of(save_record_with(small));
    // Stops one byte short of the full length, because the complete save would load and fail the
    // expectations below.
    for (size_t n = 0; n < small_save.size(); ++n)
        cases.push_back({"prefix of " + std::to_string(n) + " bytes",
                         {small_save.begin(), small_save.begin() + long(n)}});

    eng::set_log_print_level(eng::LogLevel::error);  // thousands of expected warnings
    for (const Case& c : cases) {
        write_bytes(f.data_dir / "save_data.dat", c.bytes);
        f.globals.reset_data();
        // A marker that differs from the fresh 100, so a failed load that reset or partly replaced
        // the record would show.
        f.globals.set_reputation(777);
        LogRecorder log;
        // EXPECT and not ASSERT: a fatal failure would leave the test before the log level is put
        // back.
        EXPECT_FALSE(f.save.continue_save()) << c.name;
        EXPECT_EQ(f.globals.reputation(), 777) << c.name;
        EXPECT_TRUE(log.errors.empty()) << c.name;
        EXPECT_TRUE(f.save.exists()) << c.name;
    }
    eng::set_log_print_level(eng::LogLevel::info);
}

TEST(Save, HugeSparseSaveIsRefusedWithoutReadingIt) {
    StoreFixture f;
    const int fd = ::open((f.data_dir / "save_data.dat").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Extends the file to 2 GiB without writing data. off_t{2} makes the product wide enough; in
    // 32-bit int, 2 * 1024 * 1024 * 1024 would overflow.
    ASSERT_EQ(::ftruncate(fd, off_t{2} * 1024 * 1024 * 1024), 0);
    ::close(fd);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.save.continue_save());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(Save, LoadedRecordIsCheckedKeyByKey) {
    // One way to spoil a valid record: damage edits it before it is encoded, expect looks at what
    // Globals holds after the load, and warnings is the exact number of log warnings.
    struct Case {
        const char* name;
        std::function<void(Value&)> damage;
        std::function<void(const Value&)> expect;
        size_t warnings;
    };
    const std::vector<Case> cases = {
        {"missing keys are appended with fresh values",
         [](Value& r) {
             r.map()->erase("item_list");
             r.map()->erase("tutorial_done");
         },
         [](const Value& r) {
             const auto keys = r.map()->keys();
             // Erased keys come back at the end, in the order of the fresh record: item_list
             // before tutorial_done.
             EXPECT_EQ(keys[keys.size() - 2], "item_list");
             EXPECT_EQ(keys.back(), "tutorial_done");
             EXPECT_EQ(r.get("item_list"), orvane::fresh_record_value("item_list"));
             EXPECT_EQ(r.get("tutorial_done"), Value(false));
         },
         2},
        {"wrong types take fresh values in place",
         [](Value& r) {
             r["research_level"] = "four";
             r["item_discovered"] = Value::new_map();
             r["tutorial_done"] = 1;
         },
         [](const Value& r) {
             // Index 5 is the key's usual place, so the bad value was replaced without moving the
             // key.
             EXPECT_EQ(r.map()->keys()[5], "research_level");
             EXPECT_EQ(r.get("research_level"), Value(1));
             EXPECT_EQ(r.get("item_discovered"), Value::list_of({"m3f"}));
             EXPECT_EQ(r.get("tutorial_done"), Value(false));
         },
         3},
        {"power is fine as a real, not as text",
         [](Value& r) {
             r["power"] = "lots";
             // max_power takes an int, so 1800.0 is converted and that also counts as a warning;
             // the text in power makes the second.
             r["max_power"] = 1800.0;
         },
         [](const Value& r) {
             EXPECT_EQ(r.get("power"), Value(450));
             EXPECT_EQ(r.get("max_power"), Value(1800));  // a whole real is read as the int
         },
         2},
        {"a fractional real in an integer key is ill-typed", [](Value& r) { r["upgrade_level"] = 2.5; },
         [](const Value& r) { EXPECT_EQ(r.get("upgrade_level"), Value(0)); }, 1},
        {"unknown keys and real power are kept",
         [](Value& r) {
             // power may be fractional, so 12.5 stays as it is, where the 2.5 in upgrade_level
             // above falls back to 0.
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
        // A new fixture for every case, so no file or record is carried over from the one before.
        StoreFixture f;
        Value record = store_test::completed_game_record();
        c.damage(record);
        write_bytes(f.data_dir / "save_data.dat", cbor_of(save_record_with(record)));
        LogRecorder log;
        ASSERT_TRUE(f.save.continue_save()) << c.name;
        c.expect(f.globals.game_data);
        EXPECT_EQ(log.warnings.size(), c.warnings) << c.name;
        EXPECT_TRUE(log.errors.empty()) << c.name;
        for (std::string_view key : orvane::GAME_RECORD_KEYS)
            EXPECT_TRUE(f.globals.game_data.map()->has(key));
    }
}

namespace {
// Has the signature of write(2) and fails in its way, with -1 and errno set.
ssize_t refuse_every_write(int, const void*, size_t) {
    errno = EIO;
    return -1;
}
// Tells whether a path still leads to the same file, with 0 standing for a failed stat. The word
// struct is needed because the function stat hides the type of that name.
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
    // The deep copy shows that equal content decides, not the same container. EXPECT lets the test
    // go on to remove the write hook even if this fails.
    EXPECT_TRUE(f.save._game_save("settings", settings.deep_copy()));
    eng::set_write_syscall_for_testing(nullptr);
    EXPECT_EQ(inode_of(path), first);
    // Other bytes, or a file changed behind the game's back, are written as always.
    ASSERT_TRUE(f.save._game_save("settings", Value::map_of({{"text_speed", 0.01}})));
    // Relies on a changed record being written to a new file that then takes the name; overwriting
    // in place would keep the inode.
    EXPECT_NE(inode_of(path), first);
    // The same record is saved again over these bytes, so a comparison with the last record saved,
    // instead of with the disk, would wrongly skip the write.
    write_bytes(path, {0x01, 0x02});
    ASSERT_TRUE(f.save._game_save("settings", Value::map_of({{"text_speed", 0.01}})));
    EXPECT_EQ(f.save._game_load("settings"), Value::map_of({{"text_speed", 0.01}}));
}
