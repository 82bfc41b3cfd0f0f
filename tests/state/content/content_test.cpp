// Checks the form of every written text in assets/data: the catalogue's titles and
// descriptions, the quest board's paragraphs, the researchers' requests, the dialogue
// scripts, the map's location texts and the shell's named texts. Wording is free; the
// counts, tokens and placeholders the game relies on are not.
#include "text_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using content::Json;
using content::load;
using content::occurrences;
using content::sentence_count;
using content::word_count;

namespace {

// The first character of an item code is its category: "b1a" gives "b". An empty code gives an
// empty string.
std::string code_category(const std::string& code) {
    return code.substr(0, 1);
}
// The second character is the tier: "b1a" gives "1". On an empty code substr throws, so callers
// must leave out the catalogue's empty entry first.
std::string code_tier(const std::string& code) {
    return code.substr(1, 1);
}

// Text with the markup the game fills in at run time removed, so what is left must be plain.
std::string without_tokens(std::string text) {
    // Each token is erased wherever it occurs, and the search restarts from the beginning after
    // every cut. A misspelt token such as "%%DOCTR%%" matches none of these and stays in the text,
    // where has_markup then finds it.
    for (const std::string token :
         {"%%DOCTOR%%", "%%CHEF%%", "%%DIRECTOR%%", "Keltra-[REDACTED]", "Keltra-XXXX"}) {
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token))
            text.erase(at, token.size());
    }
    return text;
}

// One of these characters is enough, paired or not, so a plain "50%" counts as markup too.
bool has_markup(const std::string& text) {
    return text.find_first_of("[]{}<>%") != std::string::npos;
}

}  // namespace

TEST(TextRules, SentenceWordAndOrderMeasures) {
    struct Case {
        const char* text;
        int sentences;
        int words;
    };
    // In the second row "..." ends one sentence, not three, and the double space adds no word:
    // four sentences, seven words. In the third row the point in 0.5 ends nothing, and without a
    // closing mark the count is 0.
    const Case cases[] = {
        {"One.", 1, 1},
        {"It hums. It stops!  Does it? Yes...", 4, 7},
        {"The 1:1 setting costs 0.5 units", 0, 6},
        {"Ask Keltra-[REDACTED]. Then Keltra-XXXX", 1, 4},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentence_count(c.text), c.sentences) << c.text;
        EXPECT_EQ(word_count(c.text), c.words) << c.text;
    }
    // Runs of digits compare as numbers, so 2 comes before 10 although the character '1' sorts
    // before '2'. Letter case is ignored.
    EXPECT_TRUE(content::natural_less("item 2", "Item 10"));
    EXPECT_TRUE(content::natural_less("abrasive block", "Acidic Husk"));
    // Titles that differ only in case are equal, so neither is less than the other. Sorting with
    // this function depends on that. A title that is the start of another comes first.
    EXPECT_FALSE(content::natural_less("Bell", "bell"));
    EXPECT_TRUE(content::natural_less("Bell", "Bells"));
}

// ---- Items -------------------------------------------------------------------------------

class Items : public ::testing::Test {
protected:
    // The catalogue is parsed once for the whole suite and shared by its tests, which only read
    // it. TearDownTestSuite frees it.
    static void SetUpTestSuite() { catalogue = new Json(load("items.json")); }
    static void TearDownTestSuite() {
        delete catalogue;
        catalogue = nullptr;
    }
    static Json* catalogue;
};
Json* Items::catalogue = nullptr;

TEST_F(Items, EveryItemHasATitleAndDescriptionOfTheCatalogueForm) {
    int items = 0;
    for (const auto& [code, rec] : catalogue->items()) {
        // The entry with the empty code is a placeholder with a fixed form of its own. It is
        // checked here, then left out of the rules and the count below.
        if (code.empty()) {
            EXPECT_EQ(rec.at("title"), "");
            EXPECT_EQ(rec.at("desc"), ".");
            continue;
        }
        ++items;
        const std::string title = rec.at("title"), desc = rec.at("desc");
        EXPECT_GE(word_count(title), 2) << code << " " << title;
        EXPECT_LE(word_count(title), 4) << code << " " << title;
        // size() counts bytes, so a character outside ASCII takes up more than one of the 80 to
        // 440 allowed.
        EXPECT_GE(desc.size(), 80u) << code;
        EXPECT_LE(desc.size(), 440u) << code;
        EXPECT_GE(sentence_count(desc), 1) << code;
        EXPECT_LE(sentence_count(desc), 4) << code;
        EXPECT_TRUE(desc.back() == '.' || desc.back() == '!' || desc.back() == '?') << code;
        EXPECT_FALSE(content::has_stray_whitespace(title) || content::has_stray_whitespace(desc)) << code;
        EXPECT_FALSE(has_markup(title) || has_markup(desc)) << code;
    }
    // The total is fixed, so adding or removing an item means changing this number too.
    EXPECT_EQ(items, 202);
}

TEST_F(Items, TitlesAreUniqueExceptTheTwoSharedGroups) {
    // Lower-casing the key makes titles that differ only in case count as shared. The codes under
    // a title keep the order in which the catalogue lists them.
    std::map<std::string, std::vector<std::string>> by_title;  // lower-cased title -> codes
    for (const auto& [code, rec] : catalogue->items())
        if (!code.empty()) by_title[content::lower(rec.at("title").get<std::string>())].push_back(code);

    int rough_pairs = 0, coarse_pairs = 0;
    std::set<std::string> paired;
    for (const auto& [title, codes] : by_title) {
        if (codes.size() == 1) continue;
        // Fatal, because the code below reads exactly two codes. A title used three times stops
        // the test here.
        ASSERT_EQ(codes.size(), 2u) << "title used " << codes.size() << " times: " << title;
        const std::string a = codes[0],
                          b = codes[1];  // catalogue order: organic before rodent before cadaver
        // The test relies on the order within the pair: b1a listed before r1a is a rough pair, the
        // reverse would be reported as a failure. The third character is not compared here.
        if (code_category(a) == "b" && code_category(b) == "r" && code_tier(a) == "1" &&
            code_tier(b) == "1") {
            ++rough_pairs;
        } else if (code_category(a) == "r" && code_category(b) == "c" && code_tier(a) == "2" &&
                   code_tier(b) == "2") {
            ++coarse_pairs;
        } else {
            ADD_FAILURE() << "title shared by " << a << " and " << b << ": " << title;
        }
        paired.insert(a);
        paired.insert(b);
    }
    EXPECT_EQ(rough_pairs, 10);
    EXPECT_EQ(coarse_pairs, 1);
    // Ten rough pairs hold twenty codes. Finding all of b1a to b1j and r1a to r1j among the paired
    // codes shows that the pairs are made of exactly these.
    for (const char letter : std::string("abcdefghij")) {
        EXPECT_TRUE(paired.count(std::string("b1") + letter)) << "b1" << letter << " shares no title";
        EXPECT_TRUE(paired.count(std::string("r1") + letter)) << "r1" << letter << " shares no title";
    }
}

TEST_F(Items, NaturalOrderOpensWithTheKnownTitles) {
    std::vector<std::string> titles;
    for (const auto& [code, rec] : catalogue->items())
        if (!code.empty()) titles.push_back(rec.at("title"));
    // A stable sort leaves titles that compare equal, such as the shared ones, in catalogue order,
    // so the result is the same on each run.
    std::stable_sort(titles.begin(), titles.end(), content::natural_less);
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Abrasive Block");
    EXPECT_EQ(titles[1], "Acidic Husk");
    EXPECT_EQ(titles[2], "Adaptive Joint");
    // Only its presence is checked, not its place in the order.
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Fractured Shards"), titles.end());
}

// ---- Quests ------------------------------------------------------------------------------

TEST(Quests, DescriptionsCarryTheirTokensDesignationsAndSentences) {
    const Json quests = load("quests.json");
    const Json items = load("items.json");
    // The record "01" lies outside the q0 to q40 series and must stay blank, so it is checked
    // apart from the loop.
    ASSERT_TRUE(quests.contains("01"));
    EXPECT_EQ(quests.at("01").at("title"), "");
    EXPECT_EQ(quests.at("01").at("desc"), "");

    // Quests that name the designation twice and quests that never do. A number in neither set
    // must name it once.
    const std::set<int> double_designation = {5, 6, 7}, no_designation = {9, 16, 33, 34, 35, 36};
    for (int n = 0; n <= 40; ++n) {
        const std::string key = "q" + std::to_string(n);
        ASSERT_TRUE(quests.contains(key)) << key;
        const Json& q = quests.at(key);
        const std::string title = q.at("title"), desc = q.at("desc");

        // The requester follows from the number: q16 belongs to the chef, q32 to q36 to the
        // director and the others to the doctor.
        const std::string token = n == 16 ? "%%CHEF%%" : (n >= 32 && n <= 36) ? "%%DIRECTOR%%" : "%%DOCTOR%%";
        // Worked cases: q3 has one token, one designation and three sentences; q5 has three
        // tokens, two designations and five sentences; q16 has two tokens, no designation and five
        // sentences; q18 has two tokens, one designation and four sentences.
        const int token_count = n <= 4 ? 1 : n == 5 ? 3 : 2;
        const int designations = double_designation.count(n) ? 2 : no_designation.count(n) ? 0 : 1;
        const int sentences = n <= 4 ? 3 : n == 18 ? 4 : 5;

        EXPECT_GE(word_count(title), 3) << key;
        EXPECT_LE(word_count(title), 5) << key;
        EXPECT_GE(desc.size(), 448u) << key;
        EXPECT_LE(desc.size(), 837u) << key;
        EXPECT_EQ(sentence_count(desc), sentences) << key;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(desc.rfind(token, 0), 0u) << key << " does not open with " << token;
        EXPECT_EQ(occurrences(desc, token), token_count) << key;
        // Counts the tokens of all three requesters together. If the sum equals the count of the
        // quest's own token, no other requester is named.
        const int all_tokens = occurrences(desc, "%%DOCTOR%%") + occurrences(desc, "%%CHEF%%") +
                               occurrences(desc, "%%DIRECTOR%%");
        EXPECT_EQ(all_tokens, token_count) << key << " names another requester";
        EXPECT_EQ(occurrences(desc, "Keltra-[REDACTED]"), designations) << key;
        EXPECT_EQ(occurrences(desc, "Keltra-XXXX"), n == 5 ? 1 : 0) << key;
        // The permitted tokens contain percent signs and brackets themselves, so they are cut out
        // before the rest is checked for markup.
        EXPECT_FALSE(has_markup(without_tokens(desc))) << key;
        EXPECT_FALSE(content::has_stray_whitespace(desc) || content::has_stray_whitespace(title)) << key;

        // The paragraph argues from the required item, so it must name it.
        ASSERT_EQ(q.at("items").size(), 1u) << key;
        // Taking the first key is valid only because the assertion above made sure there is
        // exactly one required item.
        const std::string code = q.at("items").begin().key();
        const std::string item_title = items.at(code).at("title");
        // Both sides are lower-cased, so the title may appear in the middle of a sentence without
        // capitals. Its words must still stand together as in the catalogue.
        EXPECT_NE(content::lower(desc).find(content::lower(item_title)), std::string::npos)
            << key << " never names " << code << " (" << item_title << ")";
    }
}

// ---- Upgrade requests --------------------------------------------------------------------

TEST(Upgrades, RequestLinesFollowEachRequiredList) {
    const Json upgrades = load("upgrades.json");
    // The position is the number, so a total of 5 picks "five". The list ends at nine, which is
    // why the total is asserted to be smaller than its size before the lookup.
    const std::vector<std::string> number_words = {"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};
    int seen = 0;
    for (const auto& [field, keys] : upgrades.items()) {
        for (const auto& [key, rec] : keys.items()) {
            ++seen;
            const Json& required = rec.at("required");
            const Json& lines = rec.at("content");
            int total = 0;
            // Adds up the amounts, not the kinds of item: two of one and three of another give 5.
            for (const auto& [code, amount] : required.items()) total += amount.get<int>();
            ASSERT_LT(total, static_cast<int>(number_words.size())) << key;
            // The spaces keep "one" from being found inside "stone". The opening line is padded
            // the same way below so its first and last words can match, but a number followed
            // directly by a comma or full stop does not.
            const std::string word = " " + number_words[total] + " ";

            for (const auto& line : lines) {
                const std::string text = line;
                EXPECT_FALSE(text.empty() || content::has_stray_whitespace(text)) << key;
                EXPECT_EQ(sentence_count(text), 1) << key << ": " << text;
            }
            const std::string opening = lines.at(0);
            EXPECT_NE((" " + content::lower(opening) + " ").find(word), std::string::npos)
                << key << " opening line lacks the total '" << number_words[total] << "': " << opening;
            EXPECT_EQ(opening.find('{'), std::string::npos) << key;

            // The entry u0 asks for a single item in a single line. It leaves the loop here
            // because the rule below would demand a second line for that item.
            if (key == "u0") {
                EXPECT_EQ(lines.size(), 1u);
                EXPECT_EQ(total, 1);
                continue;
            }
            // One opening line plus one line for each required item. It is fatal because the loop
            // below reads a line for every item.
            ASSERT_EQ(lines.size(), required.size() + 1) << key;
            std::size_t i = 1;
            for (const auto& [code, amount] : required.items()) {
                const std::string text = lines.at(i);
                const std::string expected = (i == required.size() ? "And {" : "{") + code + "}x ";
                EXPECT_EQ(text.rfind(expected, 0), 0u) << key << " line " << i << ": " << text;
                // Together with the brace check below, this allows one placeholder per line, the
                // one already matched at the start.
                EXPECT_EQ(occurrences(text, "{"), 1) << key << " line " << i;
                EXPECT_EQ(occurrences(text, "}"), 1) << key << " line " << i;
                ++i;
            }
        }
    }
    // Counts entries across all fields, u0 included, because the counter rises before that entry
    // is skipped.
    EXPECT_EQ(seen, 9);
}

// ---- Dialogue scripts --------------------------------------------------------------------

namespace {

// Every node has a non-empty list of text lines; every choice slot has its three fields.
void expect_well_formed_script(const Json& script, const std::string& name) {
    // A fatal check returns only from this helper, so the caller goes on to the next script and
    // one run can report several broken files.
    ASSERT_TRUE(script.is_object()) << name;
    for (const auto& [arc, nodes] : script.items()) {
        ASSERT_TRUE(nodes.is_object()) << name << " arc " << arc;
        for (const auto& [key, node] : nodes.items()) {
            // Names the spot in failure messages, for example "dialogue/wip.json wip/wip1".
            const std::string where = name + " " + arc + "/" + key;
            ASSERT_TRUE(node.is_object()) << where;
            ASSERT_TRUE(node.contains("content") && node.at("content").is_array()) << where;
            EXPECT_FALSE(node.at("content").empty()) << where;
            for (const auto& line : node.at("content")) EXPECT_TRUE(line.is_string()) << where;
            for (const auto& [field, value] : node.items()) {
                // Slots are recognised by the start of their name, as in "choice1". Other fields
                // are passed over here.
                if (field.rfind("choice", 0) != 0) continue;
                ASSERT_TRUE(value.is_object()) << where << " " << field;
                EXPECT_TRUE(value.contains("choice") && value.at("choice").is_string())
                    << where << " " << field;
                EXPECT_TRUE(value.contains("response") && value.at("response").is_array())
                    << where << " " << field;
                EXPECT_TRUE(value.contains("outcome") && value.at("outcome").is_string())
                    << where << " " << field;
            }
            // A node's own outcome is optional, but it must be a string when present.
            if (node.contains("outcome")) {
                EXPECT_TRUE(node.at("outcome").is_string()) << where;
            }
        }
    }
}

// A missing arc, key or content list makes at() throw, which fails the calling test.
std::vector<std::string> lines_of(const Json& script, const std::string& arc, const std::string& key) {
    return script.at(arc).at(key).at("content").get<std::vector<std::string>>();
}

}  // namespace

TEST(Dialogue, EveryScriptIsWellFormed) {
    std::set<std::string> files;
    // Scans the folder instead of a fixed list, so a script added later is checked without a
    // change here.
    for (const auto& entry : std::filesystem::directory_iterator(content::data_path("dialogue"))) {
        if (entry.path().extension() != ".json") continue;
        files.insert(entry.path().filename().string());
        const std::string name = "dialogue/" + entry.path().filename().string();
        expect_well_formed_script(load(name), name);
    }
    // The scan alone would pass on an empty folder, so these names must be among the files it
    // found.
    for (const char* name : {"tutorial.json", "wip.json", "machine_response.json", "research_response.json",
                             "hallway_tasks.json", "testing_zone.json"})
        EXPECT_TRUE(files.count(name)) << "missing dialogue/" << name;
    // The upgrade requests have the same arc and node layout as the dialogue, so the same helper
    // checks them.
    expect_well_formed_script(load("upgrades.json"), "upgrades.json");
}

TEST(Dialogue, TutorialHasThirteenStepsOfTheirLineCounts) {
    const Json tuto = load("dialogue/tutorial.json").at("tuto");
    // Indexed by step minus one: t4 has five lines, t10 has two and the other steps have one.
    const int lines[] = {1, 1, 1, 5, 1, 1, 1, 1, 1, 2, 1, 1, 1};
    // Exactly 13 entries, with t1 to t13 each found below, leaves no room for a step under another
    // name.
    ASSERT_EQ(tuto.size(), 13u);
    for (int step = 1; step <= 13; ++step) {
        const std::string key = "t" + std::to_string(step);
        ASSERT_TRUE(tuto.contains(key)) << key;
        const Json& node = tuto.at(key);
        EXPECT_EQ(node.at("content").size(), static_cast<std::size_t>(lines[step - 1])) << key;
        for (const auto& [field, value] : node.items())
            EXPECT_TRUE(field == "content" || field == "box") << key << " has the field " << field;
    }
    // The thresholds step names all three figures.
    const std::string t10 = tuto.at("t10").at("content").at(0);
    // Only the first of the step's two lines is searched, so all three figures must be in it.
    for (const char* figure : {"1000", "2000", "3000"})
        EXPECT_NE(t10.find(figure), std::string::npos) << figure;
}

TEST(Dialogue, FixedRepliesReadAsWritten) {
    struct Case {
        const char* file;
        const char* arc;
        const char* key;
        // The complete list of lines: an extra, missing or reordered line fails, not just changed
        // wording.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"wip.json", "wip", "wip1", {"This area of the map is still in development."}},
        {"machine_response.json",
         "response",
         "default",
         {"Get the item on the output area first before refining another item."}},
        {"research_response.json", "response", "default", {"What do you want?"}},
        {"research_response.json",
         "response",
         "current_end",
         {"You have completed all available research tasks."}},
        {"hallway_tasks.json",
         "tasks",
         "default",
         {"You have completed all available tasks in the hallway."}},
        {"testing_zone.json",
         "wip",
         "intro||v1",
         {"The testing zone is currently a work in progress.",
          "The effects of other items cannot be determined at the moment."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines_of(load(std::string("dialogue/") + c.file), c.arc, c.key), c.lines)
            << c.file << " " << c.key;
}

TEST(Dialogue, TestingZoneReactionsEndThroughAnInvisibleSlot) {
    const Json script = load("dialogue/testing_zone.json");
    // Two arcs in all, so the loop below over m3f and wip covers the whole script.
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(lines_of(script, "m3f", "intro||v1").size(), 4u);
    for (const char* arc : {"m3f", "wip"}) {
        const Json& node = script.at(arc).at("intro||v1");
        ASSERT_TRUE(node.contains("choice1")) << arc;
        const Json& slot = node.at("choice1");
        // The slot has an empty label and one empty response line, and its outcome alone carries
        // "end". The node must have no outcome of its own.
        EXPECT_EQ(slot.at("choice"), "") << arc;
        EXPECT_EQ(slot.at("response"), Json::array({""})) << arc;
        EXPECT_EQ(slot.at("outcome"), "end") << arc;
        EXPECT_FALSE(node.contains("outcome")) << arc;
    }
}

// ---- Map and shell texts -----------------------------------------------------------------

TEST(Map, EveryLocationHasItsHeaderAndDescription) {
    const Json info = load("map.json").at("scene_info");
    const std::vector<std::string> keys = {
        "orvane",     "hallway",    "research_team", "testing_zone",
        "keltra_291", "keltra_038", "keltra_212",    "materials_research_lab"};
    // The keys are gathered in the order the file gives them, so the comparison fixes the order of
    // the locations as well as their names.
    std::vector<std::string> got;
    for (const auto& [key, rec] : info.items()) got.push_back(key);
    ASSERT_EQ(got, keys);

    for (const auto& key : keys) {
        std::string header = key;  // the name in the prompt, in capitals
        // Turns "keltra_291" into "KELTRA 291". The cast to unsigned char is needed because
        // toupper is undefined for negative char values.
        for (auto& c : header)
            c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(info.at(key).at("header"), header) << key;
    }
    const std::map<std::string, std::string> quoted = {
        {"hallway",
         "Complete item quests here to earn reputation points. Earning enough reputation upgrades the "
         "Research "
         "Level which in turn unlocks a whole new category of items."},
        {"research_team",
         "Submit 'refined' objects to the research team to upgrade the Orvane research level. Upgrading "
         "Orvane "
         "improves refining items and power efficiency."},
        {"testing_zone", "Test the items you have on your inventory on D Class personnel to see its effect."},
        {"materials_research_lab", ""},
    };
    // The lab is listed with an empty text, so its description has to exist and be blank.
    for (const auto& [key, desc] : quoted) EXPECT_EQ(info.at(key).at("desc"), desc) << key;

    const std::string machine = info.at("orvane").at("desc");
    const std::string tail =
        " It can 'refine' or alter objects placed within it, with the outcome depending on the setting "
        "chosen.";
    // Without this guard a description shorter than the ending would make the unsigned subtraction
    // below wrap round, and substr would throw.
    ASSERT_GT(machine.size(), tail.size());
    EXPECT_EQ(machine.substr(machine.size() - tail.size()), tail);
    // The fixed ending is one sentence, which leaves exactly one sentence before it.
    EXPECT_EQ(sentence_count(machine), 2);

    for (const char* key : {"keltra_291", "keltra_038", "keltra_212"}) {
        const std::string desc = info.at(key).at("desc");
        EXPECT_EQ(sentence_count(desc), 1) << key;
        EXPECT_NE(desc.find('\''), std::string::npos) << key << " gives no nickname";
    }
}

TEST(Texts, EveryNamedTextIsPresent) {
    const Json texts = load("texts.json");
    const char* keys[] = {
        "game.title",
        "splash.studio_name",
        "disclaimer.title",
        "disclaimer.text",
        "loading.text",
        "main_menu.new_game",
        "main_menu.continue",
        "main_menu.gallery",
        "main_menu.settings",
        "main_menu.quit",
        "pause_menu.resume",
        "pause_menu.settings",
        "pause_menu.main_menu",
        "settings.confirm",
        "settings.reset",
        "settings.close",
        "settings.volume.master",
        "settings.volume.bgm",
        "settings.volume.sfx",
        "settings.mute",
        "settings.text_speed",
        "settings.window_mode",
        "settings.resolution",
        "inventory.select",
        "inventory.close",
        "confirm.yes",
        "confirm.no",
        "end_panel.title",
        "end_panel.text",
        "end_panel.close",
        "save_failed.title",
        "save_failed.text",
        "save_unreadable.title",
        "save_unreadable.text",
        "save_unreadable.new_game",
        "save_left_as_is.title",
        "save_left_as_is.text",
        "save_left_as_is.new_game",
        "save_not_saved.title",
        "save_not_saved.text",
        "settings_unreadable.title",
        "settings_unreadable.text",
        "settings_left_as_is.title",
        "settings_left_as_is.text",
    };
    for (const char* key : keys) {
        // Fatal, so that a missing text is reported by its key before at() can throw.
        ASSERT_TRUE(texts.contains(key)) << key;
        const std::string text = texts.at(key);
        EXPECT_FALSE(text.empty() || content::has_stray_whitespace(text)) << key;
    }
    // Texts beyond the list above are allowed, but they must be strings as well.
    for (const auto& [key, value] : texts.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(texts.at("game.title"), "Orvane");
    EXPECT_EQ(texts.at("splash.studio_name"), "Hollow Lantern Works");
    EXPECT_EQ(texts.at("settings.volume.master"), "Master");
    EXPECT_EQ(texts.at("settings.volume.bgm"), "BGM");
    EXPECT_EQ(texts.at("settings.volume.sfx"), "SFX");
}

// ---- The readable listing ----------------------------------------------------------------

TEST(Listing, DocsContentMatchesTheDataFiles) {
    // A non-zero status means the interpreter could not be run. The test is then skipped, since
    // that says nothing about the listing.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const std::string script = std::string(ORVANE_SOURCE_ASSETS) + "/../tools/content/dump_content.py";
    // The single quotes keep a path with spaces in one piece for the shell. The script's exit
    // status is the whole result: anything but 0 fails.
    EXPECT_EQ(std::system(("python3 '" + script + "' --check").c_str()), 0)
        << "docs/CONTENT.md is stale: run tools/content/dump_content.py";
}
