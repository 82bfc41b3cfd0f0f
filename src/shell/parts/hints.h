#pragma once
// What the game's tooltips say: an item's title, tier (word and mark), category and amount held, and
// a button's name with its key. Keys are named from the player's own bindings, in the words of one
// table (key_word) that the controls section of the settings shows too.
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "engine/ui/tooltip.h"

namespace eng {
class Control;
class InputMap;
}  // namespace eng

namespace orvane {

class Texts;

// A key name as the player reads it ("Up Arrow" for "Up", "Shift+Tab" as it is).
std::string key_word(std::string_view key_name);
// The first key bound to an input action, in the player's words ("M"); empty for an action without
// a key. The tooltips name this one.
std::string first_key_word(const eng::InputMap& input, std::string_view action);
// Every key bound to an input action, in the player's words, joined ("Return / Keypad Enter");
// empty for an action without a key.
std::string keys_word(const eng::InputMap& input, std::string_view action);
// The keys of the dial's five settings as one line: "1 - 5" for a run of keys in order, else each
// setting's first key ("Q, W, E, R, T"), a missing one as "-".
std::string setting_keys_word(const eng::InputMap& input);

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
// A button's tooltip: the text of `name_key` and, for an action with a key, "Key: M" from the
// bindings given.
eng::ui::TooltipContent button_tooltip(const Texts& texts, std::string_view name_key,
                                       const eng::InputMap* input = nullptr, std::string_view action = {});
// Gives a button that tooltip, read afresh from the bindings of the button's tree each time it shows,
// so a key changed in the settings is named at once.
void set_button_tooltip(eng::Control& button, const Texts& texts, std::string name_key,
                        std::string action = {});

}  // namespace orvane
