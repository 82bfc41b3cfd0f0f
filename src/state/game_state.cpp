// GameState: the record, its accessors and the rules answered from it.
#include "state/game_state.h"

#include <algorithm>
#include <cmath>

#include "rules/record.h"
#include "rules/record_view.h"

namespace orvane {

// Keeps one record in game_data and answers typed calls on it through a short-lived RecordReader
// or RecordView built for each call, so no view is held over from a replaced record. Construction,
// reset_data and replace_data share one path: the new record is moved in first, then the listeners
// run. store_power differs from the other setters in that it clamps the level and writes the
// "power" key itself. The end test reads its two levels back through the accessors.
GameState::GameState() {
    reset_data();
}

void GameState::reset_data() {
    replace_data(fresh_game_record());
}

void GameState::replace_data(eng::Value record) {
    game_data = std::move(record);
    // Runs after the assignment, so a listener that reads game_data sees the new record. A
    // listener must not add another from inside its call: growing the vector would invalidate this
    // loop's iterators.
    for (const auto& listener : record_replaced_) listener();
}

// Nothing here removes a listener, so what it captures must stay valid for as long as the record
// can be replaced.
void GameState::add_record_replaced_listener(std::function<void()> listener) {
    record_replaced_.push_back(std::move(listener));
}

// A handle obtained before replace_data keeps pointing at the old record's container, so fetch it
// again afterwards.
eng::Value GameState::item_list() {
    return RecordView(game_data).item_list();
}
eng::Value GameState::item_discovered() {
    return RecordView(game_data).item_discovered();
}
eng::Value GameState::misc_discovered() {
    return RecordView(game_data).misc_discovered();
}
eng::Value GameState::active_quests() {
    return RecordView(game_data).active_quests();
}
eng::Value GameState::completed_quests() {
    return RecordView(game_data).completed_quests();
}
eng::Value GameState::xprogress() {
    return RecordView(game_data).xprogress();
}
eng::Value GameState::required_items() {
    return RecordView(game_data).required_items();
}

int64_t GameState::max_power() const {
    return RecordReader(game_data).max_power();
}
void GameState::set_max_power(int64_t v) {
    RecordView(game_data).set_max_power(v);
}
eng::Value GameState::power() const {
    return RecordReader(game_data).power();
}
double GameState::power_real() const {
    return power().as_real();
}
void GameState::set_power(int64_t v) {
    RecordView(game_data).set_power(v);
}
void GameState::set_power(double v) {
    RecordView(game_data).set_power(v);
}
void GameState::store_power(double level) {
    // The gauge may stand above the maximum until its next tick; the record never holds more than it.
    const double top = std::clamp(double(max_power()), 0.0, double(POWER_LIMIT));
    // NaN is tested first because std::clamp would pass it through. With top at 100, 130.5 becomes
    // 100 and -2 becomes 0.
    level = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, top);
    // 42.0 is stored as the int 42, while 42.5 stays a real.
    if (level == std::floor(level))
        game_data["power"] = static_cast<int64_t>(level);
    else
        game_data["power"] = level;
}
int64_t GameState::energy_regen_rate() const {
    return RecordReader(game_data).energy_regen_rate();
}
void GameState::set_energy_regen_rate(int64_t v) {
    RecordView(game_data).set_energy_regen_rate(v);
}
int64_t GameState::base_energy_increase() const {
    return RecordReader(game_data).base_energy_increase();
}
void GameState::set_base_energy_increase(int64_t v) {
    RecordView(game_data).set_base_energy_increase(v);
}
int64_t GameState::output_increase() const {
    return RecordReader(game_data).output_increase();
}
void GameState::set_output_increase(int64_t v) {
    RecordView(game_data).set_output_increase(v);
}
int64_t GameState::research_level() const {
    return RecordReader(game_data).research_level();
}
void GameState::set_research_level(int64_t v) {
    RecordView(game_data).set_research_level(v);
}
int64_t GameState::reputation() const {
    return RecordReader(game_data).reputation();
}
void GameState::set_reputation(int64_t v) {
    RecordView(game_data).set_reputation(v);
}
int64_t GameState::upgrade_level() const {
    return RecordReader(game_data).upgrade_level();
}
void GameState::set_upgrade_level(int64_t v) {
    RecordView(game_data).set_upgrade_level(v);
}
bool GameState::improved_rough_to_fine_conversion() const {
    return RecordReader(game_data).improved_rough_to_fine_conversion();
}
void GameState::set_improved_rough_to_fine_conversion(bool v) {
    RecordView(game_data).set_improved_rough_to_fine_conversion(v);
}
bool GameState::tutorial_done() const {
    return RecordReader(game_data).tutorial_done();
}
void GameState::set_tutorial_done(bool v) {
    RecordView(game_data).set_tutorial_done(v);
}

bool GameState::has_completed_all_end_conditions() const {
    const eng::ValueMap* m = game_data.map();
    if (!m || m->empty()) return false;
    // Research 4 with upgrade 8 gives false; both thresholds are inclusive.
    return all_bool_is_true({research_level() >= 4, upgrade_level() >= 9});
}

bool GameState::all_bool_is_true(std::initializer_list<bool> list) {
    for (bool b : list)
        if (!b) return false;
    return true;
}

// A braced list of bools picks the initializer_list overload, so this one serves vectors built at
// run time.
bool GameState::all_bool_is_true(const std::vector<bool>& list) {
    for (bool b : list)
        if (!b) return false;
    return true;
}

}  // namespace orvane
