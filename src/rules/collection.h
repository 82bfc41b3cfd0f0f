#pragma once
// How much of the catalogue a discovered list holds: found and total items per category, per tier and
// overall. Totals come from the catalogue itself, so new items count the day they are added.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/value.h"

namespace orvane {

class ItemData;

// Found and total for one group of items.
struct Tally {
    int found = 0;
    int total = 0;
    // The share found in whole percent, rounded down but never below 1 once one is found: 100 means
    // every one, 0 means none.
    int percent() const {
        if (total <= 0 || found <= 0) return 0;
        return std::max(1, int(int64_t(found) * 100 / total));
    }
    bool operator==(const Tally&) const = default;
};

struct CollectionProgress {
    std::array<Tally, 4> categories;  // in ItemData::categories order
    std::array<Tally, 6> tiers;       // in ItemData::settings order
    Tally overall;
};

// Counts a discovered list (the record's item_discovered: codes) against the catalogue. Codes the
// catalogue does not know, the placeholder and repeats count for nothing.
CollectionProgress collection_progress(const ItemData& items, const eng::Value& discovered);

}  // namespace orvane
