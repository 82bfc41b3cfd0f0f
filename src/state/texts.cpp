/*
 * Resolves text keys for code and for whole node trees; apply goes through get, so an unknown key
 * in a layout shows as itself.
 */
#include "state/texts.h"

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace orvane {

const std::string& Texts::get(std::string_view key) const {
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    // Storing the key gives the returned reference something lasting to point at, and makes a
    // repeat lookup silent.
    auto [it, added] = missing_.emplace(std::string(key), std::string(key));
    if (added) eng::log_warning("no text under the key '" + std::string(key) + "'");
    return it->second;
}

void Texts::apply(eng::Node* root) const {
    if (!root) return;
    const eng::PropertyValue v = root->get_property("text");
    if (const auto* s = std::get_if<std::string>(&v); s && s->size() > 1 && (*s)[0] == '@')
        root->set_property("text", get(std::string_view(*s).substr(1)));
    for (const auto& c : root->children()) apply(c.get());
}

}  // namespace orvane
