/*
 * Checks that the game's data files load into Content with the expected numbers, and that damaged
 * or unfinished data is reported by file and entry. The first test reads the shipped files
 * directly; the others work on a DataCopy, change it through JSON edits or raw text and load it
 * again. Two levels of checking are kept apart: Content::load judges structure and facts, while
 * check_content_complete runs on loaded content and asks for the writing. finish_writing therefore
 * has to fill a copy before completeness can succeed, and before a single gap can be tested.
 */
#include "state/content.h"

#include <fstream>
#include <sstream>

#include "engine/data/serialize.h"
#include "fixture.h"
#include "shell/dialogue/dialogue_reader.h"

using eng::Value;
using orvane::Content;
using orvane::ContentError;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data files that a test may break.
struct DataCopy {
    rules_test::TempDir dir;
    // Copies eight data files but no dialogue scripts. The empty dialogue folder has to exist
    // beforehand, because opening an ofstream doesn't create missing folders. copy_file throws if
    // a source is missing, so a renamed data file stops the test here.
    DataCopy() {
        for (const char* name : {"items.json", "quests.json", "upgrades.json", "map.json", "machine.json",
                                 "item_offsets.json", "texts.json", "boot.json"})
            fs::copy_file(rules_test::data_dir() / name, dir.path / name);
        fs::create_directories(dir.path / "dialogue");
    }
    // The file must hold valid JSON, as the parse result is dereferenced unchecked. A case that
    // needs malformed text replaces the file with write_text instead of going through edit.
    Value read(const std::string& name) const {
        std::ifstream in(dir.path / name);
        std::stringstream text;
        text << in.rdbuf();
        return *eng::from_json(text.str());
    }
    // Replaces the whole file without going through the serializer, so it can write what a Value
    // can't express, such as broken syntax or the same key twice. The temporary stream closes at
    // the end of the statement, which puts the text on disk before the next load.
    void write_text(const std::string& name, const std::string& text) const {
        std::ofstream(dir.path / name, std::ios::trunc) << text;
    }
    void write(const std::string& name, const Value& v) const { write_text(name, *eng::to_json(v, 2)); }
    // Reads, changes and rewrites the whole file. Key order has to survive this round trip, since
    // the cases about records out of order depend on it.
    void edit(const std::string& name, const std::function<void(Value&)>& change) const {
        Value v = read(name);
        change(v);
        write(name, v);
    }
    // An empty optional means the load succeeded. The loaded content is dropped; tests that need
    // it call Content::load themselves.
    std::optional<ContentError> load() const {
        Content c;
        return Content::load(dir.path, c);
    }
};

// Wraps lines in the smallest node that loads: a map whose "content" is a list. The tests for
// missing content leave out just this key.
Value node(std::initializer_list<Value> lines) {
    return Value::map_of({{"content", Value::list_of(lines)}});
}

// Every piece of writing filled in, and the six scripts the game plays.
void finish_writing(const DataCopy& data) {
    data.edit("items.json", [](Value& v) {
        for (auto& [code, item] : *v.map())
            if (!code.empty()) {
                // The placeholder under the empty key is skipped and stays as shipped; it needs no
                // name to count as complete.
                item["title"] = "Name of " + code;
                item["desc"] = "What " + code + " is.";
            }
    });
    data.edit("quests.json", [](Value& v) {
        for (auto& [key, quest] : *v.map()) {
            quest["title"] = "Study " + key;
            quest["desc"] = "Why " + key + " matters.";
        }
    });
    data.edit("upgrades.json", [](Value& v) {
        // Upgrades are nested two deep, first by field such as "energy" or "power" and then by key
        // such as "u4", so the lines go into the inner records.
        for (auto& [field, arc] : *v.map())
            for (auto& [key, up] : *arc.map()) up["content"] = Value::list_of({"I need these."});
    });
    Value tuto = Value::new_map();
    // Writes t1 to t13. Taking any one out matters to the completeness check, as the case that
    // erases t7 shows.
    for (int n = 1; n <= 13; ++n) tuto["t" + std::to_string(n)] = node({"step"});
    data.write("dialogue/tutorial.json", Value::map_of({{"tuto", tuto}}));
    data.write("dialogue/wip.json", Value::map_of({{"wip", Value::map_of({{"wip1", node({"Not yet."})}})}}));
    data.write("dialogue/machine_response.json",
               Value::map_of({{"response", Value::map_of({{"default", node({"Nothing to do."})}})}}));
    data.write("dialogue/research_response.json",
               Value::map_of({{"response", Value::map_of({{"default", node({"Thanks."})},
                                                          {"current_end", node({"All done."})}})}}));
    data.write("dialogue/hallway_tasks.json",
               Value::map_of({{"tasks", Value::map_of({{"default", node({"No more tasks."})}})}}));
    Value intro = node({"Hm."});
    // A slot needs its outcome to load. Its choice text and response line may be blank and still
    // pass completeness, unlike a blank line in a node's own content.
    intro["choice1"] =
        Value::map_of({{"choice", ""}, {"response", Value::list_of({""})}, {"outcome", "end"}});
    // These keys already carry the "||v1" variant mark, while the scripts above use plain keys;
    // loading accepts both forms.
    data.write("dialogue/testing_zone.json", Value::map_of({{"wip", Value::map_of({{"intro||v1", intro}})},
                                                            {"m3f", Value::map_of({{"intro||v1", intro}})}}));
}

// A load error is returned first and hides any gap in the writing, so a test of completeness needs
// a copy whose facts are sound. An empty result means both stages passed.
std::optional<ContentError> completeness(const DataCopy& data) {
    Content c;
    if (auto e = Content::load(data.dir.path, c)) return e;
    return orvane::check_content_complete(c);
}

}  // namespace

// The code counts nothing; these are the numbers the shipped game is built to.
TEST(Content, ShippedDataHoldsTheGamesNumbers) {
    Content c;
    const auto error = Content::load(rules_test::data_dir(), c);
    // The message is evaluated only when the assertion fails, so the empty optional is not
    // dereferenced on success.
    ASSERT_FALSE(error) << error->text();

    // 202 items and the placeholder, by category and tier.
    EXPECT_EQ(c.items().size(), 203u);
    // Rows are categories and columns are tiers. The rows add up to 64, 50, 42 and 46, which makes
    // the 202 items; the sixth tier is filled in the first category alone. Adding an item to the
    // data means changing its cell here and the total above.
    const int counts[4][6] = {
        {11, 11, 11, 15, 9, 7},
        {10, 8, 10, 11, 11, 0},
        {10, 7, 9, 8, 8, 0},
        {9, 8, 10, 8, 11, 0},
    };
    int have[4][6] = {};
    std::vector<std::string> second_category;
    for (const auto& item : c.items()) {
        // The placeholder has a negative tier index and must be skipped, or it would index outside
        // the table.
        if (item.tier_index >= 0) ++have[item.category_index][item.tier_index];
        if (!item.category2.empty()) second_category.push_back(item.code + ":" + item.category2);
    }
    for (int cat = 0; cat < 4; ++cat)
        for (int tier = 0; tier < 6; ++tier)
            EXPECT_EQ(have[cat][tier], counts[cat][tier]) << cat << "/" << tier;
    // Comparing the whole list also fails if a second item gains another category.
    EXPECT_EQ(second_category, std::vector<std::string>{"m6g:organic"});

    // 41 quests after the placeholder, banded by research level.
    EXPECT_EQ(c.quests().size(), 42u);
    // The placeholder sits at the front with level 0. It counts in quests() but not in
    // quest_keys(), hence 42 against 41.
    EXPECT_EQ(c.quests().front().key, "01");
    EXPECT_EQ(c.quests().front().level, 0);
    ASSERT_EQ(c.quest_keys().size(), 41u);
    EXPECT_EQ(c.quest_keys().front(), "q0");
    EXPECT_EQ(c.quest_keys().back(), "q40");
    // The number of the last quest in each level: q0 to q7 are level 1, q8 to q16 level 2, q17 to
    // q27 level 3 and q28 to q40 level 4.
    const int last_of_level[4] = {7, 16, 27, 40};
    for (size_t i = 1; i < c.quests().size(); ++i) {
        // The placeholder takes index 0, so index 1 is q0 and each quest's number is one below its
        // index.
        const int n = static_cast<int>(i) - 1;
        // One plus the number of bands already passed. For q7 no last number is smaller, giving 1;
        // for q8 the 7 is, giving 2; for q40 the 7, 16 and 27 are, giving 4.
        const int level =
            1 + static_cast<int>(std::count_if(std::begin(last_of_level), std::end(last_of_level),
                                               [n](int last) { return n > last; }));
        EXPECT_EQ(c.quests()[i].level, level) << c.quests()[i].key;
    }

    ASSERT_EQ(c.upgrades().size(), 9u);
    // Amounts are compared as an ordered list, so m4b must come before m6c.
    EXPECT_EQ(c.upgrades()[8].required, (orvane::AmountList{{"m4b", 5}, {"m6c", 1}}));
    int m4b = 0;
    // Adds the first amount of each upgrade, which relies on m4b being the first requirement in
    // every list and on no list being empty.
    for (const auto& up : c.upgrades()) m4b += up.required.front().second;
    EXPECT_EQ(m4b, 24);

    EXPECT_EQ(c.unfinished_areas(), (std::vector<std::string>{"testing_zone", "keltra_291", "keltra_038",
                                                              "keltra_212", "materials_research_lab"}));
    // Collects the keys in iteration order, so the comparison checks the order of the settings as
    // well as their names.
    std::vector<std::string> info_keys;
    for (const auto& [key, text] : c.setting_info()) info_keys.push_back(key);
    EXPECT_EQ(info_keys, (std::vector<std::string>{"rough", "coarse", "one", "fine", "very_fine"}));

    EXPECT_EQ(c.texts().at("main_menu.new_game"), "New Game");
    EXPECT_EQ(c.boot().save_name, "save_data");
    EXPECT_EQ(c.boot().opening, orvane::Opening::intro);
}

TEST(Content, BrokenFilesNameTheFileAndTheEntry) {
    // The entry says where in the file the fault lies, with nested parts joined by a slash, as in
    // "energy/u4". It is empty when the file as a whole is refused: missing, not JSON, not a map,
    // or holding a key twice.
    struct Case {
        const char* name;
        std::function<void(const DataCopy&)> breaks;
        std::string file, entry;
    };
    // Builds a breaking step from a file name and a change. Both are captured by value because the
    // returned function outlives this call; the name is a bare pointer, so pass a string literal.
    auto edit = [](const char* file, std::function<void(Value&)> change) {
        return [file, change](const DataCopy& d) { d.edit(file, change); };
    };
    // A gap in a numbered run is reported at the record found in its place: without m2c the error
    // names m2d, and without q20 it names q21. A missing upgrade is named itself, as u7 is. Quest
    // q9 belongs to level 2, so level 1 clashes with the category it asks for and level 5 is out
    // of range.
    const Case cases[] = {
        {"record out of order",
         edit("items.json",
              [](Value& v) {
                  // The value is copied out before the erase and then added again, which moves it
                  // to the end. The loader then meets m1b where m1a was due and names m1b.
                  Value m1a = v.get("m1a");
                  v.map()->erase("m1a");
                  v["m1a"] = m1a;
              }),
         "items.json", "m1b"},
        {"gap in a tier", edit("items.json", [](Value& v) { v.map()->erase("m2c"); }), "items.json", "m2d"},
        {"not an item code", edit("items.json", [](Value& v) { v["x1a"] = v.get("c5k"); }), "items.json",
         "x1a"},
        {"placeholder not first",
         edit("items.json",
              [](Value& v) {
                  // With the placeholder moved to the end, m1a is the first record and takes the
                  // blame.
                  Value placeholder = v.get("");
                  v.map()->erase("");
                  v[""] = placeholder;
              }),
         "items.json", "m1a"},
        {"wrong tier", edit("items.json", [](Value& v) { v["m1a"]["type"] = "coarse"; }), "items.json",
         "m1a"},
        {"wrong category", edit("items.json", [](Value& v) { v["b2a"]["category"] = "rodent"; }),
         "items.json", "b2a"},
        {"category2 naming its own category",
         edit("items.json", [](Value& v) { v["m6g"]["category2"] = "metal"; }), "items.json", "m6g"},
        {"title not text", edit("items.json", [](Value& v) { v["r1a"]["title"] = 5; }), "items.json", "r1a"},
        {"duplicate key", [](const DataCopy& d) { d.write_text("items.json", R"({"": {}, "": {}})"); },
         "items.json", ""},
        {"not JSON", [](const DataCopy& d) { d.write_text("quests.json", "{\"01\": "); }, "quests.json", ""},
        {"file missing", [](const DataCopy& d) { fs::remove(d.dir.path / "upgrades.json"); }, "upgrades.json",
         ""},
        {"quest names no item",
         edit("quests.json",
              [](Value& v) {
                  // The error names the quest that holds the bad code, not the code.
                  v["q3"]["items"] = Value::map_of({{"m9z", 1}});
              }),
         "quests.json", "q3"},
        {"quest amount zero", edit("quests.json", [](Value& v) { v["q7"]["items"]["m6c"] = 0; }),
         "quests.json", "q7"},
        {"quest missing", edit("quests.json", [](Value& v) { v.map()->erase("q20"); }), "quests.json", "q21"},
        {"quest without level", edit("quests.json", [](Value& v) { v["q9"].map()->erase("level"); }),
         "quests.json", "q9"},
        {"quest level out of range", edit("quests.json", [](Value& v) { v["q9"]["level"] = 5; }),
         "quests.json", "q9"},
        {"quest asks for another level's category",
         edit("quests.json", [](Value& v) { v["q9"]["level"] = 1; }), "quests.json", "q9"},
        {"placeholder quest offered", edit("quests.json", [](Value& v) { v["01"]["level"] = 1; }),
         "quests.json", "01"},
        {"location without header",
         edit("map.json", [](Value& v) { v["scene_info"]["hallway"].map()->erase("header"); }), "map.json",
         "hallway"},
        {"unfinished not a flag",
         edit("map.json", [](Value& v) { v["scene_info"]["keltra_038"]["unfinished"] = "yes"; }), "map.json",
         "keltra_038"},
        {"map file missing", [](const DataCopy& d) { fs::remove(d.dir.path / "map.json"); }, "map.json", ""},
        {"setting description not text",
         edit("machine.json", [](Value& v) { v["setting_info"]["fine"] = 3; }), "machine.json",
         "setting_info/fine"},
        {"offsets not JSON", [](const DataCopy& d) { d.write_text("item_offsets.json", ""); },
         "item_offsets.json", ""},
        {"offsets not a map", [](const DataCopy& d) { d.write_text("item_offsets.json", "[1, 2]"); },
         "item_offsets.json", ""},
        {"offset key twice",
         [](const DataCopy& d) { d.write_text("item_offsets.json", R"({"m1a": [0, 1], "m1a": [0, 2]})"); },
         "item_offsets.json", ""},
        {"offset without y", edit("item_offsets.json", [](Value& v) { v["m1c"] = Value::list_of({0}); }),
         "item_offsets.json", "m1c"},
        {"offset not whole",
         edit("item_offsets.json",
              [](Value& v) {
                  // Two numbers are present, so the count is right and the fraction in the second
                  // is what gets refused.
                  v["m1d"] = Value::list_of({0, 1.5});
              }),
         "item_offsets.json", "m1d"},
        {"offset for no item",
         edit("item_offsets.json",
              [](Value& v) {
                  // The offset itself is well formed, which leaves the unknown item code as the
                  // reason to refuse it.
                  v["m9z"] = Value::list_of({0, 1});
              }),
         "item_offsets.json", "m9z"},
        {"texts not JSON", [](const DataCopy& d) { d.write_text("texts.json", "{\"game.title\": "); },
         "texts.json", ""},
        {"texts not a map", [](const DataCopy& d) { d.write_text("texts.json", R"(["Orvane"])"); }, "texts.json",
         ""},
        {"text key twice",
         [](const DataCopy& d) { d.write_text("texts.json", R"({"confirm.yes": "YES", "confirm.yes": "NO"})"); },
         "texts.json", ""},
        {"text not text", edit("texts.json", [](Value& v) { v["main_menu.new_game"] = 3; }), "texts.json",
         "main_menu.new_game"},
        {"texts file missing", [](const DataCopy& d) { fs::remove(d.dir.path / "texts.json"); }, "texts.json",
         ""},
        {"boot not JSON", [](const DataCopy& d) { d.write_text("boot.json", "{\"dev_mode\": tru}"); },
         "boot.json", ""},
        {"boot not a map", [](const DataCopy& d) { d.write_text("boot.json", "\"intro\""); }, "boot.json", ""},
        {"boot key twice",
         [](const DataCopy& d) { d.write_text("boot.json", R"({"dev_mode": false, "dev_mode": true})"); },
         "boot.json", ""},
        {"boot flag not a flag", edit("boot.json", [](Value& v) { v["dev_mode"] = "yes"; }), "boot.json",
         "dev_mode"},
        {"boot link not text", edit("boot.json", [](Value& v) { v["links"]["itch"] = Value(); }), "boot.json",
         "links/itch"},
        {"boot setting unknown", edit("boot.json", [](Value& v) { v["save_slot"] = "a"; }), "boot.json",
         "save_slot"},
        {"opening unknown", edit("boot.json", [](Value& v) { v["opening"] = "credits"; }), "boot.json",
         "opening"},
        {"save name with a folder", edit("boot.json", [](Value& v) { v["save_name"] = "../save"; }),
         "boot.json", "save_name"},
        {"save name of the settings file", edit("boot.json", [](Value& v) { v["save_name"] = "SETTINGS"; }),
         "boot.json", "save_name"},
        {"save name of a backup", edit("boot.json", [](Value& v) { v["save_name"] = "slot_backup"; }),
         "boot.json", "save_name"},
        {"save name of an unreadable copy",
         edit("boot.json", [](Value& v) { v["save_name"] = "a_unreadable_b"; }), "boot.json", "save_name"},
        {"hidden save name", edit("boot.json", [](Value& v) { v["save_name"] = ".save"; }), "boot.json",
         "save_name"},
        {"upgrade names no item",
         edit("upgrades.json", [](Value& v) { v["energy"]["u4"]["required"]["zzz"] = 1; }), "upgrades.json",
         "energy/u4"},
        {"upgrade missing", edit("upgrades.json", [](Value& v) { v["outputs"].map()->erase("u7"); }),
         "upgrades.json", "u7"},
        {"upgrade node without content",
         edit("upgrades.json", [](Value& v) { v["power"]["u2"].map()->erase("content"); }), "upgrades.json",
         "power/u2"},
        {"dialogue node without content",
         [](const DataCopy& d) {
             // The node has an outcome but no content, and the error gives the path down to the
             // node.
             d.write("dialogue/wip.json",
                     Value::map_of({{"wip", Value::map_of({{"wip1", Value::map_of({{"outcome", "x"}})}})}}));
         },
         "dialogue/wip.json", "wip/wip1"},
        {"choice slot without outcome",
         [](const DataCopy& d) {
             // The content, the choice and an empty response are all there, so the absent outcome
             // is the one thing wrong. The file name is none of the six that finish_writing makes,
             // which shows that load checks further scripts too.
             Value n = node({"line"});
             n["choice2"] = Value::map_of({{"choice", "Go"}, {"response", Value::new_list()}});
             d.write("dialogue/extra.json", Value::map_of({{"talk", Value::map_of({{"a||v2", n}})}}));
         },
         "dialogue/extra.json", "talk/a||v2/choice2"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one case's damage out of the next.
        DataCopy data;
        c.breaks(data);
        const auto error = data.load();
        // Stops the whole test, not just this case, because the lines below dereference the error.
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->file, c.file) << c.name << ": " << error->text();
        EXPECT_EQ(error->entry, c.entry) << c.name << ": " << error->text();
    }
}

TEST(Content, UnfinishedWritingStopsTheGameButNotTheRules) {
    {
        // The baseline: a filled-in copy has to pass, otherwise the failures below could come from
        // some other gap than the one each case makes.
        DataCopy data;
        finish_writing(data);
        const auto error = completeness(data);
        EXPECT_FALSE(error) << error->text();
    }
    // Each undo takes one piece of writing back out and leaves the structure loadable.
    struct Case {
        const char* name;
        std::function<void(const DataCopy&)> undo;
        std::string file, entry;
    };
    const Case cases[] = {
        {"item without title",
         [](const DataCopy& d) { d.edit("items.json", [](Value& v) { v["b2c"]["title"] = ""; }); },
         "items.json", "b2c"},
        {"item without description",
         [](const DataCopy& d) { d.edit("items.json", [](Value& v) { v["c5k"]["desc"] = ""; }); },
         "items.json", "c5k"},
        {"quest without description",
         [](const DataCopy& d) { d.edit("quests.json", [](Value& v) { v["q12"]["desc"] = ""; }); },
         "quests.json", "q12"},
        {"upgrade without lines",
         [](const DataCopy& d) {
             // The list stays in place but is empty. Erasing the "content" key instead would
             // already fail in load.
             d.edit("upgrades.json", [](Value& v) { v["power"]["u8"]["content"] = Value::new_list(); });
         },
         "upgrades.json", "power/u8"},
        {"script missing", [](const DataCopy& d) { fs::remove(d.dir.path / "dialogue/tutorial.json"); },
         "dialogue/tutorial.json", ""},
        {"tutorial step missing",
         [](const DataCopy& d) {
             // The missing step is named itself, not the one after it.
             d.edit("dialogue/tutorial.json", [](Value& v) { v["tuto"].map()->erase("t7"); });
         },
         "dialogue/tutorial.json", "tuto/t7"},
        {"setting description missing",
         [](const DataCopy& d) {
             // Leaving a description out passes load, while giving it a value that isn't text is a
             // load error.
             d.edit("machine.json", [](Value& v) { v["setting_info"].map()->erase("very_fine"); });
         },
         "machine.json", "setting_info/very_fine"},
        {"blank line",
         [](const DataCopy& d) {
             // The list has an entry, but a blank one doesn't count as writing.
             d.edit("dialogue/hallway_tasks.json",
                    [](Value& v) { v["tasks"]["default"]["content"] = Value::list_of({""}); });
         },
         "dialogue/hallway_tasks.json", "tasks/default"},
    };
    for (const Case& c : cases) {
        DataCopy data;
        // This has to come before the undo, since it rewrites titles, descriptions and scripts and
        // would mend the gap. It also leaves that gap as the one thing for completeness to report.
        finish_writing(data);
        c.undo(data);
        // The facts still load, so the rules can be tested on them.
        EXPECT_FALSE(data.load()) << c.name;
        const auto error = completeness(data);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->file, c.file) << c.name << ": " << error->text();
        EXPECT_EQ(error->entry, c.entry) << c.name << ": " << error->text();
    }
}

TEST(Content, ScriptsStayAsLoadedWhileTheyArePlayed) {
    DataCopy data;
    finish_writing(data);
    Content c;
    ASSERT_FALSE(Content::load(data.dir.path, c));
    // Counts the six files under dialogue; the upgrades' lines are reached separately through
    // upgrades_script().
    EXPECT_EQ(c.script_names().size(), 6u);
    // An unknown name gives a null value, so a caller can test for a script without handling a
    // failure.
    EXPECT_TRUE(c.script("nothing").is_null());
    // The reader rewrites plain keys as first variants in its own copy only.
    eng::Random random{1};
    orvane::DialogueReader reader{random};
    // The reader is handed Content's own scripts. If it changed them in place, a second reader
    // would start from keys that were already rewritten.
    reader.init_pre(c.script("wip"));
    reader.init_pre(c.upgrades_script());
    // Both halves are needed: the first catches a key that was renamed, the second a variant added
    // beside the plain key.
    EXPECT_TRUE(c.script("wip").get("wip").map()->has("wip1"));
    EXPECT_FALSE(c.script("wip").get("wip").map()->has("wip1||v1"));
    EXPECT_TRUE(c.upgrades_script().get("power").map()->has("u2"));
    EXPECT_FALSE(c.upgrades_script().get("power").map()->has("u2||v1"));
}
