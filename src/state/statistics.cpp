/*
 * Keeps running totals of play, checks them when a stored record is taken and builds the record to
 * write back. The counting methods add through capped sums that ignore negative amounts. The whole
 * stored record stays in kept_ beside the typed counters; record() starts from a copy of it and
 * writes the counters over it, so keys unknown here survive a load and a save. take_record clears
 * everything before reading, so a value that fails its check stays at zero.
 */
#include "state/statistics.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "rules/saturating.h"

namespace orvane {

namespace {

// A count as stored: a whole number from 0 up. Anything else is fresh, with a log line.
int64_t read_count(const eng::Value& holder, std::string_view key, std::string_view where) {
    const eng::Value v = holder.get(key);
    if (v.is_null()) return 0;
    if (v.is_int() && v.as_int() >= 0) return v.as_int();
    eng::log_warning("statistics: \"" + std::string(where) + std::string(key) +
                     "\" is not a count; it starts again from 0");
    return 0;
}

template <size_t N>
eng::Value counts_map(const std::array<std::string_view, N>& keys, const std::array<int64_t, N>& counts) {
    eng::Value out = eng::Value::new_map();
    for (size_t i = 0; i < N; ++i) out[keys[i]] = counts[i];
    return out;
}

template <size_t N>
void read_counts(const eng::Value& record, std::string_view key, const std::array<std::string_view, N>& keys,
                 std::array<int64_t, N>& counts) {
    const eng::Value table = record.get(key);
    // A missing or ill-typed table leaves counts untouched; they are fresh because take_record
    // resets them first.
    if (!table.is_map()) {
        if (!table.is_null())
            eng::log_warning("statistics: \"" + std::string(key) +
                             "\" is not a table; its counts start again");
        return;
    }
    // The prefix makes a bad entry read as "runs.fine" in the log.
    const std::string where = std::string(key) + ".";
    for (size_t i = 0; i < N; ++i) counts[i] = read_count(table, keys[i], where);
}

}  // namespace

void Statistics::add(int64_t& counter, int64_t amount) {
    if (amount > 0) counter = saturating_add(counter, amount);
}

void Statistics::add_play_time(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Two finite values can still sum to infinity, which take_record would refuse on the next
    // load; the cap keeps the total finite.
    play_seconds = std::min(play_seconds + seconds, std::numeric_limits<double>::max());
}

void Statistics::count_run(std::string_view setting, int64_t cost) {
    for (size_t i = 0; i < SETTING_KEYS.size(); ++i)
        if (SETTING_KEYS[i] == setting) {
            // The cost is added only with a matched setting, so an unknown one leaves power_spent
            // alone too.
            add(runs[i], 1);
            add(power_spent, cost);
            return;
        }
}

void Statistics::count_refined(int tier_index, int64_t amount) {
    if (tier_index >= 0 && size_t(tier_index) < refined.size()) add(refined[size_t(tier_index)], amount);
}

int64_t Statistics::total_runs() const {
    int64_t sum = 0;
    for (int64_t n : runs) sum = saturating_add(sum, n);
    return sum;
}

eng::Value Statistics::record() const {
    eng::Value out = kept_.deep_copy();
    const eng::Value stored = kept_.get("version");
    // A newer layout number is kept: a stored 3 stays 3, while a missing version or one that is
    // not an integer is written as 1.
    out["version"] = stored.is_int() && stored.as_int() > VERSION ? stored.as_int() : VERSION;
    out["play_seconds"] = play_seconds;
    out["runs"] = counts_map(SETTING_KEYS, runs);
    out["refined"] = counts_map(TIER_KEYS, refined);
    out["power_regenerated"] = power_regenerated;
    out["power_from_items"] = power_from_items;
    out["power_spent"] = power_spent;
    out["quests_right"] = quests_right;
    out["quests_wrong"] = quests_wrong;
    out["requests_filled"] = requests_filled;
    return out;
}

void Statistics::reset() {
    // The assignment below also empties kept_, so it is held here and put back.
    const eng::Value kept = kept_;
    *this = Statistics();
    kept_ = kept;
}

void Statistics::take_record(const eng::Value& record) {
    // Emptied first because reset carries kept_ over; otherwise a record that is not a map would
    // leave the previous one's unknown keys in place.
    kept_ = eng::Value::new_map();
    reset();
    if (!record.is_map()) return;
    kept_ = record.deep_copy();
    const eng::Value seconds = record.get("play_seconds");
    if (seconds.is_number() && std::isfinite(seconds.as_real()) && seconds.as_real() >= 0)
        play_seconds = seconds.as_real();
    else if (!seconds.is_null())
        eng::log_warning("statistics: \"play_seconds\" is not a time; play time starts again from 0");
    read_counts(record, "runs", SETTING_KEYS, runs);
    read_counts(record, "refined", TIER_KEYS, refined);
    power_regenerated = read_count(record, "power_regenerated", "");
    power_from_items = read_count(record, "power_from_items", "");
    power_spent = read_count(record, "power_spent", "");
    quests_right = read_count(record, "quests_right", "");
    quests_wrong = read_count(record, "quests_wrong", "");
    requests_filled = read_count(record, "requests_filled", "");
}

}  // namespace orvane
