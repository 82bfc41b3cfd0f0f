#pragma once
// What the game's tooltips say: an item's title, tier (word and mark), category and amount held, and
// a button's name with its key. The key names come from one table, default_key_name, so the key
// bindings can later answer from the player's own bindings in one place.
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "engine/ui/tooltip.h"

namespace orvane {

class Texts;

// The key the player presses for an input action, as shown to the player ("I", "Escape"); empty for
// an action without a key.
std::string_view default_key_name(std::string_view action);

// The UI picture of a tier's mark (art/ui/tier_mark_<n>.svg, n from 1 for "rough" to 6 for "ultra"),
// empty for a text that is not a tier.
std::string tier_mark(std::string_view tier);
// The same mark as a picture path for a TextureRect or Sprite ("art/ui/tier_mark_3.svg"), empty for
// a text that is not a tier.
std::string tier_mark_picture(std::string_view tier);
// The tier as the player reads it ("Very Fine"); the key itself for an unknown tier.
std::string tier_word(const Texts& texts, std::string_view tier);
// The category as the player reads it ("Metal").
std::string category_word(const Texts& texts, std::string_view category);

// An item's tooltip from its view record (title, type, category, and amount when `with_amount`).
eng::ui::TooltipContent item_tooltip(const Texts& texts, const eng::Value& record, bool with_amount = true);
// A button's tooltip: the text of `name_key` and, for an action with a key, "Key: M".
eng::ui::TooltipContent button_tooltip(const Texts& texts, std::string_view name_key,
                                       std::string_view action = {});

}  // namespace orvane
