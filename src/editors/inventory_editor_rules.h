#pragma once
// The developer inventory editor's rules, kept apart from its screen: the order of its grid, the
// finder's word matching, and add and throw over the editor's working copies of the ledger and the
// discovered list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

// Natural order ignoring case: runs of digits compare by their value ("Item 2" before "Item 10"),
// everything else by its lower-case character. True when a stands before b.
bool natural_less(std::string_view a, std::string_view b);

// The finder's normal form of a text: words split at spaces, underscores, a lower-case letter
// followed by a capital, and between letters and digits; empty words dropped; each word lower case
// with a capital first letter; joined by single spaces ("dustyCog_12" -> "Dusty Cog 12").
std::string normalize_words(std::string_view text);

// Whether the finder's text shows a tile of that name and description: an empty text shows every
// tile, otherwise the normal form of the text must occur in the normal form of either, so a search
// matches only from word starts ("shards" finds "Fractured Shards", "actured" does not).
bool finder_matches(std::string_view query, std::string_view title, std::string_view desc);

// Adds one of code to the working ledger (a new entry {item_code, amount: 1} when absent) and appends
// code to the working discovered list when it is not there. The new amount.
int64_t editor_add(eng::ValueMap& ledger, eng::ValueList& discovered, std::string_view code);

// Takes one of code from the working ledger when its amount is above 0. At 0 or below the entry stays
// in the ledger, and code leaves the working discovered list when it was not in discovered_at_open
// (only this editor made it discovered). Nothing when the ledger has no entry for code; else the
// amount after the throw.
std::optional<int64_t> editor_throw(eng::ValueMap& ledger, eng::ValueList& discovered,
                                    const eng::ValueList& discovered_at_open, std::string_view code);

// The amount of code's entry in the ledger, or nothing when it has none.
std::optional<int64_t> ledger_amount(const eng::ValueMap& ledger, std::string_view code);

// The tile's count text: "(x" + amount + ")".
std::string count_text(int64_t amount);

}  // namespace orvane
