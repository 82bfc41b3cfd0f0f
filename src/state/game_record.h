#pragma once
// The key-by-key check of a loaded game state record; its keys, ranges and fresh values are the rules'
// (rules/record.h).
#include "engine/data/value.h"
#include "rules/record.h"

namespace orvane {

// Checks a loaded record in place, key by key, for type and range. A missing key is appended with its
// fresh value; an ill-typed or out-of-range one takes the nearest valid value where it stands (a real or
// a text holding a number is read as that number, a fractional one rounded down to a whole one for the
// integer keys), or its fresh value when no value is near; one warning line each. `power` may be an int
// or a real within 0 to max_power. Inventory entries with a negative amount are dropped, and the amounts
// of item_list and required_items are repaired as the integer keys. Unknown keys, the order of the keys
// and every valid value are kept. Returns the number of repairs. record must be a map.
int check_game_record(eng::Value& record);

}  // namespace orvane
