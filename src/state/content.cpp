// Loading and checking the data files. Every fact the rules rest on (codes, categories, tiers, the
// quests' and upgrades' items, the shape of every script) is checked here, so the rules can trust them.
#include "state/content.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/data/serialize.h"

namespace orvane {
namespace {

// The index ties this table to CATEGORY_LETTERS, to the category in CodePlace and to a quest's
// level minus one, so both arrays must change together. The letter 'b' is index 1, so "b1a" must
// say "organic".
constexpr std::array<std::string_view, 4> CATEGORY_NAMES = {"metal", "organic", "rodent", "cadaver"};
constexpr std::array<char, 4> CATEGORY_LETTERS = {'m', 'b', 'r', 'c'};
// Indexed by the code's digit minus one: "m3a" is tier 2, "1:1". The array's size is also the
// highest digit place_of accepts.
constexpr std::array<std::string_view, 6> TIER_NAMES = {"rough", "coarse",   "1:1",
                                                        "fine",  "veryfine", "ultra"};
// Must not pass 10 while upgrades() reads the level from a single character of the key.
constexpr int UPGRADE_COUNT = 9;
constexpr std::array<std::string_view, 3> UPGRADE_FIELDS = {"energy", "power", "outputs"};
// Far above any data file; refuses a wrong path pointing at something huge.
constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;

ContentError fault(std::string file, std::string entry, std::string message) {
    return ContentError{std::move(file), std::move(entry), std::move(message)};
}

// Where an item code stands: its category, its tier and its number within the tier ('a' is 0).
struct CodePlace {
    size_t category = 0;
    size_t tier = 0;
    int number = 0;
    bool same_tier(const CodePlace& o) const { return category == o.category && tier == o.tier; }
    // Ignores the number, so two items of one tier are never after each other: "b1a" is after
    // "m6c" because the category outranks the tier.
    bool after_tier(const CodePlace& o) const {
        return category > o.category || (category == o.category && tier > o.tier);
    }
};

// The place a code names: a category letter, a tier digit 1 to 6 and a lower-case letter.
std::optional<CodePlace> place_of(const std::string& code) {
    // The length is settled first because the tests below read characters 0 to 2.
    if (code.size() != 3) return std::nullopt;
    const auto letter = std::find(CATEGORY_LETTERS.begin(), CATEGORY_LETTERS.end(), code[0]);
    if (letter == CATEGORY_LETTERS.end()) return std::nullopt;
    if (code[1] < '1' || code[1] > '0' + static_cast<int>(TIER_NAMES.size())) return std::nullopt;
    if (code[2] < 'a' || code[2] > 'z') return std::nullopt;
    // All three parts count from 0: "r2c" gives category 2, tier 1, number 2.
    return CodePlace{static_cast<size_t>(letter - CATEGORY_LETTERS.begin()),
                     static_cast<size_t>(code[1] - '1'), code[2] - 'a'};
}

// Whether `at` may follow `before` (nullopt at the head of the catalogue): the next letter of the same
// tier, or the first letter of a later tier or category. So every tier counts its items from "a"
// without gaps and the catalogue stays in category, then tier order.
bool follows(const std::optional<CodePlace>& before, const CodePlace& at) {
    // Within one tier this answer is final, so a repeated code or a second "a" is refused. After
    // "m1b" come "m1c" or the "a" of a later tier, such as "m2a" or "b1a"; a whole tier may be
    // skipped.
    if (before && at.same_tier(*before)) return at.number == before->number + 1;
    return at.number == 0 && (!before || at.after_tier(*before));
}

// `path` is what gets opened and `name` only labels faults. `out` is written on success alone, so
// a failed read leaves the caller's value as it was.
std::optional<ContentError> read_json(const std::filesystem::path& path, const std::string& name,
                                      eng::Value& out) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The error_code overload turns a missing file into a ContentError instead of an exception.
    if (ec) return fault(name, "", "cannot be read: " + ec.message());
    // Checked before the read because the whole file is then copied into memory. The limit is
    // 4,194,304 bytes, and a file of exactly that size still passes.
    if (size > MAX_FILE_BYTES) return fault(name, "", "is larger than any data file should be");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fault(name, "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto value = eng::from_json(text.str(), &error);
    if (!value) return fault(name, "", "is not valid JSON: " + error);
    // The readers use doc.map() without testing it, so this check has to stay ahead of them.
    if (!value->is_map()) return fault(name, "", "must hold a JSON object");
    out = std::move(*value);
    return std::nullopt;
}

// Reads the text field `key` of a record; `allow_null` lets the placeholder's empty tier through.
std::optional<ContentError> text_field(const eng::Value& record, std::string_view key,
                                       const std::string& file, const std::string& entry, std::string& out,
                                       bool allow_null = false) {
    // The record must already be known to be a map; callers check that first. Empty text passes,
    // since unfinished prose is left to check_content_complete.
    const eng::Value* v = record.map()->find(key);
    if (!v) return fault(file, entry, "lacks the field \"" + std::string(key) + "\"");
    // Null becomes empty text, so later tests need only empty(). The field itself must still be
    // present.
    if (allow_null && v->is_null()) {
        out.clear();
        return std::nullopt;
    }
    if (!v->is_text()) return fault(file, entry, "field \"" + std::string(key) + "\" must be text");
    out = v->as_text();
    return std::nullopt;
}

// With a null `out` only the shape is checked. Otherwise lines are appended, not replaced, so the
// caller passes an empty vector. An empty list is accepted here.
std::optional<ContentError> text_list(const eng::Value& v, const std::string& file, const std::string& entry,
                                      const std::string& what, std::vector<std::string>* out) {
    if (!v.is_list()) return fault(file, entry, what + " must be a list of texts");
    for (const auto& line : *v.list()) {
        if (!line.is_text()) return fault(file, entry, what + " must hold texts only");
        if (out) out->push_back(line.as_text());
    }
    return std::nullopt;
}

// A map of item code -> positive amount whose codes are all real items.
std::optional<ContentError> item_amounts(const eng::Value& v, const std::string& file,
                                         const std::string& entry, const std::string& what,
                                         const std::set<std::string>& codes, AmountList& out) {
    // An empty map is refused too, so every quest and upgrade that loads asks for at least one
    // item.
    if (!v.is_map() || v.map()->empty()) return fault(file, entry, what + " must map item codes to amounts");
    for (const auto& [code, amount] : *v.map()) {
        if (code.empty() || !codes.contains(code))
            return fault(file, entry, what + " names \"" + code + "\", which is no item");
        if (!amount.is_int() || amount.as_int() < 1)
            return fault(file, entry, what + " needs a whole amount of at least 1 for \"" + code + "\"");
        // Amounts keep the order in which the map yields them, and those ahead of a faulty entry
        // are already in `out` when the fault returns.
        out.emplace_back(code, amount.as_int());
    }
    return std::nullopt;
}

}  // namespace

const eng::Value& Content::script(std::string_view name) const {
    // Static so that the reference handed back for an unknown name outlives the call. Callers tell
    // that case apart with is_null(), as check_content_complete does.
    static const eng::Value none;
    for (const auto& [n, s] : scripts_)
        if (n == name) return s;
    return none;
}

std::vector<std::string> Content::script_names() const {
    // The order is that of scripts_, which the loader fills from sorted paths.
    std::vector<std::string> names;
    for (const auto& entry : scripts_) names.push_back(entry.first);
    return names;
}

// The one friend of Content, and so the code that fills its private tables. Every reader returns
// its first fault, or nullopt when done, and adds to an `out` that is expected to start empty.
// Those that look up item codes (quests, upgrades, item_offsets) need items() to have run before
// them.
struct ContentLoader {
    static std::optional<ContentError> items(const eng::Value& doc, Content& out) {
        const std::string file = "items.json";
        const auto& entries = doc.map()->entries();
        if (entries.empty() || !entries.front().first.empty())
            return fault(file, entries.empty() ? "" : entries.front().first,
                         "must open with the placeholder record \"\"");
        // Stays unset past the placeholder, so the first real item must be the "a" of its tier.
        std::optional<CodePlace> before;
        for (const auto& [code, record] : entries) {
            std::optional<CodePlace> place;
            // The empty code skips the place checks and leaves `place` unset, which further down
            // selects the placeholder's rules instead of an item's.
            if (!code.empty()) {
                place = place_of(code);
                if (!place)
                    return fault(file, code,
                                 "is no item code (a category letter m, b, r or c, a tier digit 1 to 6, a "
                                 "letter a to z)");
                if (!follows(before, *place))
                    return fault(file, code,
                                 "is out of place: each tier numbers its items from \"a\" without gaps, in "
                                 "category then tier order");
            }
            if (!record.is_map()) return fault(file, code, "must be an object");
            ItemRecord item;
            item.code = code;
            if (auto e = text_field(record, "title", file, code, item.title)) return e;
            if (auto e = text_field(record, "desc", file, code, item.desc)) return e;
            if (auto e = text_field(record, "category", file, code, item.category)) return e;
            // The last argument lets null through for the placeholder alone; a real item's tier
            // must be text.
            if (auto e = text_field(record, "type", file, code, item.type, code.empty())) return e;
            if (auto e = text_field(record, "img", file, code, item.img)) return e;
            if (auto e = text_field(record, "icon", file, code, item.icon)) return e;
            // Unlike title and desc, which may be empty at this stage, the pictures are demanded
            // at once, from the placeholder as well.
            if (item.img.empty() || item.icon.empty()) return fault(file, code, "needs both pictures");
            std::vector<std::string> order = {"title", "desc", "category", "type", "img", "icon"};
            // A second category is shown nowhere and changes no rule; it sits after the first.
            if (record.map()->has("category2")) {
                if (auto e = text_field(record, "category2", file, code, item.category2)) return e;
                if (std::find(CATEGORY_NAMES.begin(), CATEGORY_NAMES.end(), item.category2) ==
                        CATEGORY_NAMES.end() ||
                    item.category2 == item.category)
                    return fault(file, code, "category2 must name another category");
                // Position 3 is just behind "category", giving title, desc, category, category2,
                // type, img, icon.
                order.insert(order.begin() + 3, "category2");
            }
            // Comparing the whole key list catches a missing, an extra and a misplaced field in
            // one test. The lambda joins the expected names for the message and runs only on a
            // mismatch.
            if (record.map()->keys() != order)
                return fault(
                    file, code, "fields must be exactly, in order: " + [&] {
                        std::string s;
                        for (const auto& k : order) s += (s.empty() ? "" : ", ") + k;
                        return s;
                    }());
            if (!place) {
                if (!item.category.empty() || !item.type.empty())
                    return fault(file, code, "the placeholder belongs to no category and no tier");
            } else {
                // The code decides and the written names must agree with it: "c6a" has to say
                // "cadaver" and "ultra".
                if (item.category != CATEGORY_NAMES[place->category])
                    return fault(file, code,
                                 "category must be \"" + std::string(CATEGORY_NAMES[place->category]) + "\"");
                if (item.type != TIER_NAMES[place->tier])
                    return fault(file, code, "type must be \"" + std::string(TIER_NAMES[place->tier]) + "\"");
                // Both indexes count from 0 and are set for real items only; the placeholder keeps
                // whatever ItemRecord starts with.
                item.category_index = static_cast<int>(place->category);
                item.tier_index = static_cast<int>(place->tier);
                before = place;
            }
            out.catalogue_.items.push_back(std::move(item));
        }
        return std::nullopt;
    }

    // Rebuilt from the catalogue on each call, so before items() has run it is empty and every
    // code would be refused. The placeholder is left out, so no quest, upgrade or offset can name
    // it.
    static std::set<std::string> item_codes(const Content& c) {
        std::set<std::string> codes;
        for (const auto& item : c.catalogue_.items)
            if (!item.code.empty()) codes.insert(item.code);
        return codes;
    }

    // The placeholder "01" first, then "q0", "q1", ... each naming the research level that opens it.
    static std::optional<ContentError> quests(const eng::Value& doc, Content& out) {
        const std::string file = "quests.json";
        const auto codes = item_codes(out);
        const auto& entries = doc.map()->entries();
        if (entries.empty() || entries.front().first != "01")
            return fault(file, entries.empty() ? "01" : entries.front().first,
                         "must open with the placeholder quest \"01\"");
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& [key, record] = entries[i];
            // Position decides the key: entry 1 must be "q0" and entry 3 must be "q2". A gap, a
            // repeat or a swap is therefore reported at the first key that is off.
            const std::string expected = i == 0 ? "01" : "q" + std::to_string(i - 1);
            if (key != expected)
                return fault(file, key, "is out of place: expected \"" + expected + "\" here");
            if (!record.is_map()) return fault(file, key, "must be an object");
            QuestRecord quest;
            quest.key = key;
            if (auto e = text_field(record, "title", file, key, quest.title)) return e;
            if (auto e = text_field(record, "desc", file, key, quest.desc)) return e;
            if (auto e = item_amounts(record.get("items"), file, key, "items", codes, quest.items)) return e;
            const eng::Value rewards = record.get("rewards");
            const eng::Value reputation = rewards.get("reputation");
            // is_map() comes first because map() is dereferenced right after it. A size of 1 rules
            // out any other reward, and zero reputation is allowed, unlike an item amount, which
            // starts at 1.
            if (!rewards.is_map() || rewards.map()->size() != 1 || !reputation.is_int() ||
                reputation.as_int() < 0)
                return fault(file, key, "rewards must be {\"reputation\": amount}");
            quest.rewards.emplace_back("reputation", reputation.as_int());
            const eng::Value* level = record.map()->find("level");
            if (i == 0) {
                if (level) return fault(file, key, "the placeholder is offered at no research level");
            } else {
                // The upper bound follows CATEGORY_NAMES, as each level opens one category; the
                // check also keeps the index below within the array.
                if (!level || !level->is_int() || level->as_int() < 1 ||
                    level->as_int() > static_cast<int64_t>(CATEGORY_NAMES.size()))
                    return fault(file, key, "needs a \"level\": the research level 1 to 4 that opens it");
                quest.level = static_cast<int>(level->as_int());
                // A level opens one category, so its quests can only ask for that category's items.
                const std::string_view opened = CATEGORY_NAMES[static_cast<size_t>(quest.level - 1)];
                for (const auto& [code, amount] : quest.items) {
                    (void)amount;
                    const auto place = place_of(code);
                    // item_amounts has already matched the code against the catalogue, whose codes
                    // all passed place_of, so `place` is set here; the test guards the
                    // dereference.
                    if (!place || CATEGORY_NAMES[place->category] != opened)
                        return fault(file, key,
                                     "asks for \"" + code + "\", but level " + std::to_string(quest.level) +
                                         " opens only " + std::string(opened) + " items");
                }
                // Since the placeholder is skipped, quest_keys_[n] is "q" plus n, while the same
                // quest stands at n + 1 in catalogue_.quests.
                out.quest_keys_.push_back(key);
            }
            out.catalogue_.quests.push_back(std::move(quest));
        }
        return std::nullopt;
    }

    // map.json: {"scene_info": {location key: {"header", "desc"[, "unfinished": true]}}}.
    static std::optional<ContentError> map(const eng::Value& doc, Content& out) {
        const std::string file = "map.json";
        const eng::Value info = doc.get("scene_info");
        // With scene_info known to be a map, a size of 1 proves that the file has no other
        // top-level key.
        if (!info.is_map() || doc.map()->size() != 1)
            return fault(file, "scene_info", "the file must hold only the map of locations \"scene_info\"");
        for (const auto& [key, location] : *info.map()) {
            if (key.empty()) return fault(file, key, "a location needs a key");
            if (!location.is_map()) return fault(file, key, "must be an object");
            // Scratch space: the texts are only checked here, because the whole scene_info value
            // is stored at the end.
            std::string text;
            if (auto e = text_field(location, "header", file, key, text)) return e;
            if (auto e = text_field(location, "desc", file, key, text)) return e;
            for (const auto& [field, v] : *location.map()) {
                if (field == "header" || field == "desc") continue;
                if (field != "unfinished") return fault(file, key, "has the unknown field \"" + field + "\"");
                if (!v.is_bool()) return fault(file, key, "unfinished must be true or false");
                // An explicit false is accepted and means the same as leaving the field out.
                if (v.as_bool()) out.unfinished_areas_.push_back(key);
            }
        }
        out.scene_info_ = info;
        return std::nullopt;
    }

    // machine.json: {"setting_info": {info key: description}}.
    static std::optional<ContentError> machine(const eng::Value& doc, Content& out) {
        const std::string file = "machine.json";
        const eng::Value info = doc.get("setting_info");
        // Only the shape is checked: any info key and empty text pass, and check_content_complete
        // later asks for the keys the dashboard needs.
        if (!info.is_map()) return fault(file, "setting_info", "must map setting info keys to descriptions");
        for (const auto& [key, text] : *info.map()) {
            if (!text.is_text()) return fault(file, "setting_info/" + key, "must be text");
            out.setting_info_.emplace_back(key, text.as_text());
        }
        return std::nullopt;
    }

    // item_offsets.json: {item code: [x, y]}, whole pixels within a screen's reach of the picture.
    static std::optional<ContentError> item_offsets(const eng::Value& doc, Content& out) {
        const std::string file = "item_offsets.json";
        const auto codes = item_codes(out);
        for (const auto& [code, v] : *doc.map()) {
            // Offsets are optional for each item, but a code given here must exist, so items() has
            // to run first.
            if (!codes.contains(code)) return fault(file, code, "is no item of the catalogue");
            const eng::ValueList* pair = v.list();
            auto in_range = [](const eng::Value& n) {
                // Both ends are included. The range also means the casts to int below lose
                // nothing.
                return n.is_int() && n.as_int() >= -4096 && n.as_int() <= 4096;
            };
            // The order matters: the list must exist and hold two values before either is indexed.
            if (!pair || pair->size() != 2 || !in_range((*pair)[0]) || !in_range((*pair)[1]))
                return fault(file, code, "must be [x, y], whole numbers from -4096 to 4096");
            out.item_offsets_[code] = {static_cast<int>((*pair)[0].as_int()),
                                       static_cast<int>((*pair)[1].as_int())};
        }
        return std::nullopt;
    }

    // texts.json: {text key: text}.
    static std::optional<ContentError> texts(const eng::Value& doc, Content& out) {
        for (const auto& [key, text] : *doc.map()) {
            if (!text.is_text()) return fault("texts.json", key, "must be text");
            out.texts_.emplace(key, text.as_text());
        }
        return std::nullopt;
    }

    static std::optional<ContentError> boot(const eng::Value& doc, Content& out) {
        // Hands the document on and returns the fault unchanged; the wrapper gives boot.json the
        // same signature as the other readers in load's table.
        return BootSettings::read(doc, out.boot_);
    }

    static std::optional<ContentError> upgrades(const eng::Value& doc, Content& out) {
        const std::string file = "upgrades.json";
        const auto codes = item_codes(out);
        // Must come before the loop, which uses arc.map() and passes nodes to text_field, both of
        // which need maps.
        if (auto e = check_dialogue_script(doc, file)) return e;
        // One slot for each level, because u0 to u8 are spread over the three fields. If "power"
        // holds u1 and is read before "energy" with u0, the catalogue still lists u0 first.
        std::vector<std::optional<UpgradeRecord>> by_level(UPGRADE_COUNT);
        for (const auto& [field, arc] : *doc.map()) {
            if (std::find(UPGRADE_FIELDS.begin(), UPGRADE_FIELDS.end(), field) == UPGRADE_FIELDS.end())
                return fault(file, field, "is not an upgrade field (energy, power, outputs)");
            for (const auto& [key, node] : *arc.map()) {
                const std::string entry = field + "/" + key;
                int level = -1;
                // "u7" gives 7, while "u9" and "u10" leave the level at -1 and are refused.
                if (key.size() == 2 && key[0] == 'u' && key[1] >= '0' && key[1] < '0' + UPGRADE_COUNT)
                    level = key[1] - '0';
                if (level < 0) return fault(file, entry, "is not an upgrade key u0 to u8");
                // Levels are unique across all fields, so u2 under "energy" and again under
                // "power" is a fault.
                if (by_level[static_cast<size_t>(level)]) return fault(file, entry, "appears twice");
                UpgradeRecord up;
                up.field = field;
                up.key = key;
                if (auto e = text_field(node, "title", file, entry, up.title)) return e;
                if (auto e = text_field(node, "info", file, entry, up.info)) return e;
                if (auto e = text_list(node.get("content"), file, entry, "content", &up.content)) return e;
                if (auto e = item_amounts(node.get("required"), file, entry, "required", codes, up.required))
                    return e;
                // The slot is filled only once the whole record has been read, so a filled slot
                // holds a complete upgrade.
                by_level[static_cast<size_t>(level)] = std::move(up);
            }
        }
        // Every slot must be filled before its value is moved out, so on success an upgrade's
        // index in the catalogue equals its level.
        for (int level = 0; level < UPGRADE_COUNT; ++level) {
            if (!by_level[static_cast<size_t>(level)])
                return fault(file, "u" + std::to_string(level), "is missing");
            out.catalogue_.upgrades.push_back(std::move(*by_level[static_cast<size_t>(level)]));
        }
        // The document is kept whole beside the records, so upgrades can also be read as a
        // dialogue script.
        out.catalogue_.upgrades_script = doc;
        return std::nullopt;
    }

    static std::optional<ContentError> scripts(const std::filesystem::path& dir, Content& out) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;  // completeness check reports it
        std::vector<std::filesystem::path> files;
        // If the folder cannot be opened, the error_code overload yields an end iterator and no
        // file is listed.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // A directory is listed in no set order; sorting fixes which fault is reported first and
        // the order of script_names().
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            const std::string name = "dialogue/" + path.filename().string();
            eng::Value doc;
            if (auto e = read_json(path, name, doc)) return e;
            if (auto e = check_dialogue_script(doc, name)) return e;
            // script() looks names up without folder or extension: tutorial.json is stored as
            // "tutorial", while faults call it "dialogue/tutorial.json".
            out.scripts_.emplace_back(path.stem().string(), std::move(doc));
        }
        return std::nullopt;
    }
};

// Serves both the dialogue folder and upgrades.json. Fields it does not look at are let through,
// which is how upgrade nodes can carry title, info and required. Whether lines are empty is not
// judged here.
std::optional<ContentError> check_dialogue_script(const eng::Value& script, const std::string& file) {
    if (!script.is_map()) return fault(file, "", "must map arcs to nodes");
    for (const auto& [arc_name, arc] : *script.map()) {
        if (!arc.is_map()) return fault(file, arc_name, "must map node keys to nodes");
        for (const auto& [key, node] : *arc.map()) {
            const std::string entry = arc_name + "/" + key;
            if (!node.is_map()) return fault(file, entry, "must be an object");
            const eng::Value* content = node.map()->find("content");
            if (!content) return fault(file, entry, "lacks its \"content\" lines");
            if (auto e = text_list(*content, file, entry, "content", nullptr)) return e;
            // A node may go without an outcome, but each choice below must have one.
            if (const eng::Value* outcome = node.map()->find("outcome"); outcome && !outcome->is_text())
                return fault(file, entry, "outcome must be a story key");
            for (int slot = 1; slot <= 5; ++slot) {
                const std::string name = "choice" + std::to_string(slot);
                const eng::Value* choice = node.map()->find(name);
                // Slots need not be contiguous: choice1 and choice3 without choice2 is accepted.
                if (!choice) continue;
                const std::string where = entry + "/" + name;
                if (!choice->is_map()) return fault(file, where, "must be an object");
                if (!choice->get("choice").is_text()) return fault(file, where, "needs a \"choice\" caption");
                if (!choice->map()->has("response"))
                    return fault(file, where, "needs its \"response\" lines");
                // A null `out` asks for the shape check alone, since the script is stored whole.
                if (auto e = text_list(choice->get("response"), file, where, "response", nullptr)) return e;
                if (!choice->get("outcome").is_text()) return fault(file, where, "needs an \"outcome\"");
            }
        }
    }
    return std::nullopt;
}

std::optional<ContentError> Content::load(const std::filesystem::path& data_dir, Content& out) {
    // Everything is gathered in a local object and moved to `out` at the very end, so a fault
    // anywhere leaves the caller's content untouched.
    Content loaded;
    eng::Value doc;
    // Each data file and its reader, in the order a fault is looked for.
    using Reader = std::optional<ContentError> (*)(const eng::Value&, Content&);
    // items.json must stay ahead of quests, upgrades and item_offsets, which check their codes
    // against the catalogue it fills. The name serves both as the path under data_dir and as the
    // label in faults.
    static constexpr std::pair<const char*, Reader> FILES[] = {
        {"items.json", &ContentLoader::items},       {"quests.json", &ContentLoader::quests},
        {"upgrades.json", &ContentLoader::upgrades}, {"map.json", &ContentLoader::map},
        {"machine.json", &ContentLoader::machine},   {"item_offsets.json", &ContentLoader::item_offsets},
        {"texts.json", &ContentLoader::texts},       {"boot.json", &ContentLoader::boot},
    };
    for (const auto& [name, read] : FILES) {
        // `doc` is reused; each successful read replaces it, so a reader must copy whatever it
        // wants to keep.
        if (auto e = read_json(data_dir / name, name, doc)) return e;
        if (auto e = read(doc, loaded)) return e;
    }
    if (auto e = ContentLoader::scripts(data_dir / "dialogue", loaded)) return e;
    out = std::move(loaded);
    return std::nullopt;
}

}  // namespace orvane
