#pragma once
// Layout files are read into engine Values by the engine's own strict reader, which notes keys given
// twice instead of losing them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layout.h"

namespace eng {

// A key that appears twice in one object: the later value stands, in the earlier place.
struct LayoutDuplicateKey {
    std::vector<std::string> pointer;  // keys and array indices from the root to the object
    std::string key;
};

// Reads layout text into doc; false with a reason naming line and column when it is not JSON.
bool read_layout_json(std::string_view text, LayoutValue& doc, std::vector<LayoutDuplicateKey>& duplicates,
                      std::string* error);

}  // namespace eng
