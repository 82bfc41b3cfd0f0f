#pragma once
// The game state record as the rules know it: its seventeen keys, the kind and range of each, the
// fresh values of a new game, and a typed view that reads and writes a record in place. The record
// itself (a map) is kept by the game state; the check of a loaded record is state/game_record.*.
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

// What a key holds: `power` is a number (an int or a real); every other scalar key is an integer or a
// boolean.
enum class RecordKind { integer, number, boolean, map, list };

// The kind of a key (integer for a key that is not in the record).
RecordKind record_kind(std::string_view key);

// The range of an integer key; amounts and the other counters run from 0 up.
RecordRange record_range(std::string_view key);

// A fresh record built from new containers (nothing in it is shared with an earlier one).
eng::Value fresh_game_record();

// The fresh value of one key (a new container for the container keys); null for unknown keys.
eng::Value fresh_record_value(std::string_view key);

}  // namespace orvane
