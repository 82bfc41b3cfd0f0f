/*
 * Walks the catalogue rather than the discovered list, adding each grouped record to its category,
 * its tier and the overall tally, so a code found twice still counts once.
 */
#include "rules/collection.h"

#include <unordered_set>

#include "rules/item_data.h"

namespace orvane {

CollectionProgress collection_progress(const ItemData& items, const eng::Value& discovered) {
    std::unordered_set<std::string> known;
    // Anything but a list leaves the set empty: the totals are still counted and found stays 0.
    if (discovered.is_list())
        for (const eng::Value& v : *discovered.list())
            if (v.is_text()) known.insert(v.as_text());

    CollectionProgress out;
    for (const ItemRecord& rec : items.arr()) {
        // The placeholder and any record without a tier or category belong to no group.
        if (rec.tier_index < 0 || rec.tier_index >= int(out.tiers.size()) || rec.category_index < 0 ||
            rec.category_index >= int(out.categories.size()))
            continue;
        const int found = known.contains(rec.code) ? 1 : 0;
        for (Tally* t : {&out.categories[size_t(rec.category_index)], &out.tiers[size_t(rec.tier_index)],
                         &out.overall}) {
            ++t->total;
            t->found += found;
        }
    }
    return out;
}

}  // namespace orvane
