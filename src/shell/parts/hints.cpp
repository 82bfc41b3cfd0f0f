/*
 * Turns key bindings and item records into the words and picture names that tooltips show. Key
 * names go through one table in key_word, which the other key functions build on. Tier and
 * category texts are checked against ItemData first, and only known ones become mark names or
 * Texts keys. item_tooltip and button_tooltip assemble these pieces into finished content, while
 * set_button_tooltip puts that work off until the tooltip is shown.
 */
#include "shell/parts/hints.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/app/input_map.h"
#include "engine/app/input_service.h"

#include "rules/item_data.h"
#include "state/texts.h"

namespace orvane {

std::string key_word(std::string_view key_name) {
    // SDL's names read well for most keys; the arrows alone say only a direction.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> WORDS{{
        {"Up", "Up Arrow"},
        {"Down", "Down Arrow"},
        {"Left", "Left Arrow"},
        {"Right", "Right Arrow"},
    }};
    // Whole names are compared, so a combination like "Shift+Up" matches nothing here and is
    // returned unchanged.
    for (const auto& [name, word] : WORDS)
        if (name == key_name) return std::string(word);
    return std::string(key_name);
}

std::string first_key_word(const eng::InputMap& input, std::string_view action) {
    const auto keys = input.keys_of(std::string(action));
    return keys.empty() ? std::string() : key_word(keys.front());
}

std::string keys_word(const eng::InputMap& input, std::string_view action) {
    std::string out;
    for (const std::string& key : input.keys_of(std::string(action))) {
        if (!out.empty()) out += " / ";
        out += key_word(key);
    }
    return out;
}

std::string setting_keys_word(const eng::InputMap& input) {
    std::vector<std::string> keys;
    for (int i = 1; i <= 5; ++i) keys.push_back(first_key_word(input, "setting_" + std::to_string(i)));
    bool run = true;
    // A run needs one-character keys, the key at i lying i character codes after the first: 1, 2,
    // 3, 4, 5 gives "1 - 5", but 6, 7, 8, 9, 0 fails at the last and is listed. The size test
    // comes first, so an empty first key ends the run before its first character is read.
    for (size_t i = 0; i < keys.size(); ++i)
        run = run && keys[i].size() == 1 && keys[i][0] == keys[0][0] + char(i);
    if (run) return keys.front() + " - " + keys.back();
    std::string out;
    // The "-" for a missing first key also makes out non-empty, so the comma before the second key
    // still appears.
    for (const std::string& key : keys) out += (out.empty() ? "" : ", ") + (key.empty() ? "-" : key);
    return out;
}

std::string tier_mark(std::string_view tier) {
    const int index = ItemData::tier_index(tier);
    // Tier indexes count from 0 and mark names from 1, so index 2 gives "tier_mark_3".
    return index < 0 ? std::string() : "tier_mark_" + std::to_string(index + 1);
}

std::string tier_mark_picture(std::string_view tier) {
    const std::string mark = tier_mark(tier);
    return mark.empty() ? mark : "art/ui/" + mark + ".svg";
}

std::string tier_word(const Texts& texts, std::string_view tier) {
    // Only a known tier is looked up in the texts; "rough" reads the key "tier.rough".
    if (ItemData::tier_index(tier) < 0) return std::string(tier);
    return texts.get("tier." + std::string(tier));
}

std::string category_word(const Texts& texts, std::string_view category) {
    if (ItemData::category_index(category) < 0) return std::string(category);
    return texts.get("category." + std::string(category));
}

eng::ui::TooltipContent item_tooltip(const Texts& texts, const eng::Value& record, bool with_amount) {
    eng::ui::TooltipContent out;
    out.title = record.get("title").as_text();
    const std::string tier = record.get("type").as_text();
    std::string body;
    // Puts the line break before every line but the first, so a record without a tier starts
    // straight with its category.
    const auto line = [&](std::string_view key, const std::string& value) {
        if (!body.empty()) body += '\n';
        body += texts.get(key) + " " + value;
    };
    if (!tier.empty()) {
        out.mark = tier_mark(tier);
        line("tooltip.tier", tier_word(texts, tier));
    }
    if (const std::string category = record.get("category").as_text(); !category.empty())
        line("tooltip.category", category_word(texts, category));
    // The test is for a number, not for a positive one, so an amount of 0 is still listed.
    if (with_amount && record.get("amount").is_number())
        line("tooltip.held", std::to_string(record.get("amount").as_int()));
    out.text = std::move(body);
    return out;
}

eng::ui::TooltipContent button_tooltip(const Texts& texts, std::string_view name_key,
                                       const eng::InputMap* input, std::string_view action) {
    eng::ui::TooltipContent out;
    out.title = texts.get(name_key);
    if (input && !action.empty())
        if (const std::string key = first_key_word(*input, action); !key.empty())
            out.text = texts.get("tooltip.key") + " " + key;
    return out;
}

void set_button_tooltip(eng::Control& button, const Texts& texts, std::string name_key, std::string action) {
    // The tooltip is the button's child, so the button outlives every call of the builder.
    eng::ui::Tooltip::set(button,
                          [&button, &texts, name_key = std::move(name_key), action = std::move(action)] {
                              eng::InputService* input = eng::InputService::of(button);
                              return button_tooltip(texts, name_key, input ? &input->map() : nullptr, action);
                          });
}

}  // namespace orvane
