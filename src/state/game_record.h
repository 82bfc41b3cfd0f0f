#pragma once
// The game state record's keys and fresh values, and the key-by-key check of a loaded record.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

// The seventeen keys of the record, in the order the record keeps and the save stores them.
inline constexpr std::array<std::string_view, 17> GAME_RECORD_KEYS = {
    "max_power",       "power",          "energy_regen_rate", "base_energy_increase",
    "output_increase", "research_level", "item_list",         "item_discovered",
    "misc_discovered", "reputation",     "active_quests",     "completed_quests",
    "xprogress",       "upgrade_level",  "required_items",    "improved_rough_to_fine_conversion",
    "tutorial_done"};

// A closed range of whole numbers.
struct RecordRange {
    int64_t min;
    int64_t max;
};

// The research levels, each opening one item category.
inline constexpr RecordRange RESEARCH_LEVEL_RANGE{1, 4};
// The machine's upgrade levels; the last one asks for nothing more.
inline constexpr RecordRange UPGRADE_LEVEL_RANGE{0, 9};
// The largest power maximum: the power gauge works in reals, which hold whole numbers exactly up to 2^53.
inline constexpr int64_t POWER_LIMIT = int64_t{1} << 53;

// A fresh record built from new containers (nothing in it is shared with an earlier one).
eng::Value fresh_game_record();

// The fresh value of one key (a new container for the container keys); null for unknown keys.
eng::Value fresh_record_value(std::string_view key);

// Checks a loaded record in place, key by key, for type and range. A missing key is appended with its
// fresh value; an ill-typed or out-of-range one takes the nearest valid value where it stands (a real or
// a text holding a number is read as that number, a fractional one rounded down to a whole one for the
// integer keys), or its fresh value when no value is near; one warning line each. `power` may be an int
// or a real within 0 to max_power. Inventory entries with a negative amount are dropped, and the amounts
// of item_list and required_items are repaired as the integer keys. Unknown keys, the order of the keys
// and every valid value are kept. Returns the number of repairs. record must be a map.
int check_game_record(eng::Value& record);

}  // namespace orvane
