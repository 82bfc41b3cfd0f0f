#pragma once
// The inventory ledger's rules, as functions over the record's own `item_list` map (item id -> entry
// {item_code, amount}), so every change is a change of the game state at once. Entries keep insertion
// order, which is the order of the inventory grid. Keys that are not catalogue codes (a hand-edited save)
// are skipped by the readers with a log line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/value.h"

namespace orvane {

class ItemData;

// Adds amount (negative takes away) to the entry key. An entry that falls to 0 or below is removed; an
// absent key is appended at the end only for a positive amount.
void add_item(eng::ValueMap& item_list, std::string_view key, int64_t amount = 1);
// The sum of every entry's amount; 0 for an empty ledger.
int64_t get_amounts(const eng::ValueMap& item_list);
// True when some entry's item is of that category, whatever its amount (0 included).
bool item_list_has(const eng::ValueMap& item_list, const ItemData& item_data, std::string_view category);
// The rough codes of a category in catalogue order: the starter grant's candidates.
std::vector<std::string> append_items(const ItemData& item_data, std::string_view category);
// A new record for the entry key: the catalogue fields, then item_code, amount and item_id. Nothing when
// the key is absent or its item is not in the catalogue.
std::optional<eng::Value> get_item_info(const eng::ValueMap& item_list, const ItemData& item_data,
                                        std::string_view key);

// The categories a research level keeps stocked, in the order they are tested; none outside 1 to 4.
std::vector<std::string> categories_kept_stocked(int64_t research_level);
// The kept categories of that level of which the ledger holds nothing, in test order.
std::vector<std::string> missing_categories(const eng::ValueMap& item_list, const ItemData& item_data,
                                            int64_t research_level);
// One step of the starter grant: when the ledger holds nothing of category, adds one uniformly chosen
// rough item of it and returns its code; otherwise returns nothing. The code is not marked discovered.
std::optional<std::string> grant_starter_item(eng::ValueMap& item_list, const ItemData& item_data,
                                              std::string_view category, eng::Random& random);

}  // namespace orvane
