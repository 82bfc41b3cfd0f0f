/*
 * Indexes the item catalogue once, at construction, then answers lookups by code or by category
 * and tier. Tier and category names become positions in two fixed arrays, and the tier position
 * also selects the run time and power cost, so the order of those tables must agree. Unknown names
 * become -1, which the lookups turn into an empty list or zero.
 */
#include "rules/item_data.h"

namespace orvane {

ItemData::ItemData(std::vector<ItemRecord> arr) : arr_(std::move(arr)) {
    for (size_t i = 0; i < arr_.size(); ++i) {
        ItemRecord& item = arr_[i];
        // Indices are derived here too, so a hand-built catalogue in a test behaves like a loaded one.
        item.category_index = category_index(item.category);
        item.tier_index = tier_index(item.type);
        // Positions are stored, not pointers, so they stay right if the object is copied. For a
        // duplicate code the first record wins.
        index_.emplace(item.code, i);
        // An item without a known category or tier can still be found by code but appears in no
        // list, so codes_of never offers it.
        if (item.category_index >= 0 && item.tier_index >= 0)
            by_category_tier_[item.category_index][item.tier_index].push_back(item.code);
    }
}

const ItemRecord* ItemData::find(std::string_view code) const {
    auto it = index_.find(code);
    return it == index_.end() ? nullptr : &arr_[it->second];
}

eng::Value ItemData::record_value(std::string_view code) const {
    const ItemRecord* item = find(code);
    if (!item) return eng::Value();
    eng::ValueMap m;
    m.set("title", item->title);
    m.set("desc", item->desc);
    m.set("category", item->category);
    // An empty category2 is left out, whereas an empty type is kept as a null.
    if (!item->category2.empty()) m.set("category2", item->category2);
    m.set("type", item->type.empty() ? eng::Value() : eng::Value(item->type));
    m.set("img", item->img);
    m.set("icon", item->icon);
    return eng::Value(std::move(m));
}

const std::vector<std::string>& ItemData::codes_of(std::string_view category, std::string_view tier) const {
    static const std::vector<std::string> none;
    const int c = category_index(category);
    const int t = tier_index(tier);
    if (c < 0 || t < 0) return none;
    return by_category_tier_[c][t];
}

double ItemData::refine_timers(std::string_view setting) const {
    const int t = tier_index(setting);
    return t < 0 ? 0.0 : REFINE_TIMERS[static_cast<size_t>(t)];
}

int64_t ItemData::refine_power(std::string_view setting) const {
    const int t = tier_index(setting);
    return t < 0 ? 0 : refine_power_[static_cast<size_t>(t)];
}

void ItemData::sync_refine_power(int64_t upgrade_level) {
    // Index 3 is "fine". Both outcomes are written, so going from level 3 back to 2 restores 200
    // from 150.
    refine_power_[3] = upgrade_level >= FINE_COST_UPGRADE_LEVEL ? FINE_COST_UPGRADED : FINE_COST_DEFAULT;
}

int ItemData::tier_index(std::string_view tier) {
    for (size_t i = 0; i < settings.size(); ++i)
        if (settings[i] == tier) return static_cast<int>(i);
    return -1;
}

int ItemData::category_index(std::string_view category) {
    for (size_t i = 0; i < categories.size(); ++i)
        if (categories[i] == category) return static_cast<int>(i);
    return -1;
}

}  // namespace orvane
