#pragma once
// ItemOffsets: the display offset table, the pixel shift of each item's large illustration.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace orvane {

// Item code -> pixel shift (x, y), as Content reads it from item_offsets.json.
using ItemOffsetTable = std::unordered_map<std::string, std::pair<int, int>>;

class ItemOffsets {
public:
    // An empty table: every item is drawn unshifted until use_table.
    ItemOffsets() = default;
    // Takes the checked table from Content.
    explicit ItemOffsets(ItemOffsetTable table) : offsets_(std::move(table)) {}

    // The pixel shift of an item's large illustration; (0, 0) for codes without an entry.
    std::pair<int, int> get_item_offset(std::string_view code) const;

private:
    ItemOffsetTable offsets_;
};

}  // namespace orvane
