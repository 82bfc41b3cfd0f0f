/*
 * Pins the record a new Globals starts with by comparing it whole with a hand-written one, so a
 * change to a start value, a key or the key order has to be made here too.
 */
#include "core/globals.h"

#include <gtest/gtest.h>

#include "core/game_record.h"

using eng::Value;
using orvane::Globals;

namespace {

// Spelled out key by key instead of taken from the program's own fresh record, so the comparison
// has an independent side. The starter m3f appears twice, in item_list with amount 1 and in
// item_discovered.
Value fresh_reference() {
    return Value::map_of({{"max_power", 1000},
                          {"power", 450},
                          {"energy_regen_rate", 0},
                          {"base_energy_increase", 0},
                          {"output_increase", 0},
                          {"research_level", 1},
                          {"item_list", Value::map_of({{"m3f", Value::map_of({{"item_code", "m3f"}, {"amount", 1}})}})},
                          {"item_discovered", Value::list_of({"m3f"})},
                          {"misc_discovered", Value::new_list()},
                          {"reputation", 100},
                          {"active_quests", Value::new_map()},
                          {"completed_quests", Value::new_list()},
                          {"xprogress", Value::new_list()},
                          {"upgrade_level", 0},
                          {"required_items", Value::new_map()},
                          {"improved_rough_to_fine_conversion", false},
                          {"tutorial_done", false}});
}

}  // namespace

TEST(Globals, FreshRecordHoldsTheSeventeenKeysInOrder) {
    Globals g(ORVANE_SOURCE_ASSETS);
    // Value equality compares key order and int/real, so this pins every key, type and value.
    EXPECT_EQ(g.game_data, fresh_reference());
    EXPECT_EQ(g.game_data.map()->size(), 17u);
}
