// ItemOffsets: answering the display offset table.
#include "state/item_offsets.h"

namespace orvane {

std::pair<int, int> ItemOffsets::get_item_offset(std::string_view code) const {
    auto it = offsets_.find(std::string(code));
    return it == offsets_.end() ? std::pair<int, int>{0, 0} : it->second;
}

}  // namespace orvane
