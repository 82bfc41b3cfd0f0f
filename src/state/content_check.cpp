// The check that the game's writing is finished. It is kept apart from loading so the rules can be tested
// on the catalogue's facts while titles, descriptions and lines are still being written.
#include <algorithm>
#include <string>
#include <vector>

#include "state/content.h"

namespace orvane {
namespace {

struct RequiredNodes {
    std::string_view script;
    std::string_view arc;
    std::vector<std::string> keys;
};

std::vector<RequiredNodes> required_nodes() {
    std::vector<RequiredNodes> out = {
        {"wip", "wip", {"wip1"}},
        {"machine_response", "response", {"default"}},
        {"research_response", "response", {"default", "current_end"}},
        {"hallway_tasks", "tasks", {"default"}},
        {"testing_zone", "wip", {"intro"}},
        {"testing_zone", "m3f", {"intro"}},
    };
    RequiredNodes tutorial{"tutorial", "tuto", {}};
    for (int n = 1; n <= 13; ++n) tutorial.keys.push_back("t" + std::to_string(n));
    out.push_back(std::move(tutorial));
    return out;
}

// The node a plain story key names, written either plainly or as its first variant.
const eng::Value* find_node(const eng::Value& arc, std::string_view key) {
    if (const eng::Value* v = arc.map()->find(std::string(key) + "||v1")) return v;
    return arc.map()->find(key);
}

bool has_blank_line(const eng::Value& lines) {
    if (!lines.is_list() || lines.list()->empty()) return true;
    for (const auto& line : *lines.list())
        if (line.as_text().empty()) return true;
    return false;
}

std::optional<ContentError> unfinished(std::string file, std::string entry, std::string what) {
    return ContentError{std::move(file), std::move(entry), "is unfinished: " + std::move(what)};
}

}  // namespace

std::optional<ContentError> check_content_complete(const Content& content) {
    for (const auto& item : content.items()) {
        if (item.code.empty()) continue;  // the placeholder has no prose by design
        if (item.title.empty()) return unfinished("items.json", item.code, "no title");
        if (item.desc.empty()) return unfinished("items.json", item.code, "no description");
    }
    for (const auto& quest : content.quests()) {
        if (quest.key == "01") continue;  // never offered, so never written
        if (quest.title.empty()) return unfinished("quests.json", quest.key, "no title");
        if (quest.desc.empty()) return unfinished("quests.json", quest.key, "no description");
    }
    for (const auto& up : content.upgrades()) {
        bool blank = up.content.empty();
        for (const auto& line : up.content) blank = blank || line.empty();
        if (blank)
            return unfinished("upgrades.json", up.field + "/" + up.key, "request lines missing or empty");
    }
    // The info key of every setting label on the machine's dashboard.
    for (const std::string_view key : {"rough", "coarse", "one", "fine", "very_fine"}) {
        const auto& info = content.setting_info();
        const auto it =
            std::find_if(info.begin(), info.end(), [key](const auto& e) { return e.first == key; });
        if (it == info.end())
            return ContentError{"machine.json", "setting_info/" + std::string(key), "is missing"};
        if (it->second.empty())
            return unfinished("machine.json", "setting_info/" + std::string(key), "no text");
    }
    for (const auto& need : required_nodes()) {
        const std::string file = "dialogue/" + std::string(need.script) + ".json";
        const eng::Value& script = content.script(need.script);
        if (script.is_null()) return ContentError{file, "", "is missing"};
        const eng::Value arc = script.get(need.arc);
        if (!arc.is_map()) return ContentError{file, std::string(need.arc), "is missing"};
        for (const auto& key : need.keys) {
            const std::string entry = std::string(need.arc) + "/" + key;
            const eng::Value* node = find_node(arc, key);
            if (!node) return ContentError{file, entry, "is missing"};
            if (has_blank_line(node->get("content")))
                return unfinished(file, entry, "lines missing or empty");
        }
    }
    return std::nullopt;
}

}  // namespace orvane
