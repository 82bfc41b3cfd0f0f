/*
 * Builds Markdown tables of the properties that layout types add, and splices them into a document
 * between two marker texts. property_reference() creates a node of each type it lists, because the
 * property tables are reached through an instance, and leaves out the names that the registered
 * base already has. The two functions that fill a document share replaced_between() and differ in
 * their markers and in whether the engine's types are left out.
 */
#include "engine/testing/property_doc.h"

#include <algorithm>
#include <set>

#include "engine/core/property.h"

namespace eng {
namespace {

// Every property name a type's table chain holds.
std::set<std::string> table_names(const PropertyTable* t) {
    std::set<std::string> out;
    for (; t; t = t->base())
        for (const auto& p : t->own()) out.insert(p.name);
    return out;
}

// The properties a registered type has beyond those of its registered base, nearest table first.
std::vector<const PropertyInfo*> own_properties(const PropertyTable& table,
                                                const std::set<std::string>& inherited) {
    // Walking from the type's own table towards its bases means the first entry for a name wins,
    // so a property declared again nearer hides the one further down. The pointers lead into the
    // tables, which must outlive the result.
    std::vector<const PropertyInfo*> out;
    std::set<std::string> seen;
    for (const PropertyTable* t = &table; t; t = t->base()) {
        for (const auto& p : t->own()) {
            if (inherited.contains(p.name) || !seen.insert(p.name).second) continue;
            out.push_back(&p);
        }
    }
    return out;
}

// A bare '|' would end the Markdown table cell, so "a|b" is written as "a\|b".
std::string cell(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

}  // namespace

std::string property_reference(const LayoutRegistry& registry, const LayoutRegistry* beyond) {
    std::string out;
    for (const std::string& type : registry.type_names()) {
        if (beyond && beyond->has_type(type)) continue;
        const std::unique_ptr<Node> node = registry.create(type);
        if (!node) continue;
        const std::string base = registry.base_of(type);
        std::set<std::string> inherited;
        if (!base.empty()) {
            // The base's names are copied out, since this node is gone at the end of the if.
            if (const std::unique_ptr<Node> b = registry.create(base))
                inherited = table_names(&b->properties());
        }
        out +=
            "\n### `" + type + "`" + (base.empty() ? "" : " (has the properties of `" + base + "`)") + "\n\n";
        out += "| property | value | default | in layouts | |\n|---|---|---|---|---|\n";
        size_t rows = 0;
        for (const PropertyInfo* p : own_properties(node->properties(), inherited)) {
            ++rows;
            // read_layout alone is enough for a yes; the in_layouts flag counts when there is also
            // a setter.
            const bool in_layouts = p->read_layout || (p->in_layouts && p->set);
            out += "| `" + p->name + "` | " + std::string(property_type_name(p->type)) + " | " +
                   (p->default_text.empty() ? "" : "`" + cell(p->default_text) + "`") + " | " +
                   (in_layouts ? "yes"
                    : p->set   ? "no (code, tweens, tracks)"
                               : "no (read only)") +
                   " | " + cell(p->summary) + " |\n";
        }
        if (rows == 0) out += "| (none of its own) | | | | |\n";
    }
    return out;
}

namespace {

std::optional<std::string> replaced_between(std::string_view document, std::string_view begin_marker,
                                            std::string_view end_marker, const std::string& reference) {
    const size_t begin = document.find(begin_marker);
    if (begin == std::string_view::npos) return std::nullopt;
    const size_t body = begin + begin_marker.size();
    // The search for the end starts behind the first marker, so an end marker further up is not
    // taken. Both markers stay in the result, which lets the next run find them again.
    const size_t end = document.find(end_marker, body);
    if (end == std::string_view::npos) return std::nullopt;
    std::string out(document.substr(0, body));
    out += "\n";
    out += reference;
    out += "\n";
    out += document.substr(end);
    return out;
}

}  // namespace

std::optional<std::string> with_property_reference(std::string_view document,
                                                   const LayoutRegistry& registry) {
    return replaced_between(document, PROPERTY_DOC_BEGIN, PROPERTY_DOC_END, property_reference(registry));
}

std::optional<std::string> with_added_property_reference(std::string_view document,
                                                         const LayoutRegistry& registry,
                                                         const LayoutRegistry& engine) {
    return replaced_between(document, ADDED_PROPERTY_DOC_BEGIN, ADDED_PROPERTY_DOC_END,
                            property_reference(registry, &engine));
}

}  // namespace eng
