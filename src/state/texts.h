#pragma once
// Texts: the game's own captions and messages from assets/data/texts.json, looked up by key. Content
// reads and checks the file at start; Texts is handed the checked table.
#include <map>
#include <string>
#include <string_view>

namespace eng {
class Node;
}

namespace orvane {

// Text key -> text, as texts.json holds them.
using TextTable = std::map<std::string, std::string, std::less<>>;

class Texts {
public:
    Texts() = default;
    // Looks texts up in table (Content::texts()).
    explicit Texts(TextTable table) : texts_(std::move(table)) {}

    // The text of key; the key itself (with one warning line per key) when there is none.
    const std::string& get(std::string_view key) const;
    bool has(std::string_view key) const { return texts_.find(key) != texts_.end(); }

    // Replaces every "text" property under root that reads "@key" with the text of key, so layouts
    // name their captions by key.
    void apply(eng::Node* root) const;

private:
    TextTable texts_;
    mutable std::map<std::string, std::string, std::less<>> missing_;
};

}  // namespace orvane
