#pragma once
// The game state record's keys and fresh values, and the key-by-key check of a loaded record.
#include <array>
#include <string_view>

#include "engine/value.h"

namespace orvane {

// The seventeen keys of the record, in the order the record keeps and the save stores them.
inline constexpr std::array<std::string_view, 17> GAME_RECORD_KEYS = {
    "max_power",       "power",          "energy_regen_rate", "base_energy_increase",
    "output_increase", "research_level", "item_list",         "item_discovered",
    "misc_discovered", "reputation",     "active_quests",     "completed_quests",
    "xprogress",       "upgrade_level",  "required_items",    "improved_rough_to_fine_conversion",
    "tutorial_done"};

// A fresh record built from new containers (nothing in it is shared with an earlier one).
eng::Value fresh_game_record();

// The fresh value of one key (a new container for the container keys); null for unknown keys.
eng::Value fresh_record_value(std::string_view key);

// Checks a loaded record in place, key by key: a missing key is appended with its fresh value, an
// ill-typed one takes its fresh value where it stands, each with one warning line. Unknown keys
// and the order of the keys are kept. `power` may be an int or a real; an integer key holding a
// whole real is turned into that int. Returns the number of keys repaired. record must be a map.
int check_game_record(eng::Value& record);

}  // namespace orvane
