/*
 * Loads captions from a JSON object and puts them into a node tree wherever a node's text is "@"
 * and a key. The constructor fills the table, and apply walks the tree and asks get for each such
 * caption.
 */
#include "core/texts.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/log.h"

namespace orvane {

Texts::Texts(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::log_warning("cannot read the texts file " + file.string() + "; captions show their keys");
        return;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the
    // is_object test too.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        eng::log_warning(file.string() + ": not a JSON object; captions show their keys");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) texts_[it.key()] = it->get<std::string>();
}

const std::string& Texts::get(std::string_view key) const {
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    // Storing the missing key gives the returned reference something lasting to point to, and
    // limits the warning to once per key.
    auto [it, added] = missing_.emplace(std::string(key), std::string(key));
    if (added) eng::log_warning("no text under the key '" + std::string(key) + "'");
    return it->second;
}

void Texts::apply(eng::Node* root) const {
    if (!root) return;
    const eng::PropertyValue v = root->get_property("text");
    // "@title" is looked up as title; a lone "@" stays as it is.
    if (const auto* s = std::get_if<std::string>(&v); s && s->size() > 1 && (*s)[0] == '@')
        root->set_property("text", get(std::string_view(*s).substr(1)));
    for (const auto& c : root->children()) apply(c.get());
}

}  // namespace orvane
