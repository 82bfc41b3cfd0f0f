#pragma once
// ItemCalculator: what the machine yields for an intake item and a setting, how long a run takes, and
// the short memory of recent outputs per category and tier that later draws avoid. One lives with each
// machine screen; its memory starts empty and is never saved.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/value.h"
#include "rules/catalogue.h"

namespace orvane {

class ItemData;

// One line of an outcome.
struct OutputLine {
    std::string item_code;
    int64_t amount = 1;
    friend bool operator==(const OutputLine&, const OutputLine&) = default;
};

class ItemCalculator {
public:
    // How many fewer codes the memory of a tier holds than the tier has.
    static constexpr int MEMORY_MARGIN = 3;

    // Reads the catalogue and, at each call, the output increase and rough-to-fine switch of record (the
    // game state's record slot, which must outlive it: a replaced record is read from then on).
    ItemCalculator(const ItemData& item_data, const eng::Value& record, eng::Random& random);

    // The outcome of one run: one to three lines. Updates the memory with the first line's code.
    std::vector<OutputLine> get_item(std::string_view intake_code, std::string_view setting);
    // Run time in seconds for an intake and a setting (a veryfine item at "veryfine" takes the ultra time).
    double get_setting_timer(std::string_view intake_code, std::string_view setting) const;
    // The record's output increase for rough and coarse catalogue codes, else 0.
    int64_t update_output_number(std::string_view code) const;
    // Puts a code into the memory of its category and tier, dropping the oldest when full.
    void append_last_item(std::string_view code);
    // The catalogue category of a code ("" when unknown).
    std::string get_item_category(std::string_view code) const;
    // The catalogue tier of a code ("" when unknown or the placeholder).
    std::string get_item_type(std::string_view code) const;

    // The output tier index for an intake tier and a setting index, or -1 for a setting outside 0..4.
    int output_tier(int intake_tier, int setting) const;
    // The amount budget for an intake tier and an output tier.
    static int64_t amount_budget(int intake_tier, int output_tier);

    // The memory of one category and tier, oldest first (empty for unknown ones).
    const std::vector<std::string>& last_items(std::string_view category, std::string_view tier) const;
    // The memory's capacity for a category and tier (tier size minus 3; 0 when there is no such tier).
    int memory_capacity(int category, int tier) const;

    // Items per category (metal, organic, rodent, cadaver) and tier (rough to ultra), counted from the
    // catalogue when the calculator is made; 0 where a category has no such tier.
    std::array<std::array<int, 6>, 4> items_type_size_dict{};

private:
    // A uniform choice among the candidates that are not in the memory of (category, tier).
    std::string fresh_draw(const std::vector<std::string>& candidates, int category, int tier);
    OutputLine fallback(std::string_view intake_code) const;

    const ItemData& item_data_;
    const eng::Value& record_;
    eng::Random& random_;
    std::vector<std::string> last_items_arr_dict_[4][6];
};

}  // namespace orvane
