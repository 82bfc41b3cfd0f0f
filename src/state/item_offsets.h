#pragma once
// ItemOffsets: the display offset table, the pixel shift of each item's large illustration.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace orvane {

class ItemOffsets {
public:
    // Reads the table from file (a map from three-character item code to [x, y]). Throws
    // std::runtime_error naming the file and the entry when it is missing or broken.
    explicit ItemOffsets(const std::filesystem::path& file);

    // The pixel shift of an item's large illustration; (0, 0) for codes without an entry.
    std::pair<int, int> get_item_offset(std::string_view code) const;

private:
    std::unordered_map<std::string, std::pair<int, int>> offsets_;
};

}  // namespace orvane
