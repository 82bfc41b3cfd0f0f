#pragma once
// The content checks the game runs once at start, before any screen: the data files' facts and shape,
// the finished writing, and the refining rules' own tables against the catalogue. The first fault found
// stops the game with a message naming the file and the entry.
#include <filesystem>
#include <optional>

#include "state/content.h"

namespace orvane {

class ItemData;

// Loads every data file under data_dir into out and checks that the writing is finished.
std::optional<ContentError> load_content_for_start(const std::filesystem::path& data_dir, Content& out);
// Checks the rules' own tables against the loaded catalogue (call once ItemData exists).
std::optional<ContentError> check_rule_tables(const ItemData& item_data);

}  // namespace orvane
