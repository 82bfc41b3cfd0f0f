#pragma once
// The content checks the game runs once at start, before any screen: the data files' facts and shape
// and the finished writing. The first fault found stops the game with a message naming the file and the
// entry.
#include <filesystem>
#include <optional>

#include "state/content.h"

namespace orvane {

// Loads every data file under data_dir into out and checks that the writing is finished.
std::optional<ContentError> load_content_for_start(const std::filesystem::path& data_dir, Content& out);

}  // namespace orvane
