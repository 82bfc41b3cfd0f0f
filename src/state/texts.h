#pragma once
// Texts: the game's own captions and messages from assets/data/texts.json, looked up by key.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class Node;
}

namespace orvane {

class Texts {
public:
    Texts() = default;
    // Reads a flat JSON map of key -> text. A missing or broken file logs one line and leaves the
    // table empty, so every lookup then answers with its key.
    explicit Texts(const std::filesystem::path& file);

    // The text of key; the key itself (with one warning line per key) when there is none.
    const std::string& get(std::string_view key) const;
    bool has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

    // Replaces every "text" property under root that reads "@key" with the text of key, so layouts
    // name their captions by key.
    void apply(eng::Node* root) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    mutable std::map<std::string, std::string, std::less<>> missing_;
};

}  // namespace orvane
