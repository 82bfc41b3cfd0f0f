/*
 * Maps a researcher's name to an upgrade field and keeps count of what a request still owes. The
 * count lives in the caller's map: open_request fills it, and settle lowers one entry per
 * submission, then asks all_submitted whether anything is left. Nothing is remembered here between
 * calls.
 */
#include "screens/research/research_team_request.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"

namespace orvane::research {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> RESEARCHERS = {{
    {"researcher1", "energy"},
    {"researcher2", "power"},
    {"researcher3", "outputs"},
}};

// Equal sizes plus every requested code present means the same set of codes. Amounts are not
// compared, because a request part-way through has lower ones; a code paid down to 0 stays in the
// map and still matches.
bool same_codes(const eng::ValueMap& map, const UpgradeRecord& request) {
    if (map.size() != request.required.size()) return false;
    return std::all_of(request.required.begin(), request.required.end(),
                       [&](const auto& line) { return map.has(line.first); });
}

}  // namespace

std::string_view researcher_field(std::string_view researcher) {
    for (const auto& [name, field] : RESEARCHERS)
        if (name == researcher) return field;
    return {};
}

bool open_request(eng::Value& required_items, const UpgradeRecord& request) {
    if (!required_items.is_map()) required_items = eng::Value::new_map();
    eng::ValueMap& map = *required_items.map();
    if (!map.empty()) {
        if (same_codes(map, request)) return false;
        eng::log_warning("research team: the open request in the save does not match " + request.key +
                         "; asking for " + request.key + " afresh");
        map.clear();
    }
    for (const auto& [code, amount] : request.required) map.set(code, eng::Value(amount));
    return true;
}

Settlement settle(eng::Value& required_items, std::string_view code, int64_t held) {
    Settlement out;
    eng::ValueMap* map = required_items.map();
    eng::Value* owed = map ? map->find(code) : nullptr;
    if (!owed) {
        out.taken = 1;
        return out;
    }
    out.correct = true;
    const int64_t outstanding = std::clamp(owed->as_int(0), int64_t(0), MAX_OUTSTANDING);
    // With 5 owed, holding 7 takes 5 and leaves 0, while holding 3 takes 1 and leaves 4.
    out.taken = held >= outstanding ? outstanding : 1;
    *owed = eng::Value(std::clamp(outstanding - out.taken, int64_t(0), MAX_OUTSTANDING));
    out.filled = all_submitted(required_items);
    return out;
}

bool all_submitted(const eng::Value& required_items) {
    const eng::ValueMap* map = required_items.map();
    // Needed because all_of is true for an empty range, which would report a request that was
    // never opened as filled.
    if (!map || map->empty()) return false;
    return std::all_of(map->begin(), map->end(),
                       [](const auto& entry) { return entry.second.as_int(0) <= 0; });
}

}  // namespace orvane::research
