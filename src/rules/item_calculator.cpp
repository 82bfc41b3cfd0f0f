/*
 * Works out what one machine run yields. The setting and the intake's tier give an output tier,
 * the intake's category narrows that to candidate codes, and a random draw picks among those not
 * recently recorded. Breaking a finer item down to coarse can give several lines that share one
 * amount budget. The first line's code then enters a bounded memory, so each outcome influences
 * later ones. The catalogue, record and random source are held by reference and must outlive the
 * calculator.
 */
#include "rules/item_calculator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "rules/item_data.h"
#include "rules/record_view.h"
#include "rules/saturating.h"

namespace orvane {
namespace {

// These ranks are compared with results of ItemData::tier_index, so they must keep the order of
// ItemData::settings.
constexpr int ROUGH = 0, COARSE = 1, ONE = 2, FINE = 3, VERYFINE = 4, ULTRA = 5;

bool contains(const std::vector<std::string>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

ItemCalculator::ItemCalculator(const ItemData& item_data, const eng::Value& record, eng::Random& random)
    : item_data_(item_data), record_(record), random_(random) {
    // Sizes are counted once; every memory capacity is derived from them.
    for (size_t c = 0; c < items_type_size_dict.size(); ++c)
        for (size_t t = 0; t < items_type_size_dict[c].size(); ++t)
            items_type_size_dict[c][t] =
                static_cast<int>(item_data.codes_of(ItemData::categories[c], ItemData::settings[t]).size());
}

int ItemCalculator::output_tier(int intake_tier, int setting) const {
    switch (setting) {
        case ROUGH:
            return ROUGH;
        case COARSE:
            return COARSE;
        case ONE:
            return intake_tier;
        // A rough item reaches only 1:1 here until the record's switch is on; finer intakes, even
        // ultra, land on fine.
        case FINE:
            if (intake_tier == ROUGH)
                return RecordReader(record_).improved_rough_to_fine_conversion() ? FINE : ONE;
            return FINE;
        // Rough climbs no further than fine, and only a veryfine intake reaches ultra; the rest
        // become veryfine.
        case VERYFINE:
            if (intake_tier == ROUGH) return FINE;
            if (intake_tier == VERYFINE) return ULTRA;
            return VERYFINE;
        default:
            return -1;
    }
}

// Rough and coarse intakes get 1 before any rank is used; otherwise rough at "rough" would yield
// its rank, 0.
int64_t ItemCalculator::amount_budget(int intake_tier, int output_tier) {
    // Breaking a 1:1 or higher item down yields more of the lower tier: its rank for rough, one less
    // for coarse (1:1 gives 2 and 1, ultra 5 and 4).
    if (intake_tier < ONE) return 1;
    if (output_tier == ROUGH) return intake_tier;
    if (output_tier == COARSE) return intake_tier - 1;
    return 1;
}

// A tier of 8 codes remembers 5. With the intake also left out, 7 candidates remain and at least 2
// of them are free. A tier of 3 or fewer codes remembers nothing.
int ItemCalculator::memory_capacity(int category, int tier) const {
    if (category < 0 || category >= 4 || tier < 0 || tier >= 6) return 0;
    return std::max(
        0, items_type_size_dict[static_cast<size_t>(category)][static_cast<size_t>(tier)] - MEMORY_MARGIN);
}

const std::vector<std::string>& ItemCalculator::last_items(std::string_view category,
                                                           std::string_view tier) const {
    static const std::vector<std::string> none;
    const int c = ItemData::category_index(category);
    const int t = ItemData::tier_index(tier);
    if (c < 0 || t < 0) return none;
    return last_items_arr_dict_[c][t];
}

// Returns only the extra amount; callers add it to their own base.
int64_t ItemCalculator::update_output_number(std::string_view code) const {
    const ItemRecord* item = item_data_.find(code);
    if (!item || (item->tier_index != ROUGH && item->tier_index != COARSE)) return 0;
    return RecordReader(record_).output_increase();
}

void ItemCalculator::append_last_item(std::string_view code) {
    const ItemRecord* item = item_data_.find(code);
    if (!item) return;
    // Indices of -1 give capacity 0, so the return below also protects the array access.
    const int capacity = memory_capacity(item->category_index, item->tier_index);
    if (capacity <= 0) return;  // the placeholder, or a tier the category lacks
    auto& memory = last_items_arr_dict_[item->category_index][item->tier_index];
    // A repeated code keeps its place and is not renewed. With capacity 2, adding c to a, b leaves
    // b, c.
    if (contains(memory, code)) return;
    if (static_cast<int>(memory.size()) >= capacity) memory.erase(memory.begin());
    memory.emplace_back(code);
}

std::string ItemCalculator::get_item_category(std::string_view code) const {
    const ItemRecord* item = item_data_.find(code);
    return item ? item->category : std::string();
}

std::string ItemCalculator::get_item_type(std::string_view code) const {
    const ItemRecord* item = item_data_.find(code);
    return item ? item->type : std::string();
}

std::string ItemCalculator::fresh_draw(const std::vector<std::string>& candidates, int category, int tier) {
    const auto& memory = last_items_arr_dict_[category][tier];
    // With the tables checked at start at least two candidates are always free; this guard only keeps a
    // broken table from looping forever.
    const bool any_free = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const std::string& c) { return !contains(memory, c); });
    if (!any_free) {
        eng::log_error("item_calculator: every candidate is in the recent-output memory");
        return candidates[random_.pick_index(candidates.size())];
    }
    // Remembered picks are thrown away and redrawn, which leaves the free candidates with equal
    // odds but makes the number of random draws vary. The loop can end only because a free
    // candidate was found above.
    while (true) {
        const std::string& pick = candidates[random_.pick_index(candidates.size())];
        if (!contains(memory, pick)) return pick;
    }
}

// With an output increase of 2, a rough intake comes back as 3; an unknown code or a finer tier
// comes back as 1.
OutputLine ItemCalculator::fallback(std::string_view intake_code) const {
    return OutputLine{std::string(intake_code), saturating_add(1, update_output_number(intake_code))};
}

std::vector<OutputLine> ItemCalculator::get_item(std::string_view intake_code, std::string_view setting) {
    std::vector<OutputLine> outcome;
    const ItemRecord* intake = item_data_.find(intake_code);
    const int chosen = ItemData::tier_index(setting);
    if (intake && (chosen < 0 || chosen == ULTRA)) {
        eng::log_warning("item_calculator: \"" + std::string(setting) + "\" is not a machine setting");
    }
    // An unknown intake, the placeholder and an unusable setting all become -1. That keeps
    // without_intake, which dereferences intake, from being called with null.
    const int out_tier = (intake && intake->tier_index >= 0 && chosen >= 0 && chosen < ULTRA)
                             ? output_tier(intake->tier_index, chosen)
                             : -1;

    // Candidates are the category's codes of a tier in catalogue order, the intake itself left out.
    auto without_intake = [&](int tier) {
        std::vector<std::string> list;
        for (const auto& code :
             item_data_.codes_of(intake->category, ItemData::settings[static_cast<size_t>(tier)]))
            if (code != intake_code) list.push_back(code);
        return list;
    };

    std::vector<std::string> main_list;
    if (out_tier >= 0) main_list = without_intake(out_tier);
    if (main_list.empty()) {
        // Not a catalogue item, or a tier the category lacks (veryfine organic at "veryfine"): it comes back.
        outcome.push_back(fallback(intake_code));
    } else {
        // A non-empty list proves the category is known, so this index is valid.
        const int c = intake->category_index;
        int64_t budget = amount_budget(intake->tier_index, out_tier);
        // A fine item at "coarse" has a budget of 2 and is split; a 1:1 item has 1 and takes the
        // single-line path.
        const bool split = out_tier == COARSE && budget > 1 && intake->tier_index >= FINE;
        // Both lists are filled whenever the tables match the catalogue; checking keeps a broken one safe.
        const auto rough_list = split ? without_intake(ROUGH) : std::vector<std::string>{};
        const auto coarse_list = split ? without_intake(COARSE) : std::vector<std::string>{};
        if (split && !rough_list.empty() && !coarse_list.empty()) {
            // The output increase is charged to the budget too. From ultra's 4, a roll of 3 plus
            // an increase of 2 leaves -1 and ends the loop after one line. The budget starts above
            // 1, so there is at least one line.
            const int64_t picks = random_.randi_range(1, 3);
            for (int64_t n = 0; n < picks && budget > 0; ++n) {
                // The rough draw is made even when a coarse one replaces it. Memory is not updated
                // between lines, so two lines may share a code.
                std::string code = fresh_draw(rough_list, c, ROUGH);
                if (random_.randi_range(0, 1) == 0) code = fresh_draw(coarse_list, c, COARSE);
                const int64_t amount =
                    saturating_add(random_.randi_range(1, budget), update_output_number(code));
                budget -= amount;
                outcome.push_back(OutputLine{std::move(code), amount});
            }
        } else {
            // The whole budget goes to one code: an ultra item at "rough" gives 5.
            outcome.push_back(OutputLine{fresh_draw(main_list, c, out_tier), budget});
        }
    }
    // Every branch above leaves at least one line, so front() is valid. A returned intake is
    // remembered too, if it is in the catalogue.
    append_last_item(outcome.front().item_code);
    return outcome;
}

double ItemCalculator::get_setting_timer(std::string_view intake_code, std::string_view setting) const {
    const ItemRecord* intake = item_data_.find(intake_code);
    // This matches output_tier, where such a run makes an ultra item: 30 seconds instead of 12.
    if (setting == ItemData::VERYFINE && intake && intake->tier_index == VERYFINE)
        return item_data_.refine_timers(ItemData::ULTRAFINE);
    return item_data_.refine_timers(setting);
}

}  // namespace orvane
