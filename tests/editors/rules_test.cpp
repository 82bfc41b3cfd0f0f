// The editors' rules without a screen: grid order, the finder's words, add and throw over the working
// copies, the check of what the save editor writes, and its text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/game_record.h"
#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "editors/inventory_editor_rules.h"
#include "editors/save_editor_rules.h"

namespace orvane {
namespace {

// Checks the editors' rules as plain functions, with no game booted. Most tests are tables of
// inputs and expected results; the ledger tests instead run a sequence of adds and throws over one
// ledger, where each result depends on the calls before it. Beside the working lists, a copy of
// the discovered list as it was at opening is handed to each throw, and it decides whether a
// discovery may be taken back. The save tests cover the check of a record, its text form and the
// file details shown with it.
TEST(NaturalOrder, DigitRunsByValueAndCaseIgnored) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // \"Gear 007\" and \"Gear 7b\" tie on the value 7, so the one that ends there comes first.
    // \"Same\" and \"same\" are equal, hence not less, as a sort needs. The numbers of the last
    // case are too large for 64 bits, so digit runs cannot be compared by converting them to such
    // an integer.
    const Case cases[] = {
        {"Item 2", "Item 10", true},
        {"Item 10", "Item 2", false},
        {"abrasive", "Acidic", true},
        {"ACIDIC", "abrasive", false},
        {"Cog", "Cog Wheel", true},
        {"Cog Wheel", "Cog", false},
        {"Gear 007", "Gear 7b", true},
        {"Same", "same", false},
        {"", "a", true},
        {"x99999999999999999999", "x100000000000000000000", true},
    };
    for (const Case& c : cases) EXPECT_EQ(natural_less(c.a, c.b), c.less) << c.a << " < " << c.b;

    std::vector<std::string> names = {"Valve 12", "adaptive Joint", "Valve 3", "Abrasive Block",
                                      "Acidic Husk"};
    // A stable sort keeps names that differ only in case in the order they came.
    std::stable_sort(names.begin(), names.end(), [](auto& a, auto& b) { return natural_less(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Abrasive Block", "Acidic Husk", "adaptive Joint", "Valve 3",
                                               "Valve 12"}));
}

TEST(Finder, WordsNormalizedAndMatchedFromWordStarts) {
    // Words break at underscores, at a capital after a small letter and between letters and
    // digits, so \"m3f\" gives three words, while a run of capitals such as \"ABC\" stays one.
    const std::pair<const char*, const char*> forms[] = {
        {"Fractured Shards", "Fractured Shards"},
        {"dustyCog_12", "Dusty Cog 12"},
        {"  two   spaces_", "Two Spaces"},
        {"m3f", "M 3 F"},
        {"ABC", "Abc"},
        {"", ""},
    };
    for (const auto& [in, out] : forms) EXPECT_EQ(normalize_words(in), out) << in;

    struct Case {
        const char* query;
        bool found;
    };
    // A query word may stop early, as \"sh\" does for \"Shards\", but must begin where a word
    // begins, so \"hards\" fails. \"brittle\" and \"edge\" are found in the description, and
    // \"fracturedShards\" is split like any other text before matching.
    const Case cases[] = {
        {"", true},         {"shards", true},         {"SHARDS", true},  {"fractured sh", true},
        {"actured", false}, {"hards", false},         {"brittle", true}, {"edge", true},
        {"dges", false},    {"fracturedShards", true}};
    for (const Case& c : cases)
        EXPECT_EQ(finder_matches(c.query, "Fractured Shards", "Brittle edges of a cracked plate."), c.found)
            << c.query;
}

// Builds entries in the shape the ledger has in the game: each is stored under its code and
// repeats that code inside.
eng::ValueMap ledger_of(std::initializer_list<std::pair<const char*, int64_t>> entries) {
    eng::ValueMap m;
    for (const auto& [code, amount] : entries)
        m.set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
    return m;
}

TEST(EditorLedger, AddThenThrowOfANewItemUndiscoversItAndKeepsTheEntryAtZero) {
    eng::ValueMap ledger = ledger_of({{"m1a", 2}});
    eng::ValueList discovered = {eng::Value("m1a")};
    // Copied before the first add, so it keeps what was discovered at opening while the working
    // list changes.
    const eng::ValueList at_open = discovered;

    EXPECT_EQ(editor_add(ledger, discovered, "b2c"), 1);
    EXPECT_EQ(ledger.keys(), (std::vector<std::string>{"m1a", "b2c"}));
    EXPECT_EQ(ledger.find("b2c")->get("item_code").as_text(), "b2c");
    EXPECT_EQ(discovered.size(), 2u);
    EXPECT_EQ(editor_add(ledger, discovered, "b2c"), 2);
    EXPECT_EQ(discovered.size(), 2u) << "a code is discovered once";

    // The amount goes from 2 to 1 and then to 0; only the step to 0 takes b2c out of the list,
    // because at_open does not have it.
    EXPECT_EQ(editor_throw(ledger, discovered, at_open, "b2c"), 1);
    EXPECT_EQ(discovered.size(), 2u) << "still held";
    EXPECT_EQ(editor_throw(ledger, discovered, at_open, "b2c"), 0);
    EXPECT_EQ(discovered, at_open) << "only the editor had made it discovered";
    EXPECT_EQ(ledger_amount(ledger, "b2c"), 0) << "the entry stays at 0";
    EXPECT_EQ(editor_throw(ledger, discovered, at_open, "b2c"), 0) << "never below 0";

    // nullopt tells a code without an entry from one held at 0, and the attempt must not create an
    // entry.
    EXPECT_EQ(editor_throw(ledger, discovered, at_open, "c3a"), std::nullopt) << "not in the ledger";
    EXPECT_FALSE(ledger.has("c3a"));
}

TEST(EditorLedger, AddingToTheLargestAmountKeepsIt) {
    eng::ValueMap ledger = ledger_of({{"m1a", INT64_MAX}});
    eng::ValueList discovered = {eng::Value("m1a")};
    // One more would overflow a signed 64-bit integer, which is undefined in C++, so the amount
    // stays and is returned as it was.
    EXPECT_EQ(editor_add(ledger, discovered, "m1a"), INT64_MAX);
    EXPECT_EQ(ledger_amount(ledger, "m1a"), INT64_MAX);
}

TEST(EditorLedger, ThrowNeverUndiscoversWhatWasDiscoveredAtOpening) {
    eng::ValueMap ledger = ledger_of({{"m1a", 1}});
    eng::ValueList discovered = {eng::Value("m1a")};
    const eng::ValueList at_open = discovered;
    EXPECT_EQ(editor_throw(ledger, discovered, at_open, "m1a"), 0);
    EXPECT_EQ(discovered, at_open);
}

TEST(SaveCheck, TakesOnlyWholeRecordsAndNamesTheKeysAtFault) {
    // Starts capturing before the checks run, so that the warning looked for at the end is caught.
    const eng::LogCapture log;
    const eng::Value good = eng::Value::map_of({{"game_data", fresh_game_record()}, {"time", "JAN-1-2026"}});
    std::string why;
    EXPECT_TRUE(check_save_value(good, &why)) << why;

    // A deep copy, because the edits go into the nested record and good is used again for the next
    // case.
    eng::Value mistyped = good.deep_copy();
    mistyped["game_data"]["reputation"] = "lots";
    mistyped["game_data"].map()->erase("item_list");
    EXPECT_FALSE(check_save_value(mistyped, &why));
    // Both faults must be in one reason, so the check cannot stop at the first; power is intact
    // and must not be named.
    EXPECT_NE(why.find("item_list"), std::string::npos) << why;
    EXPECT_NE(why.find("reputation"), std::string::npos) << why;
    EXPECT_EQ(why.find("power"), std::string::npos) << why;
    EXPECT_EQ(mistyped.get("game_data").get("reputation").as_text(), "lots")
        << "the value checked is not changed";

    eng::Value out_of_range = good.deep_copy();
    // An integer is the right type here, so this case fails on its range alone.
    out_of_range["game_data"]["research_level"] = 9;
    EXPECT_FALSE(check_save_value(out_of_range, &why));
    EXPECT_NE(why.find("research_level"), std::string::npos) << why;

    // None of these has a map under game_data: null, a number, an empty map, a list in its place,
    // and a bare record without the wrapper around it.
    for (const eng::Value& bad :
         {eng::Value(), eng::Value(3), eng::Value::new_map(),
          eng::Value::map_of({{"game_data", eng::Value::new_list()}}), fresh_game_record()}) {
        EXPECT_FALSE(check_save_value(bad, &why));
        EXPECT_NE(why.find("game_data"), std::string::npos);
    }
    EXPECT_TRUE(log.contains("\"reputation\" as text", eng::LogLevel::warning));
}

TEST(SaveText, GivesBackEveryValueOfARecordUnchanged) {
    eng::Value record = fresh_game_record();
    // A real with no fraction: the text must mark it as one, or it would be read back as an
    // integer like reputation.
    record["power"] = 450.0;
    record["reputation"] = int64_t(140);
    record["tutorial_done"] = true;
    record["item_list"]["m1a"] = eng::Value::map_of({{"item_code", "m1a"}, {"amount", 3}});
    // A key the game does not know must survive too, here with a quote, a line break and a null
    // inside.
    record["unknown_later_key"] = eng::Value::list_of({1.5, "text \"quoted\"\n", eng::Value()});
    const eng::Value save = eng::Value::map_of({{"game_data", record}, {"time", "MAR-7-2026-14-5-9"}});

    const std::string text = save_text_of(save);
    const auto back = eng::from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, save);
    EXPECT_TRUE(back->get("game_data").get("power").is_real());
    EXPECT_TRUE(back->get("game_data").get("reputation").is_int());
    EXPECT_EQ(back->get("game_data").map()->keys(), record.map()->keys()) << "keys keep their order";
    EXPECT_EQ(save_text_of(eng::Value()), "null");
}

TEST(SaveInfo, StampsAndFolderAddress) {
    EXPECT_EQ(utc_stamp(std::chrono::system_clock::time_point{}), "1970-01-01T00:00:00");
    // 1790000000 seconds are 20717 whole days and 51200 seconds, and 51200 seconds are 14 h 13 min
    // 20 s.
    EXPECT_EQ(utc_stamp(std::chrono::system_clock::time_point(std::chrono::seconds(1790000000))),
              "2026-09-21T14:13:20");
    // A missing file gives the epoch instead of an exception.
    EXPECT_EQ(modified_time("/no/such/file.dat"), std::chrono::system_clock::time_point{});
    EXPECT_EQ(folder_url("/home/dev/.local/share/orvane"), "file:///home/dev/.local/share/orvane");
    // Slashes stay as separators while the other special characters are percent-encoded; a bare #
    // or ? would end the path part of the address.
    EXPECT_EQ(folder_url("/tmp/a b#?;$%"), "file:///tmp/a%20b%23%3F%3B%24%25");
}

}  // namespace
}  // namespace orvane
