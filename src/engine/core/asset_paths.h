#pragma once
// Where the program reads its own files from: the game's assets, the fonts and the engine's test
// folder. The app resolves one set at start and hands it down; nothing keeps a copy of its own, so
// two apps in one process each read their own folders.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct AssetPaths {
    std::filesystem::path assets;  // layouts, pictures, sound, video, data
    std::filesystem::path fonts;   // the font faces
    std::filesystem::path tests;   // the engine's test screens and fixtures

    // The folders the build was made with, whatever the environment says.
    static AssetPaths built_in();
    // The folders a run uses: assets from `assets_dir` (--assets-dir), else ORVANE_ASSETS_DIR, else the
    // built-in one; fonts from ORVANE_FONT_DIR, else the built-in one. Empty variables count as unset.
    static AssetPaths resolve(const std::optional<std::filesystem::path>& assets_dir);

    // A media path as players take it: an absolute path as is; a relative one under the assets folder
    // when a file is there, else as given (a path relative to the working folder still plays).
    std::string media_file(const std::string& path) const;
};

}  // namespace eng
