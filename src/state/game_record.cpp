#include "state/game_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "rules/saturating.h"

namespace orvane {
namespace {

bool has_kind(const eng::Value& v, RecordKind k) {
    switch (k) {
        case RecordKind::integer:
            return v.is_int();
        case RecordKind::number:
            return v.is_number();
        case RecordKind::boolean:
            return v.is_bool();
        case RecordKind::map:
            return v.is_map();
        case RecordKind::list:
            return v.is_list();
    }
    return false;
}

// The number a value holds: an int, a finite real, or a text that is wholly one of those. Hand-edited
// saves write numbers as text ("2") and tools write whole numbers as reals.
std::optional<eng::Value> number_of(const eng::Value& v) {
    if (v.is_int()) return v;
    if (v.is_real()) return std::isfinite(v.as_real()) ? std::optional(v) : std::nullopt;
    if (!v.is_text()) return std::nullopt;
    const std::string& t = v.as_text();
    const char* end = t.data() + t.size();
    int64_t i = 0;
    if (auto [p, ec] = std::from_chars(t.data(), end, i); ec == std::errc() && p == end) return eng::Value(i);
    double d = 0;
    if (auto [p, ec] = std::from_chars(t.data(), end, d); ec == std::errc() && p == end && std::isfinite(d))
        return eng::Value(d);
    return std::nullopt;
}

// A number rounded down to a whole one: a fractional amount or reputation was never fully earned.
int64_t whole_of(const eng::Value& number) {
    return number.is_int() ? number.as_int() : saturating_floor(number.as_real());
}

// A value as a log line shows it, cut short when long.
std::string shown(const eng::Value& v) {
    std::string text = eng::to_json(v).value_or(std::string(eng::Value::type_name(v.type())));
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Where a whole number lies against its range, for the log line.
std::string outside(int64_t whole, RecordRange range) {
    if (whole < range.min) return ", below " + std::to_string(range.min);
    if (whole > range.max) return ", above " + std::to_string(range.max);
    return "";
}

void warn_read_as(const std::string& what, const eng::Value& was, const std::string& why,
                  const eng::Value& now) {
    eng::log_warning("saved game holds " + what + " as " + shown(was) + why + "; reading it as " +
                     shown(now));
}

// An integer key: the nearest whole number in range, or nothing when it holds no number.
std::optional<eng::Value> nearest_integer(const eng::Value& v, RecordRange range, std::string* why) {
    const std::optional<eng::Value> number = number_of(v);
    if (!number) return std::nullopt;
    const int64_t whole = whole_of(*number);
    *why = outside(whole, range);
    return eng::Value(std::clamp(whole, range.min, range.max));
}

// `power`: an int or a real from 0 to max_power; a real within the range is kept as it is.
std::optional<eng::Value> nearest_power(const eng::Value& v, int64_t max_power, std::string* why) {
    std::optional<eng::Value> number = number_of(v);
    if (!number) return std::nullopt;
    const double d = number->as_real();
    if (d < 0 || d > double(max_power)) {
        *why = d < 0 ? ", below 0" : ", above max_power " + std::to_string(max_power);
        return eng::Value(d < 0 ? int64_t{0} : max_power);
    }
    // An int above 2^53 may read as a real equal to max_power: compare as ints.
    if (number->is_int() && number->as_int() > max_power) {
        *why = ", above max_power " + std::to_string(max_power);
        return eng::Value(max_power);
    }
    return number;
}

// The amounts of an inventory ledger: a negative entry holds nothing and is dropped, as taking items
// away does, so it no longer counts as holding its category; other amounts are read as whole numbers.
// Entries that are not records, or whose amount is no number, are left as the ledger's readers take
// them (as holding none).
int check_item_amounts(eng::ValueMap& item_list) {
    int repaired = 0;
    std::vector<std::string> dropped;
    for (auto& [key, entry] : item_list) {
        eng::Value* amount = entry.is_map() ? entry.map()->find("amount") : nullptr;
        const std::optional<eng::Value> number = amount ? number_of(*amount) : std::nullopt;
        if (!number) continue;
        const int64_t whole = whole_of(*number);
        const std::string what = "the amount of \"" + key + "\" in \"item_list\"";
        if (whole < 0) {
            eng::log_warning("saved game holds " + what + " as " + shown(*amount) + "; dropping the entry");
            dropped.push_back(key);
            ++repaired;
        } else if (!amount->is_int()) {
            warn_read_as(what, *amount, "", eng::Value(whole));
            *amount = eng::Value(whole);
            ++repaired;
        }
    }
    for (const std::string& key : dropped) item_list.erase(key);
    return repaired;
}

// The amounts still owed to the research team: whole numbers from 0 (0 is paid in full).
int check_required_amounts(eng::ValueMap& required_items) {
    int repaired = 0;
    for (auto& [code, amount] : required_items) {
        std::string why;
        const std::optional<eng::Value> now = nearest_integer(amount, record_range("required_items"), &why);
        if (!now || *now == amount) continue;
        warn_read_as("the amount of \"" + code + "\" in \"required_items\"", amount, why, *now);
        amount = *now;
        ++repaired;
    }
    return repaired;
}

}  // namespace

int check_game_record(eng::Value& record) {
    eng::ValueMap* m = record.map();
    if (!m) return 0;
    int repaired = 0;
    for (std::string_view key : GAME_RECORD_KEYS) {
        const RecordKind kind = record_kind(key);
        const std::string what = "\"" + std::string(key) + "\"";
        // max_power comes first in the record, so it is in range by the time power is measured against it.
        auto nearest = [&](const eng::Value& v, std::string* why) {
            if (kind == RecordKind::number) return nearest_power(v, m->find("max_power")->as_int(), why);
            return nearest_integer(v, record_range(key), why);
        };
        const bool scalar = kind == RecordKind::integer || kind == RecordKind::number;
        std::string why;
        eng::Value* v = m->find(key);
        if (!v) {
            eng::log_warning("saved game lacks " + what + "; using its starting value");
            eng::Value fresh = fresh_record_value(key);
            m->set(key, scalar ? *nearest(fresh, &why) : fresh);
            ++repaired;
            continue;
        }
        if (!scalar) {
            if (!has_kind(*v, kind)) {
                eng::log_warning("saved game holds " + what + " as " +
                                 std::string(eng::Value::type_name(v->type())) +
                                 "; using its starting value");
                *v = fresh_record_value(key);
                ++repaired;
            }
            if (key == "item_list") repaired += check_item_amounts(*v->map());
            if (key == "required_items") repaired += check_required_amounts(*v->map());
            continue;
        }
        if (const std::optional<eng::Value> now = nearest(*v, &why); !now) {
            eng::log_warning("saved game holds " + what + " as " +
                             std::string(eng::Value::type_name(v->type())) + "; using its starting value");
            *v = *nearest(fresh_record_value(key), &why);
            ++repaired;
        } else if (*now != *v) {
            warn_read_as(what, *v, why, *now);
            *v = *now;
            ++repaired;
        }
    }
    return repaired;
}

}  // namespace orvane
