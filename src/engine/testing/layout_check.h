#pragma once
// Loads every layout file under a folder and gathers its errors, so that a test or a script can fail
// on any layout the game ships that does not load cleanly (unknown type or property, duplicate key or
// sibling name, missing picture or sub-layout).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/layout.h"

namespace eng {

struct LayoutCheck {
    int files = 0;                    // layouts loaded
    std::vector<std::string> errors;  // each names its file and node path
};

// Every *.json under `folder` (relative to the layouts' root folder, searched at any depth, in name
// order). A folder that does not exist holds no layouts: files stays 0.
LayoutCheck check_layouts(Layouts& layouts, const std::filesystem::path& folder);

}  // namespace eng
