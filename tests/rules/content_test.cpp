#include "state/content.h"

#include <fstream>
#include <sstream>

#include "engine/data/serialize.h"
#include "fixture.h"

using eng::Value;
using orvane::Content;
using orvane::ContentError;

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data files that a test may break.
struct DataCopy {
    rules_test::TempDir dir;
    DataCopy() {
        for (const char* name : {"items.json", "quests.json", "upgrades.json"})
            fs::copy_file(rules_test::data_dir() / name, dir.path / name);
        fs::create_directories(dir.path / "dialogue");
    }
    Value read(const std::string& name) const {
        std::ifstream in(dir.path / name);
        std::stringstream text;
        text << in.rdbuf();
        return *eng::from_json(text.str());
    }
    void write_text(const std::string& name, const std::string& text) const {
        std::ofstream(dir.path / name, std::ios::trunc) << text;
    }
    void write(const std::string& name, const Value& v) const { write_text(name, *eng::to_json(v, 2)); }
    void edit(const std::string& name, const std::function<void(Value&)>& change) const {
        Value v = read(name);
        change(v);
        write(name, v);
    }
    std::optional<ContentError> load() const {
        Content c;
        return Content::load(dir.path, c);
    }
};

Value node(std::initializer_list<Value> lines) {
    return Value::map_of({{"content", Value::list_of(lines)}});
}

// Every piece of writing filled in, and the six scripts the game plays.
void finish_writing(const DataCopy& data) {
    data.edit("items.json", [](Value& v) {
        for (auto& [code, item] : *v.map())
            if (!code.empty()) {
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
        for (auto& [field, arc] : *v.map())
            for (auto& [key, up] : *arc.map()) up["content"] = Value::list_of({"I need these."});
    });
    Value tuto = Value::new_map();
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
    intro["choice1"] =
        Value::map_of({{"choice", ""}, {"response", Value::list_of({""})}, {"outcome", "end"}});
    data.write("dialogue/testing_zone.json", Value::map_of({{"wip", Value::map_of({{"intro||v1", intro}})},
                                                            {"m3f", Value::map_of({{"intro||v1", intro}})}}));
}

std::optional<ContentError> completeness(const DataCopy& data) {
    Content c;
    if (auto e = Content::load(data.dir.path, c)) return e;
    return orvane::check_content_complete(c);
}

}  // namespace

TEST(Content, ShippedFactsLoad) {
    Content c;
    const auto error = Content::load(rules_test::data_dir(), c);
    ASSERT_FALSE(error) << error->text();
    EXPECT_EQ(c.items().size(), 203u);
    EXPECT_EQ(c.quests().size(), 42u);
    EXPECT_EQ(c.quests().front().key, "01");
    EXPECT_EQ(c.quests().back().key, "q40");
    ASSERT_EQ(c.upgrades().size(), 9u);
    EXPECT_EQ(c.upgrades()[8].required, (orvane::AmountList{{"m4b", 5}, {"m6c", 1}}));
    int m4b = 0;
    for (const auto& up : c.upgrades()) m4b += up.required.front().second;
    EXPECT_EQ(m4b, 24);
}

TEST(Content, BrokenFilesNameTheFileAndTheEntry) {
    struct Case {
        const char* name;
        std::function<void(const DataCopy&)> breaks;
        std::string file, entry;
    };
    auto edit = [](const char* file, std::function<void(Value&)> change) {
        return [file, change](const DataCopy& d) { d.edit(file, change); };
    };
    const Case cases[] = {
        {"record out of order",
         edit("items.json",
              [](Value& v) {
                  Value m1a = v.get("m1a");
                  v.map()->erase("m1a");
                  v["m1a"] = m1a;
              }),
         "items.json", "m1b"},
        {"record missing", edit("items.json", [](Value& v) { v.map()->erase("c5k"); }), "items.json", ""},
        {"wrong tier", edit("items.json", [](Value& v) { v["m1a"]["type"] = "coarse"; }), "items.json",
         "m1a"},
        {"wrong category", edit("items.json", [](Value& v) { v["b2a"]["category"] = "rodent"; }),
         "items.json", "b2a"},
        {"m6g without category2", edit("items.json", [](Value& v) { v["m6g"].map()->erase("category2"); }),
         "items.json", "m6g"},
        {"title not text", edit("items.json", [](Value& v) { v["r1a"]["title"] = 5; }), "items.json", "r1a"},
        {"duplicate key", [](const DataCopy& d) { d.write_text("items.json", R"({"": {}, "": {}})"); },
         "items.json", ""},
        {"not JSON", [](const DataCopy& d) { d.write_text("quests.json", "{\"01\": "); }, "quests.json", ""},
        {"file missing", [](const DataCopy& d) { fs::remove(d.dir.path / "upgrades.json"); }, "upgrades.json",
         ""},
        {"quest names no item",
         edit("quests.json",
              [](Value& v) {
                  v["q3"]["items"] = Value::map_of({{"m9z", 1}});
              }),
         "quests.json", "q3"},
        {"quest amount zero", edit("quests.json", [](Value& v) { v["q7"]["items"]["m6c"] = 0; }),
         "quests.json", "q7"},
        {"quest missing", edit("quests.json", [](Value& v) { v.map()->erase("q40"); }), "quests.json", "q40"},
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
             d.write("dialogue/wip.json",
                     Value::map_of({{"wip", Value::map_of({{"wip1", Value::map_of({{"outcome", "x"}})}})}}));
         },
         "dialogue/wip.json", "wip/wip1"},
        {"choice slot without outcome",
         [](const DataCopy& d) {
             Value n = node({"line"});
             n["choice2"] = Value::map_of({{"choice", "Go"}, {"response", Value::new_list()}});
             d.write("dialogue/extra.json", Value::map_of({{"talk", Value::map_of({{"a||v2", n}})}}));
         },
         "dialogue/extra.json", "talk/a||v2/choice2"},
    };
    for (const Case& c : cases) {
        DataCopy data;
        c.breaks(data);
        const auto error = data.load();
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->file, c.file) << c.name << ": " << error->text();
        EXPECT_EQ(error->entry, c.entry) << c.name << ": " << error->text();
    }
}

TEST(Content, UnfinishedWritingStopsTheGameButNotTheRules) {
    {
        DataCopy data;
        finish_writing(data);
        const auto error = completeness(data);
        EXPECT_FALSE(error) << error->text();
    }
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
             d.edit("upgrades.json", [](Value& v) { v["power"]["u8"]["content"] = Value::new_list(); });
         },
         "upgrades.json", "power/u8"},
        {"script missing", [](const DataCopy& d) { fs::remove(d.dir.path / "dialogue/tutorial.json"); },
         "dialogue/tutorial.json", ""},
        {"tutorial step missing",
         [](const DataCopy& d) {
             d.edit("dialogue/tutorial.json", [](Value& v) { v["tuto"].map()->erase("t7"); });
         },
         "dialogue/tutorial.json", "tuto/t7"},
        {"blank line",
         [](const DataCopy& d) {
             d.edit("dialogue/hallway_tasks.json",
                    [](Value& v) { v["tasks"]["default"]["content"] = Value::list_of({""}); });
         },
         "dialogue/hallway_tasks.json", "tasks/default"},
    };
    for (const Case& c : cases) {
        DataCopy data;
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

TEST(Content, ScriptsAreHandedOutAsCopies) {
    DataCopy data;
    finish_writing(data);
    Content c;
    ASSERT_FALSE(Content::load(data.dir.path, c));
    EXPECT_EQ(c.script_names().size(), 6u);
    Value wip = c.script("wip");
    wip["wip"]["wip1"]["content"] = Value::list_of({"changed"});
    EXPECT_EQ(c.script("wip").get("wip").get("wip1").get("content"), Value::list_of({"Not yet."}));
    EXPECT_TRUE(c.script("nothing").is_null());
    Value ups = c.upgrades_script();
    ups.map()->clear();
    EXPECT_EQ(c.upgrades_script().map()->size(), 3u);
}
