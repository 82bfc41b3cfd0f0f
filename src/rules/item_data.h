#pragma once
// ItemData: the item catalogue and the vocabulary of tiers, settings and categories, with the refining
// time and power cost of every setting. The catalogue never changes after start; only the "fine" cost
// follows the machine's upgrade level.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/value.h"
#include "rules/catalogue.h"

namespace orvane {

class ItemData {
public:
    static constexpr std::string_view ROUGH = "rough";
    static constexpr std::string_view COARSE = "coarse";
    static constexpr std::string_view ONE = "1:1";
    static constexpr std::string_view FINE = "fine";
    static constexpr std::string_view VERYFINE = "veryfine";
    static constexpr std::string_view ULTRAFINE = "ultra";

    static constexpr std::string_view METAL = "metal";
    static constexpr std::string_view BIO = "organic";
    static constexpr std::string_view RODENT = "rodent";
    static constexpr std::string_view CADAVER = "cadaver";

    // The placeholder record's icon name.
    static constexpr std::string_view testicon = "art/items/icons/testicon.svg";

    // The six tiers by rank, "rough" at 0 to "ultra" at 5; the dashboard offers indices 0 to 4.
    static constexpr std::array<std::string_view, 6> settings = {ROUGH, COARSE,   ONE,
                                                                 FINE,  VERYFINE, ULTRAFINE};
    // The four categories in the order research opens them.
    static constexpr std::array<std::string_view, 4> categories = {METAL, BIO, RODENT, CADAVER};

    // Upgrade level from which the "fine" setting costs FINE_COST_UPGRADED.
    static constexpr int64_t FINE_COST_UPGRADE_LEVEL = 3;
    static constexpr int64_t FINE_COST_DEFAULT = 200;
    static constexpr int64_t FINE_COST_UPGRADED = 150;

    // Builds the service over a checked catalogue (Catalogue::items), placeholder first.
    explicit ItemData(std::vector<ItemRecord> arr);

    // The catalogue in catalogue order.
    const std::vector<ItemRecord>& arr() const { return arr_; }
    // The record of a code, or nullptr when the code is not in the catalogue ("" is, as the placeholder).
    const ItemRecord* find(std::string_view code) const;
    // True for every catalogue code, the placeholder included.
    bool has(std::string_view code) const { return find(code) != nullptr; }
    // A new map holding the record's fields in catalogue order; null for an unknown code.
    eng::Value record_value(std::string_view code) const;
    // The codes of one category and tier in catalogue order (empty for unknown ones).
    const std::vector<std::string>& codes_of(std::string_view category, std::string_view tier) const;

    // Run time in seconds of a setting; 0 for a text that is no setting.
    double refine_timers(std::string_view setting) const;
    // Power cost of a setting in force now; 0 for a text that is no setting.
    int64_t refine_power(std::string_view setting) const;
    // Puts the "fine" cost in step with an upgrade level: call at start, after a load, after a new game
    // and at every raise.
    void sync_refine_power(int64_t upgrade_level);

    // Rank of a tier text (0 to 5), or -1.
    static int tier_index(std::string_view tier);
    // Index of a category text (0 to 3), or -1.
    static int category_index(std::string_view category);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<ItemRecord> arr_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
    std::vector<std::string> by_category_tier_[4][6];
    std::array<int64_t, 6> refine_power_ = {50, 100, 150, FINE_COST_DEFAULT, 800, 1000};
    static constexpr std::array<double, 6> REFINE_TIMERS = {3.0, 4.0, 5.0, 8.0, 12.0, 30.0};
};

}  // namespace orvane
