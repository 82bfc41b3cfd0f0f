#include "state/texts.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"

namespace orvane {

Texts::Texts(const std::filesystem::path& file) {
    std::string why;
    const auto bytes = eng::read_file_capped(file, eng::MAX_DECODE_BYTES, &why);
    if (!bytes) {
        eng::log_warning("cannot read the texts file " + file.string() + " (" + why +
                         "); captions show their keys");
        return;
    }
    const auto table =
        eng::from_json(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
    if (!table || !table->is_map()) {
        eng::log_warning(file.string() + ": " + (table ? std::string("not a JSON object") : why) +
                         "; captions show their keys");
        return;
    }
    for (const auto& [key, text] : *table->map())
        if (text.is_text()) texts_[key] = text.as_text();
}

const std::string& Texts::get(std::string_view key) const {
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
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
