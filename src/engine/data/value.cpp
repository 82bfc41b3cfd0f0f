/*
 * Implements the insertion-ordered map and the dynamic value that can hold it. Map entries sit in
 * a vector that fixes their order, and lookups go through position(), which scans small maps and
 * asks a hash index of vector positions in larger ones. Code that adds or removes entries has to
 * keep that index in step. Values hold lists and maps by shared pointer, so a change made through
 * one copy shows in the others until deep_copy() separates them.
 */
#include "engine/data/value.h"

namespace eng {

namespace {
// Small maps (most records) are searched in order; larger ones keep a hash index.
constexpr size_t INDEX_FROM = 8;
}  // namespace

// The index is filled only above 8 entries, so this limit must match the one in operator[] and
// erase().
long ValueMap::position(std::string_view key) const {
    if (entries_.size() <= INDEX_FROM) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return static_cast<long>(i);
        return -1;
    }
    auto it = index_.find(key);
    return it == index_.end() ? -1 : static_cast<long>(it->second);
}

bool ValueMap::has(std::string_view key) const {
    return position(key) >= 0;
}

const Value* ValueMap::find(std::string_view key) const {
    const long i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

Value* ValueMap::find(std::string_view key) {
    const long i = position(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].second;
}

// The reference points into the vector, so a later insert or erase on this map can leave it
// dangling.
Value& ValueMap::operator[](std::string_view key) {
    if (Value* v = find(key)) return *v;
    entries_.emplace_back(std::string(key), Value());
    // Going from 8 to 9 entries indexes all nine at once; from the tenth on, only the new last
    // position is added.
    if (entries_.size() == INDEX_FROM + 1) {
        reindex();
    } else if (entries_.size() > INDEX_FROM) {
        index_.emplace(entries_.back().first, entries_.size() - 1);
    }
    return entries_.back().second;
}

void ValueMap::set(std::string_view key, Value value) {
    (*this)[key] = std::move(value);
}

bool ValueMap::erase(std::string_view key) {
    const long i = position(key);
    if (i < 0) return false;
    entries_.erase(entries_.begin() + i);
    // Removal shifts the later entries down by one, so stored positions are rebuilt: 10 entries to
    // 9 reindexes, while 9 to 8 empties the index and lookups go back to scanning.
    if (entries_.size() > INDEX_FROM) {
        reindex();
    } else {
        index_.clear();
    }
    return true;
}

void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

std::vector<std::string> ValueMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

void ValueMap::reindex() {
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

// A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 gives a=3, b=2.
Value Value::map_of(std::initializer_list<std::pair<std::string, Value>> items) {
    ValueMap m;
    for (const auto& [k, v] : items) m.set(k, v);
    return Value(std::move(m));
}

Value Value::list_of(std::initializer_list<Value> items) {
    return Value(ValueList(items));
}

bool Value::as_bool(bool fallback) const {
    if (const bool* b = std::get_if<bool>(&data_)) return *b;
    return fallback;
}

int64_t Value::as_int(int64_t fallback) const {
    if (const int64_t* i = std::get_if<int64_t>(&data_)) return *i;
    if (const double* d = std::get_if<double>(&data_)) {
        // Casting a real outside the int64 range is undefined, so the limits sit just inside 2^63
        // (about 9.223e18). NaN fails both comparisons and gives the fallback; 2.9 becomes 2 and
        // -2.9 becomes -2.
        if (*d >= -9.2e18 && *d <= 9.2e18) return static_cast<int64_t>(*d);
    }
    return fallback;
}

double Value::as_real(double fallback) const {
    if (const double* d = std::get_if<double>(&data_)) return *d;
    if (const int64_t* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
    return fallback;
}

const std::string& Value::as_text() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (const std::string* s = std::get_if<std::string>(&data_)) return *s;
    return empty;
}

ValueList* Value::list() const {
    if (auto* p = std::get_if<std::shared_ptr<ValueList>>(&data_)) return p->get();
    return nullptr;
}

ValueMap* Value::map() const {
    if (auto* p = std::get_if<std::shared_ptr<ValueMap>>(&data_)) return p->get();
    return nullptr;
}

Value Value::get(std::string_view key) const {
    if (ValueMap* m = map()) {
        if (const Value* v = m->find(key)) return *v;
    }
    return Value();
}

Value& Value::operator[](std::string_view key) {
    // Anything but a map, null included, is replaced by a new map in this handle only; other
    // handles to an old list keep it.
    if (!is_map()) *this = new_map();
    return (*map())[key];
}

Value Value::deep_copy() const {
    if (ValueList* l = list()) {
        ValueList out;
        out.reserve(l->size());
        for (const auto& v : *l) out.push_back(v.deep_copy());
        return Value(std::move(out));
    }
    if (ValueMap* m = map()) {
        ValueMap out;
        for (const auto& [k, v] : *m) out.set(k, v.deep_copy());
        return Value(std::move(out));
    }
    return *this;
}

// Two separate lists with equal items are not the same container: contents are compared only when
// this value is neither a list nor a map.
bool Value::same_container(const Value& other) const {
    if (list() && list() == other.list()) return true;
    if (map() && map() == other.map()) return true;
    return !list() && !map() && *this == other;
}

bool operator==(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::null:
            return true;
        case Value::Type::boolean:
            return a.as_bool() == b.as_bool();
        case Value::Type::integer:
            return std::get<int64_t>(a.data_) == std::get<int64_t>(b.data_);
        case Value::Type::real:
            return std::get<double>(a.data_) == std::get<double>(b.data_);
        case Value::Type::text:
            return a.as_text() == b.as_text();
        case Value::Type::list: {
            const auto& x = *a.list();
            const auto& y = *b.list();
            if (x.size() != y.size()) return false;
            for (size_t i = 0; i < x.size(); ++i)
                if (!(x[i] == y[i])) return false;
            return true;
        }
        case Value::Type::map: {
            const auto& x = *a.map();
            const auto& y = *b.map();
            if (x.size() != y.size()) return false;
            // Order counts: a=1, b=2 differs from b=2, a=1.
            for (size_t i = 0; i < x.size(); ++i) {
                if (x.entries()[i].first != y.entries()[i].first) return false;
                if (!(x.entries()[i].second == y.entries()[i].second)) return false;
            }
            return true;
        }
    }
    return false;
}

std::string_view Value::type_name(Type type) {
    switch (type) {
        case Type::null:
            return "null";
        case Type::boolean:
            return "bool";
        case Type::integer:
            return "int";
        case Type::real:
            return "real";
        case Type::text:
            return "text";
        case Type::list:
            return "list";
        case Type::map:
            return "map";
    }
    return "?";
}

}  // namespace eng
