#pragma once
// Node properties, described once per node class: name, value type, setter, getter, default and a line
// of help. A class's table chains to its base class's table, so a Control has every Node2D property.
// Tweens, animation tracks, layouts and scripted reads all reach a property through its entry here:
//
//   const PropertyTable& Node2D::property_table() {
//       static const PropertyTable table = [] {
//           PropertyTable t("Node2D", &Node::property_table());
//           t.add<Node2D>("rotation", PropertyType::number, "0", "degrees, clockwise on screen",
//                         [](const Node2D& n) -> PropertyValue { return n.rotation(); },
//                         [](Node2D& n, const PropertyValue& v) { ... });
//           return t;
//       }();
//       return table;
//   }
//
// A table is built once and never changes afterwards, so every game and test in the process shares it.
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace eng {

class Value;
struct LayoutContext;

// What a property holds, which is also what a layout must write for it.
enum class PropertyType {
    boolean,  // true / false
    number,   // a real
    integer,  // a whole number
    vec2,     // [x, y]
    color,    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1
    text,     // a text
    choice,   // one of a few names
    texts,    // a list of texts
    picture,  // a picture file under assets/
    record,   // a structure of its own (animations)
};

// The name of a type as the documents write it ("number", "[x, y]", ...).
std::string_view property_type_name(PropertyType type);

// Property values read for setters: a finite real (a bool reads as 0/1), a bool (a real reads as
// non-zero), a vector, a colour (or "#rrggbb"), a text. Each returns false when the value does not fit.
bool property_real(const PropertyValue& v, double& out);
bool property_bool(const PropertyValue& v, bool& out);
bool property_vec2(const PropertyValue& v, Vec2& out);
bool property_color(const PropertyValue& v, Color& out);
bool property_text(const PropertyValue& v, std::string& out);

struct PropertyInfo {
    std::string name;
    PropertyType type = PropertyType::number;
    std::string default_text;  // the default as a layout writes it; empty when it has none
    std::string summary;       // one line of help for the documents
    // Reads the property; empty when it is only ever written (groups).
    std::function<PropertyValue(const Node&)> get;
    // Sets the property; false when the value does not fit. Empty for a property that is only read.
    std::function<bool(Node&, const PropertyValue&)> set;
    // Reads a layout value this property takes in a form of its own (lists, pictures, records);
    // empty when the layout value is converted by type and handed to set.
    std::function<bool(Node&, const Value&, LayoutContext&)> read_layout;
    // False for a property a layout may not set (read-only ones, or those only code sets).
    bool in_layouts = true;
};

class PropertyTable {
public:
    // A table for the node type `type_name`, inheriting the properties of `base` (nullptr for none).
    explicit PropertyTable(std::string type_name, const PropertyTable* base = nullptr);

    // Adds a property of node class T with its getter and setter (either may be nullptr). The entry
    // returned may be adjusted (a layout reader, in_layouts) until the next add, which may move it.
    template <typename T>
    PropertyInfo& add(std::string name, PropertyType type, std::string default_text, std::string summary,
                      std::function<PropertyValue(const T&)> get,
                      std::function<bool(T&, const PropertyValue&)> set) {
        PropertyInfo info;
        info.name = std::move(name);
        info.type = type;
        info.default_text = std::move(default_text);
        info.summary = std::move(summary);
        // A table belongs to one class and is reached only through that class's nodes.
        if (get) info.get = [g = std::move(get)](const Node& n) { return g(static_cast<const T&>(n)); };
        if (set)
            info.set = [s = std::move(set)](Node& n, const PropertyValue& v) {
                return s(static_cast<T&>(n), v);
            };
        else
            info.in_layouts = false;
        return add_info(std::move(info));
    }
    // Adds a number property that is one axis of the vector `member` of T ("x", "zoom:y"), for tweens
    // and tracks; layouts set the whole vector. A write takes a finite number and goes through
    // `setter`, so what the class keeps from the vector (transforms, hit tests, limits) stays current.
    template <typename T>
    PropertyInfo& add_vec2_axis(std::string name, std::string summary, Vec2 T::*member, double Vec2::*axis,
                                void (T::*setter)(Vec2)) {
        PropertyInfo& p = add<T>(
            std::move(name), PropertyType::number, "", std::move(summary),
            [member, axis](const T& n) -> PropertyValue { return (n.*member).*axis; },
            [member, axis, setter](T& n, const PropertyValue& v) {
                double d = 0;
                if (!property_real(v, d) || !std::isfinite(d)) return false;
                Vec2 given = n.*member;
                given.*axis = d;
                (n.*setter)(given);
                return true;
            });
        p.in_layouts = false;
        return p;
    }
    // Adds a property described in full.
    PropertyInfo& add_info(PropertyInfo info);

    const std::string& type_name() const { return type_name_; }
    const PropertyTable* base() const { return base_; }
    // This type's own properties, in the order they were added.
    const std::vector<PropertyInfo>& own() const { return own_; }
    // The property of this type or of its bases (the nearest wins), or nullptr.
    const PropertyInfo* find(std::string_view name) const;

private:
    std::string type_name_;
    const PropertyTable* base_ = nullptr;
    std::vector<PropertyInfo> own_;
};

// A layout value as the value a property of `type` takes (numbers as reals, [x, y], colours, texts);
// false when the layout wrote another type. Lists, pictures and records are not converted here.
bool property_value_from_layout(const Value& v, PropertyType type, PropertyValue& out);

}  // namespace eng
