#pragma once
// The engine's value type: null, bool, 64-bit int, 64-bit real, text, list and insertion-ordered map.
// Lists and maps are shared by reference (copying a Value copies the handle, as the game's rules expect:
// a screen bound to a container of the game state changes the state itself); deep_copy() makes a real copy.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Value;

// A list shared by every Value that holds it.
using ValueList = std::vector<Value>;

// An insertion-ordered map from text to Value. Lookup is by hash; iteration in insertion order.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    // Number of keys.
    size_t size() const;
    bool empty() const;
    // True when the key is present.
    bool has(std::string_view key) const;
    // The value under key, or nullptr.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // The value under key; inserts null at the end when absent.
    Value& operator[](std::string_view key);
    // Sets key to value, keeping its position when present, appending otherwise.
    void set(std::string_view key, Value value);
    // Removes key; returns whether it was present. Later keys keep their order.
    bool erase(std::string_view key);
    void clear();
    // Entries in insertion order.
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>::iterator begin();
    std::vector<Entry>::iterator end();
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    // Keys in insertion order.
    std::vector<std::string> keys() const;

private:
    long position(std::string_view key) const;  // index in entries_, or -1
    void reindex();
    std::vector<Entry> entries_;
    // Looks texts up by view, without making a string for every lookup.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>
        index_;  // kept only for maps past a few keys
};

class Value {
public:
    enum class Type { null, boolean, integer, real, text, list, map };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int v) : data_(static_cast<int64_t>(v)) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(ValueList list) : data_(std::make_shared<ValueList>(std::move(list))) {}
    Value(ValueMap map) : data_(std::make_shared<ValueMap>(std::move(map))) {}

    // A new, empty list or map (each call makes a new container).
    static Value new_list() { return Value(ValueList{}); }
    static Value new_map() { return Value(ValueMap{}); }
    // A new map built from key/value pairs in the given order.
    static Value map_of(std::initializer_list<std::pair<std::string, Value>> items);
    // A new list built from the given values.
    static Value list_of(std::initializer_list<Value> items);

    Type type() const { return static_cast<Type>(data_.index()); }
    bool is_null() const { return type() == Type::null; }
    bool is_bool() const { return type() == Type::boolean; }
    bool is_int() const { return type() == Type::integer; }
    bool is_real() const { return type() == Type::real; }
    // An int or a real.
    bool is_number() const { return is_int() || is_real(); }
    bool is_text() const { return type() == Type::text; }
    bool is_list() const { return type() == Type::list; }
    bool is_map() const { return type() == Type::map; }

    // Typed reads with a fallback when the type differs (numbers convert between int and real).
    bool as_bool(bool fallback = false) const;
    int64_t as_int(int64_t fallback = 0) const;
    double as_real(double fallback = 0.0) const;
    const std::string& as_text() const;  // empty text when not a text

    // The shared container; nullptr when this is not a list / map.
    ValueList* list() const;
    ValueMap* map() const;

    // Map access: the member under key, or a null Value when absent / not a map.
    Value get(std::string_view key) const;
    // Map access that creates the key (this must be a map).
    Value& operator[](std::string_view key);

    // A copy sharing nothing with this value.
    Value deep_copy() const;
    // True when both share the same container (or are equal scalars).
    bool same_container(const Value& other) const;

    // Structural equality; an int never equals a real (1 != 1.0), as the save format keeps them apart.
    friend bool operator==(const Value& a, const Value& b);

    // Name of a type for log lines ("int", "map", ...).
    static std::string_view type_name(Type type);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<ValueList>,
                 std::shared_ptr<ValueMap>>
        data_;
};

// ValueMap's inline members need the complete Value (clang instantiates them at the class's end).
inline size_t ValueMap::size() const {
    return entries_.size();
}
inline bool ValueMap::empty() const {
    return entries_.empty();
}
inline std::vector<ValueMap::Entry>::iterator ValueMap::begin() {
    return entries_.begin();
}
inline std::vector<ValueMap::Entry>::iterator ValueMap::end() {
    return entries_.end();
}
inline std::vector<ValueMap::Entry>::const_iterator ValueMap::begin() const {
    return entries_.begin();
}
inline std::vector<ValueMap::Entry>::const_iterator ValueMap::end() const {
    return entries_.end();
}

}  // namespace eng
