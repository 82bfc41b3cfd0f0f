/*
 * Supplies the starting game state and mends a loaded one against the same list of keys. kind_of
 * says what a key must hold, fresh_record_value gives its starting value, and check_game_record
 * walks GAME_RECORD_KEYS with both. The two must agree: a repaired value is not checked again. No
 * state is kept between calls.
 */
#include "core/game_record.h"

#include <cmath>
#include <string>

#include "engine/log.h"

namespace orvane {
namespace {

enum class Kind { integer, number, boolean, map, list };

// Any name not listed here counts as an integer. A new container or boolean key must therefore be
// added, or a good saved value of it would be replaced with 0 on loading.
Kind kind_of(std::string_view key) {
    if (key == "power") return Kind::number;
    if (key == "item_list" || key == "active_quests" || key == "required_items") return Kind::map;
    if (key == "item_discovered" || key == "misc_discovered" || key == "completed_quests" ||
        key == "xprogress")
        return Kind::list;
    if (key == "improved_rough_to_fine_conversion" || key == "tutorial_done") return Kind::boolean;
    return Kind::integer;
}

bool has_kind(const eng::Value& v, Kind k) {
    switch (k) {
        case Kind::integer:
            return v.is_int();
        case Kind::number:
            return v.is_number();
        case Kind::boolean:
            return v.is_bool();
        case Kind::map:
            return v.is_map();
        case Kind::list:
            return v.is_list();
    }
    return false;
}

// Accepts 3.0, but not 3.5, NaN or infinity. The bound lies just under 2^53 (about 9.007e15), up
// to which a double holds whole numbers exactly, so turning such a value into an int64 loses
// nothing.
bool is_whole_real(const eng::Value& v) {
    if (!v.is_real()) return false;
    const double d = v.as_real();
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15;
}

}  // namespace

eng::Value fresh_record_value(std::string_view key) {
    if (key == "max_power") return eng::Value(1000);
    if (key == "power") return eng::Value(450);
    if (key == "research_level") return eng::Value(1);
    if (key == "reputation") return eng::Value(100);
    if (key == "item_list") {
        return eng::Value::map_of({{"m3f", eng::Value::map_of({{"item_code", "m3f"}, {"amount", 1}})}});
    }
    if (key == "item_discovered") return eng::Value::list_of({"m3f"});
    // The search through the list is what makes an unknown name end in null; kind_of alone would
    // call it an integer and give 0.
    for (std::string_view k : GAME_RECORD_KEYS) {
        if (k != key) continue;
        switch (kind_of(key)) {
            case Kind::integer:
            case Kind::number:
                return eng::Value(0);
            case Kind::boolean:
                return eng::Value(false);
            case Kind::map:
                return eng::Value::new_map();
            case Kind::list:
                return eng::Value::new_list();
        }
    }
    return eng::Value();
}

eng::Value fresh_game_record() {
    eng::ValueMap m;
    for (std::string_view key : GAME_RECORD_KEYS) m.set(key, fresh_record_value(key));
    return eng::Value(std::move(m));
}

int check_game_record(eng::Value& record) {
    eng::ValueMap* m = record.map();
    // A record that is not a map also returns 0, so the count alone does not prove a good record;
    // record_from_bytes tests is_map first.
    if (!m) return 0;
    int repaired = 0;
    for (std::string_view key : GAME_RECORD_KEYS) {
        const Kind kind = kind_of(key);
        eng::Value* v = m->find(key);
        if (!v) {
            eng::log_warning("saved game lacks \"" + std::string(key) + "\"; using its starting value");
            m->set(key, fresh_record_value(key));
            ++repaired;
        } else if (!has_kind(*v, kind)) {
            // For example, a research_level of 3.0 becomes 3, while 3.5 or a text falls to the
            // branch below and becomes the fresh 1. Both count as repairs.
            if (kind == Kind::integer && is_whole_real(*v)) {
                eng::log_warning("saved game holds \"" + std::string(key) + "\" as a real; reading it as " +
                                 std::to_string(v->as_int()));
                *v = eng::Value(v->as_int());
            } else {
                eng::log_warning("saved game holds \"" + std::string(key) + "\" as " +
                                 std::string(eng::Value::type_name(v->type())) +
                                 "; using its starting value");
                *v = fresh_record_value(key);
            }
            ++repaired;
        }
    }
    return repaired;
}

}  // namespace orvane
