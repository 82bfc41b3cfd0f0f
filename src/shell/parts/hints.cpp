#include "shell/parts/hints.h"

#include <array>
#include <utility>

#include "rules/item_data.h"
#include "state/texts.h"

namespace orvane {

std::string_view default_key_name(std::string_view action) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> KEYS{{
        {"inventory", "I"},
        {"map", "M"},
        {"history", "H"},
        {"cancel", "Escape"},
        {"accept", "Return"},
        {"setting_1", "1"},
        {"setting_2", "2"},
        {"setting_3", "3"},
        {"setting_4", "4"},
        {"setting_5", "5"},
    }};
    for (const auto& [name, key] : KEYS)
        if (name == action) return key;
    return {};
}

std::string tier_mark(std::string_view tier) {
    const int index = ItemData::tier_index(tier);
    return index < 0 ? std::string() : "tier_mark_" + std::to_string(index + 1);
}

std::string tier_mark_picture(std::string_view tier) {
    const std::string mark = tier_mark(tier);
    return mark.empty() ? mark : "art/ui/" + mark + ".svg";
}

std::string tier_word(const Texts& texts, std::string_view tier) {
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
    if (with_amount && record.get("amount").is_number())
        line("tooltip.held", std::to_string(record.get("amount").as_int()));
    out.text = std::move(body);
    return out;
}

eng::ui::TooltipContent button_tooltip(const Texts& texts, std::string_view name_key,
                                       std::string_view action) {
    eng::ui::TooltipContent out;
    out.title = texts.get(name_key);
    if (const std::string_view key = default_key_name(action); !key.empty())
        out.text = texts.get("tooltip.key") + " " + std::string(key);
    return out;
}

}  // namespace orvane
