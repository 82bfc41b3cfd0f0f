/*
 * Changes and queries a map of inventory entries that the caller owns, keeping nothing between
 * calls. Questions about an item's nature resolve entries through the catalogue, by one shared
 * helper that logs and skips what it cannot name. The starter path turns a research level into the
 * categories the ledger lacks, and a category into one random rough item that is added to the map.
 */
#include "rules/inventory_ledger.h"

#include <cstdint>

#include "engine/core/log.h"
#include "rules/item_data.h"
#include "rules/saturating.h"

namespace orvane {
namespace {

// The catalogue record an entry names: its `item_code`, or its key when that field is missing.
const ItemRecord* entry_item(const ItemData& item_data, const std::string& key, const eng::Value& entry) {
    // A code that is present but not text also falls back to the key.
    const eng::Value code = entry.get("item_code");
    const ItemRecord* item = item_data.find(code.is_text() ? code.as_text() : key);
    // The empty code finds the placeholder record, so a successful lookup alone does not prove a
    // real item.
    if (!item || item->code.empty()) {
        eng::log_warning("inventory: entry \"" + key + "\" names no catalogue item; skipped");
        return nullptr;
    }
    return item;
}

}  // namespace

void add_item(eng::ValueMap& item_list, std::string_view key, int64_t amount) {
    if (eng::Value* entry = item_list.find(key)) {
        // A hand-edited entry that is not a record counts as holding none.
        const int64_t held = entry->is_map() ? entry->get("amount").as_int(0) : 0;
        const int64_t now = saturating_add(held, amount);
        // Holding 2 and adding -5 comes to -3, so the entry goes; neither zero nor a negative
        // amount is stored here.
        if (now <= 0) {
            item_list.erase(key);
        } else if (entry->is_map()) {
            (*entry)["amount"] = now;
        } else {
            *entry = eng::Value::map_of({{"item_code", std::string(key)}, {"amount", now}});
        }
        return;
    }
    if (amount > 0)
        item_list.set(key, eng::Value::map_of({{"item_code", std::string(key)}, {"amount", amount}}));
}

int64_t get_amounts(const eng::ValueMap& item_list) {
    int64_t total = 0;
    // The catalogue is not consulted, so an entry that names no known item still counts, unlike in
    // item_list_has.
    for (const auto& [key, entry] : item_list) total = saturating_add(total, entry.get("amount").as_int(0));
    return total;
}

bool item_list_has(const eng::ValueMap& item_list, const ItemData& item_data, std::string_view category) {
    for (const auto& [key, entry] : item_list) {
        const ItemRecord* item = entry_item(item_data, key, entry);
        if (item && item->category == category) return true;
    }
    return false;
}

std::vector<std::string> append_items(const ItemData& item_data, std::string_view category) {
    return item_data.codes_of(category, ItemData::ROUGH);
}

std::optional<eng::Value> get_item_info(const eng::ValueMap& item_list, const ItemData& item_data,
                                        std::string_view key) {
    const eng::Value* entry = item_list.find(key);
    if (!entry) {
        eng::log_warning("inventory: no entry \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    const ItemRecord* item = entry_item(item_data, std::string(key), *entry);
    if (!item) return std::nullopt;
    // An entry keyed "a" with item_code "m3f" shows the fields of m3f, while item_id stays "a",
    // the key that finds it again.
    eng::Value view = item_data.record_value(item->code);
    view["item_code"] = item->code;
    view["amount"] = entry->get("amount").as_int(0);
    view["item_id"] = std::string(key);
    return view;
}

std::vector<std::string> categories_kept_stocked(int64_t research_level) {
    std::vector<std::string> out;
    // The check also bounds the index below: level 2 yields metal and organic.
    if (research_level < 1 || research_level > static_cast<int64_t>(ItemData::categories.size())) return out;
    for (int64_t i = 0; i < research_level; ++i)
        out.emplace_back(ItemData::categories[static_cast<size_t>(i)]);
    return out;
}

std::vector<std::string> missing_categories(const eng::ValueMap& item_list, const ItemData& item_data,
                                            int64_t research_level) {
    std::vector<std::string> out;
    // Each name is tested before it is moved out of the temporary list. Level 3 with only an
    // organic item held leaves metal and rodent.
    for (auto& category : categories_kept_stocked(research_level))
        if (!item_list_has(item_list, item_data, category)) out.push_back(std::move(category));
    return out;
}

// Both early returns come before the draw, so a category already held or without rough items does
// not advance random.
std::optional<std::string> grant_starter_item(eng::ValueMap& item_list, const ItemData& item_data,
                                              std::string_view category, eng::Random& random) {
    if (item_list_has(item_list, item_data, category)) return std::nullopt;
    const auto candidates = append_items(item_data, category);
    if (candidates.empty()) return std::nullopt;
    std::string pick = random.pick(candidates);
    add_item(item_list, pick, 1);
    return pick;
}

}  // namespace orvane
