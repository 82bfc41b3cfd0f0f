#pragma once
// The per-user data directory and atomic file replacement. The real implementation lives in
// engine/user_dir.h; until that file is part of the tree, a small stand-in with the same
// declarations is compiled from atomic_write_shim.cpp so the platform can already write screenshots.
#if __has_include("engine/user_dir.h")
#include "engine/user_dir.h"
#else
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace eng {

// Replaces `path` with `bytes` atomically (temporary file in the same folder, full write, fdatasync,
// rename, fsync of the folder). On failure the old file is untouched, the temporary file removed,
// `error` describes the failure and false is returned.
bool write_file_atomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error = nullptr);

// The per-user data directory of the game.
class UserDir {
public:
    // The flag's folder, else $ORVANE_DATA_DIR, else $XDG_DATA_HOME/orvane (an empty or relative value
    // counts as unset), else ~/.local/share/orvane; the folder is created.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& flag_dir);
};

}  // namespace eng
#define ORVANE_ATOMIC_WRITE_SHIM 1
#endif
