/*
 * Defines the kind, allowed range and starting value of the game state's keys, and builds a new
 * record from them. Keys are matched by their text, with general rules for those not named. A key
 * added to the list alone therefore counts as an integer from 0 up that starts at 0.
 */
#include "rules/record.h"

#include <limits>

namespace orvane {

RecordKind record_kind(std::string_view key) {
    if (key == "power") return RecordKind::number;
    if (key == "item_list" || key == "active_quests" || key == "required_items") return RecordKind::map;
    if (key == "item_discovered" || key == "misc_discovered" || key == "completed_quests" ||
        key == "xprogress")
        return RecordKind::list;
    if (key == "improved_rough_to_fine_conversion" || key == "tutorial_done") return RecordKind::boolean;
    return RecordKind::integer;
}

RecordRange record_range(std::string_view key) {
    if (key == "max_power") return {1, POWER_LIMIT};
    if (key == "research_level") return RESEARCH_LEVEL_RANGE;
    if (key == "upgrade_level") return UPGRADE_LEVEL_RANGE;
    return {0, std::numeric_limits<int64_t>::max()};
}

eng::Value fresh_record_value(std::string_view key) {
    if (key == "max_power") return eng::Value(1000);
    if (key == "power") return eng::Value(450);
    if (key == "research_level") return eng::Value(1);
    if (key == "reputation") return eng::Value(100);
    // The starting item is also listed under item_discovered below, so the two must change
    // together.
    if (key == "item_list") {
        return eng::Value::map_of({{"m3f", eng::Value::map_of({{"item_code", "m3f"}, {"amount", 1}})}});
    }
    if (key == "item_discovered") return eng::Value::list_of({"m3f"});
    // record_kind answers integer for unknown keys as well, so the list is searched first;
    // otherwise an unknown key would give 0 instead of null.
    for (std::string_view k : GAME_RECORD_KEYS) {
        if (k != key) continue;
        switch (record_kind(key)) {
            case RecordKind::integer:
            case RecordKind::number:
                return eng::Value(0);
            case RecordKind::boolean:
                return eng::Value(false);
            case RecordKind::map:
                return eng::Value::new_map();
            case RecordKind::list:
                return eng::Value::new_list();
        }
    }
    return eng::Value();
}

eng::Value fresh_game_record() {
    eng::ValueMap m;
    // Walking the list gives the record its key order.
    for (std::string_view key : GAME_RECORD_KEYS) m.set(key, fresh_record_value(key));
    return eng::Value(std::move(m));
}

}  // namespace orvane
