#pragma once
// The developer save editor's rules, kept apart from its screen: the text form it shows, the check of
// what it is about to write, the info line's time and the address of the data folder.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/value.h"

namespace orvane {

// The save value as the editor shows it: the text form, pretty-printed ("null" for no value).
std::string save_text_of(const eng::Value& value);

// Whether value may be written as the save file: a map holding a "game_data" map that the save
// store's key-by-key check takes as it is (no key missing, of the wrong type or out of range). Otherwise
// false with the reason in *why, naming the keys at fault; the check's own lines go to the log.
bool check_save_value(const eng::Value& value, std::string* why = nullptr);

// A time in UTC as "YYYY-MM-DDTHH:MM:SS".
std::string utc_stamp(std::chrono::system_clock::time_point when);

// The modification time of a file; the start of the Unix epoch when it is missing or unreadable.
std::chrono::system_clock::time_point modified_time(const std::filesystem::path& file);

// A file:// address of a local folder, every byte but letters, digits, "-._~/" percent-encoded, so
// nothing in the path can be read as another part of the address.
std::string folder_url(const std::filesystem::path& folder);

}  // namespace orvane
