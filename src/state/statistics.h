#pragma once
// Statistics: what the player has done over all their games (play time, runs, items refined, power
// earned and spent, quest and request answers), kept in statistics.dat beside the save and written
// at the same save points. Counted by the screens where the rules act; a missing or unreadable file
// only means fresh counts.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

class Statistics {
public:
    // Title of the file (statistics.dat).
    static constexpr std::string_view TITLE = "statistics";
    // The record's layout; written as its "version".
    static constexpr int64_t VERSION = 1;
    // The dial's five settings and the six tiers, by index, as the record keys their counts.
    static constexpr std::array<std::string_view, 5> SETTING_KEYS = {"rough", "coarse", "1:1", "fine",
                                                                     "veryfine"};
    static constexpr std::array<std::string_view, 6> TIER_KEYS = {"rough", "coarse",   "1:1",
                                                                  "fine",  "veryfine", "ultra"};

    // Seconds of play on the game's screens, pauses left out.
    double play_seconds = 0.0;
    // Runs finished, by dial setting.
    std::array<int64_t, 5> runs{};
    // Items collected from the machine, by their tier.
    std::array<int64_t, 6> refined{};
    // Power the gauge regained by itself, power given by items turned into power, power paid for runs.
    int64_t power_regenerated = 0;
    int64_t power_from_items = 0;
    int64_t power_spent = 0;
    // Hallway answers: items that fulfilled their quest, and wrong items given.
    int64_t quests_right = 0;
    int64_t quests_wrong = 0;
    // Research requests filled to the last item.
    int64_t requests_filled = 0;

    // Adds to a counter, stopping at the top of its range; negative amounts add nothing.
    static void add(int64_t& counter, int64_t amount);
    // Adds seconds of play; only finite, positive amounts count.
    void add_play_time(double seconds);
    // Counts a finished run of the setting ("rough" ... "veryfine"); an unknown setting counts nowhere.
    void count_run(std::string_view setting, int64_t cost);
    // Counts amount items of the tier index (0 rough .. 5 ultra) collected.
    void count_refined(int tier_index, int64_t amount);
    // Sum of the runs of every setting.
    int64_t total_runs() const;

    // The record as it would be written, keys this game does not know included.
    eng::Value record() const;
    // Takes a record read from the file: every count is checked, and a missing, ill-typed or
    // negative one is fresh with one log line; keys the game does not know are kept. A value that is
    // not a map gives fresh counts.
    void take_record(const eng::Value& record);
    // Fresh counts (the unknown keys stay).
    void reset();

private:
    eng::Value kept_ = eng::Value::new_map();
};

}  // namespace orvane
