// Globals: the game state record, its accessors and rules, and the display offset table.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "rules/record.h"
#include "rules/record_view.h"
#include "state/globals.h"

namespace orvane {

// Builds the state that screens share, then serves it through thin accessors over game_data.
// Construction fills the record, then the settings, then adjusts the window mode, which has to
// follow the settings reset to survive it, and loads the item offsets last. A bad offset file
// throws out of the constructor, so no half-built object remains. Later record changes through
// reset_data or replace_data end by running the listeners, while the offset table is only read, by
// get_item_offset.
Globals::Globals(std::filesystem::path assets_dir) : assets_dir_(std::move(assets_dir)) {
    reset_data();
    reset_settings_data();
    // The first start differs from the reset values in the window mode only.
    video_settings_data["window_mode"] = 0;
    // Uses the member because the assets_dir parameter was already moved from in the initializer
    // list.
    load_item_offsets(assets_dir_ / "data" / "item_offsets.json");
}

Globals::~Globals() = default;

// Each list replaces the one held before, so a second call does not add to the first.
void Globals::use_content_lists(std::vector<std::string> quest_keys,
                                std::vector<std::string> unfinished_areas) {
    all_quests_arr = std::move(quest_keys);
    wip_areas_ = std::move(unfinished_areas);
}

void Globals::reset_data() {
    replace_data(fresh_game_record());
}

// The record is taken by value and moved in, so a caller that passes a temporary hands over its
// containers without a copy.
void Globals::replace_data(eng::Value record) {
    game_data = std::move(record);
    // Listeners run in the order they were added, and the new record is already in place when the
    // first one is called.
    for (const auto& listener : record_replaced_) listener();
}

void Globals::add_record_replaced_listener(std::function<void()> listener) {
    record_replaced_.push_back(std::move(listener));
}

// The container getters are non-const because they go through RecordView, which can write to the
// record, while the scalar getters use RecordReader and stay const.
eng::Value Globals::item_list() {
    return RecordView(game_data).item_list();
}
eng::Value Globals::item_discovered() {
    return RecordView(game_data).item_discovered();
}
eng::Value Globals::misc_discovered() {
    return RecordView(game_data).misc_discovered();
}
eng::Value Globals::active_quests() {
    return RecordView(game_data).active_quests();
}
eng::Value Globals::completed_quests() {
    return RecordView(game_data).completed_quests();
}
eng::Value Globals::xprogress() {
    return RecordView(game_data).xprogress();
}
eng::Value Globals::required_items() {
    return RecordView(game_data).required_items();
}

int64_t Globals::max_power() const {
    return RecordReader(game_data).max_power();
}
void Globals::set_max_power(int64_t v) {
    RecordView(game_data).set_max_power(v);
}
eng::Value Globals::power() const {
    return RecordReader(game_data).power();
}
double Globals::power_real() const {
    return power().as_real();
}
void Globals::set_power(int64_t v) {
    RecordView(game_data).set_power(v);
}
void Globals::set_power(double v) {
    RecordView(game_data).set_power(v);
}
void Globals::store_power(double level) {
    // The gauge may stand above the maximum until its next tick; the record never holds more than it.
    const double top = std::clamp(double(max_power()), 0.0, double(POWER_LIMIT));
    // The upper bound was itself held at 0 or more, so the bounds given to std::clamp are never
    // reversed, even for a negative max_power. NaN becomes 0 here, since clamping would not remove
    // it.
    level = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, top);
    // Picks the stored type by value: 7.0 is written as the int 7, and 7.25 as a real.
    if (level == std::floor(level))
        game_data["power"] = static_cast<int64_t>(level);
    else
        game_data["power"] = level;
}
int64_t Globals::energy_regen_rate() const {
    return RecordReader(game_data).energy_regen_rate();
}
void Globals::set_energy_regen_rate(int64_t v) {
    RecordView(game_data).set_energy_regen_rate(v);
}
int64_t Globals::base_energy_increase() const {
    return RecordReader(game_data).base_energy_increase();
}
void Globals::set_base_energy_increase(int64_t v) {
    RecordView(game_data).set_base_energy_increase(v);
}
int64_t Globals::output_increase() const {
    return RecordReader(game_data).output_increase();
}
void Globals::set_output_increase(int64_t v) {
    RecordView(game_data).set_output_increase(v);
}
int64_t Globals::research_level() const {
    return RecordReader(game_data).research_level();
}
void Globals::set_research_level(int64_t v) {
    RecordView(game_data).set_research_level(v);
}
int64_t Globals::reputation() const {
    return RecordReader(game_data).reputation();
}
void Globals::set_reputation(int64_t v) {
    RecordView(game_data).set_reputation(v);
}
int64_t Globals::upgrade_level() const {
    return RecordReader(game_data).upgrade_level();
}
void Globals::set_upgrade_level(int64_t v) {
    RecordView(game_data).set_upgrade_level(v);
}
bool Globals::improved_rough_to_fine_conversion() const {
    return RecordReader(game_data).improved_rough_to_fine_conversion();
}
void Globals::set_improved_rough_to_fine_conversion(bool v) {
    RecordView(game_data).set_improved_rough_to_fine_conversion(v);
}
bool Globals::tutorial_done() const {
    return RecordReader(game_data).tutorial_done();
}
void Globals::set_tutorial_done(bool v) {
    RecordView(game_data).set_tutorial_done(v);
}

bool Globals::has_completed_all_end_conditions() const {
    const eng::ValueMap* m = game_data.map();
    // A record that is not a map, or is an empty one, counts as not finished before either level
    // is read.
    if (!m || m->empty()) return false;
    return all_bool_is_true({research_level() >= 4, upgrade_level() >= 9});
}

bool Globals::all_bool_is_true(std::initializer_list<bool> list) {
    for (bool b : list)
        if (!b) return false;
    return true;
}

bool Globals::all_bool_is_true(const std::vector<bool>& list) {
    // Stops at the first false element; an empty vector skips the loop and gives true.
    for (bool b : list)
        if (!b) return false;
    return true;
}

std::pair<int, int> Globals::get_item_offset(std::string_view code) const {
    // Uses find rather than operator[], so asking for an unknown code adds no entry and the method
    // can stay const.
    auto it = item_offsets_.find(std::string(code));
    return it == item_offsets_.end() ? std::pair<int, int>{0, 0} : it->second;
}

// Reads the whole table or throws a runtime_error that names the file and the reason. Entries are
// stored as they pass, so a bad one leaves those before it in item_offsets_.
void Globals::load_item_offsets(const std::filesystem::path& file) {
    std::string why;
    // The size cap applies before any parsing, so an oversized file is refused here with the
    // reason in why.
    auto bytes = eng::read_file_capped(file, eng::MAX_DECODE_BYTES, &why);
    if (!bytes) throw std::runtime_error(file.string() + ": " + why);
    auto table =
        eng::from_json(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
    if (!table) throw std::runtime_error(file.string() + ": " + why);
    if (!table->is_map()) throw std::runtime_error(file.string() + ": not a map from item code to [x, y]");
    for (const auto& [code, v] : *table->map()) {
        const eng::ValueList* pair = v.list();
        // Only ints pass, so 3.0 written as a real is refused. The limits are inclusive: 4096
        // passes and 4097 does not. They also make the narrowing casts to int below lossless.
        auto in_range = [](const eng::Value& n) {
            return n.is_int() && n.as_int() >= -4096 && n.as_int() <= 4096;
        };
        // The order of the tests matters: the list pointer is checked before its size, and the
        // size before either element is indexed. The code's length is counted in bytes, so a
        // non-ASCII character in UTF-8 takes up more than one of the three.
        if (code.size() != 3 || !pair || pair->size() != 2 || !in_range((*pair)[0]) ||
            !in_range((*pair)[1])) {
            throw std::runtime_error(file.string() + ": entry \"" + code +
                                     "\" must be a three-character item code mapped to [x, y] whole numbers");
        }
        // An entry mapped to [12, -8] is stored as the pair {12, -8}, x first.
        item_offsets_[code] = {static_cast<int>((*pair)[0].as_int()), static_cast<int>((*pair)[1].as_int())};
    }
}

}  // namespace orvane
