#pragma once
// The research team's request book-keeping, kept apart from the screen so it can be tested without
// one: which researcher speaks for which upgrade field, opening a request into the record's
// `required_items`, and settling one submitted item against it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "state/content.h"

namespace orvane::research {

// The most the team ever asks for of one item; outstanding amounts are kept within 0..MAX_OUTSTANDING.
inline constexpr int64_t MAX_OUTSTANDING = 999;

// The upgrade field a researcher button stands for ("researcher1" -> "energy", "researcher2" ->
// "power", "researcher3" -> "outputs"); "" for any other name.
std::string_view researcher_field(std::string_view researcher);

// Opens `request` in `required_items` (the record's own map): an empty map is filled with every code
// and amount of the request, in its order. A map already holding exactly the request's codes is the
// same request part-way through and is left alone. A map naming other codes cannot belong to the
// request that is due (a hand-edited or damaged save); it is replaced by the full request and a line
// is logged. True when the map was (re)filled.
bool open_request(eng::Value& required_items, const UpgradeRecord& request);

// What one submission did to the request.
struct Settlement {
    // The code belongs to the open request (also when nothing more of it was owed).
    bool correct = false;
    // Units to take from the inventory: the whole outstanding amount when that many are held, else
    // one. A wrong item costs one unit as well.
    int64_t taken = 0;
    // Every outstanding amount is 0: the request is filled.
    bool filled = false;
};

// Settles one submission of `code` with `held` units in the inventory: for a code of the request the
// outstanding amount is lowered by what is taken and kept within 0..MAX_OUTSTANDING; for any other
// code the request stays as it is. `required_items` is the record's own map.
Settlement settle(eng::Value& required_items, std::string_view code, int64_t held);

// True when the map names at least one code and every outstanding amount is 0.
bool all_submitted(const eng::Value& required_items);

}  // namespace orvane::research
