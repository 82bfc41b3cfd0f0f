/*
 * Keeps per-class property tables that chain to a base table, and moves values between layouts,
 * stored PropertyValue variants and the plain types setters want. A layout value is first checked
 * against the property's declared type by property_value_from_layout; a setter then unpacks the
 * result with one of the property_ readers, which accept a few neighbouring types. Mismatches are
 * reported by returning false.
 */
#include "engine/core/property.h"

#include "engine/core/layout.h"
#include "engine/data/value.h"

namespace eng {

std::string_view property_type_name(PropertyType type) {
    switch (type) {
        case PropertyType::boolean:
            return "bool";
        case PropertyType::number:
            return "number";
        case PropertyType::integer:
            return "integer";
        case PropertyType::vec2:
            return "[x, y]";
        case PropertyType::color:
            return "colour";
        case PropertyType::text:
            return "text";
        case PropertyType::choice:
            return "name";
        case PropertyType::texts:
            return "list of texts";
        case PropertyType::picture:
            return "picture";
        case PropertyType::record:
            return "record";
    }
    return "?";
}

PropertyTable::PropertyTable(std::string type_name, const PropertyTable* base)
    : type_name_(std::move(type_name)), base_(base) {}

// A second entry with the same name replaces the first in place, so it keeps its position in the
// order. Only this table is searched: a base entry of that name stays as it was and is merely
// hidden from find.
PropertyInfo& PropertyTable::add_info(PropertyInfo info) {
    for (auto& p : own_)
        if (p.name == info.name) return p = std::move(info);
    own_.push_back(std::move(info));
    return own_.back();
}

const PropertyInfo* PropertyTable::find(std::string_view name) const {
    for (const PropertyTable* t = this; t; t = t->base_)
        for (const auto& p : t->own_)
            if (p.name == name) return &p;
    return nullptr;
}

// Writes out only on success, so a caller's previous value survives a mismatch. Checks are strict
// here: a number is refused for a boolean property, although property_bool would accept it.
bool property_value_from_layout(const Value& v, PropertyType type, PropertyValue& out) {
    switch (type) {
        case PropertyType::boolean:
            if (!v.is_bool()) return false;
            out = v.as_bool();
            return true;
        case PropertyType::number:
            if (!v.is_number()) return false;
            out = v.as_real();
            return true;
        case PropertyType::integer:
            if (!v.is_int()) return false;
            // Integers travel as doubles, like numbers, so 3 becomes 3.0 and magnitudes above 2^53
            // may be rounded.
            out = double(v.as_int());
            return true;
        case PropertyType::vec2: {
            Vec2 p;
            if (!read_vec2(v, p)) return false;
            out = p;
            return true;
        }
        case PropertyType::color: {
            Color c;
            if (!read_color(v, c)) return false;
            out = c;
            return true;
        }
        case PropertyType::text:
        case PropertyType::choice:
        case PropertyType::picture:
            if (!v.is_text()) return false;
            out = v.as_text();
            return true;
        // These have no conversion by type; such a property needs its own read_layout.
        case PropertyType::texts:
        case PropertyType::record:
            return false;
    }
    return false;
}

// Copies a double as it is, infinity and NaN included, so a setter that needs a finite number
// tests for it, as add_vec2_axis does.
bool property_real(const PropertyValue& v, double& out) {
    if (const double* d = std::get_if<double>(&v)) {
        out = *d;
        return true;
    }
    if (const bool* b = std::get_if<bool>(&v)) {
        out = *b ? 1.0 : 0.0;
        return true;
    }
    return false;
}

bool property_bool(const PropertyValue& v, bool& out) {
    if (const bool* b = std::get_if<bool>(&v)) {
        out = *b;
        return true;
    }
    if (const double* d = std::get_if<double>(&v)) {
        // The threshold lets a value tweened from 0 to 1 switch half way: 0.4 reads as false, 0.5
        // as true, and negatives as false.
        out = *d >= 0.5;
        return true;
    }
    return false;
}

bool property_vec2(const PropertyValue& v, Vec2& out) {
    if (const Vec2* p = std::get_if<Vec2>(&v)) {
        out = *p;
        return true;
    }
    return false;
}

bool property_color(const PropertyValue& v, Color& out) {
    if (const Color* c = std::get_if<Color>(&v)) {
        out = *c;
        return true;
    }
    if (const std::string* s = std::get_if<std::string>(&v)) return Color::from_hex(s->c_str(), out);
    return false;
}

bool property_text(const PropertyValue& v, std::string& out) {
    if (const std::string* s = std::get_if<std::string>(&v)) {
        out = *s;
        return true;
    }
    return false;
}

}  // namespace eng
