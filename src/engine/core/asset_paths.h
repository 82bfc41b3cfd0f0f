#pragma once
// Where the program reads its own files from: the game's assets, the fonts and the engine's test
// folder. The app resolves one set at start and hands it down; nothing keeps a copy of its own, so
// two apps in one process each read their own folders. No folder is compiled into the program: it
// finds them from where its own file lies, so an installed tree can be moved to another prefix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct AssetPaths {
    std::filesystem::path assets;  // layouts, pictures, sound, video, data
    std::filesystem::path fonts;   // the font faces
    std::filesystem::path tests;   // the engine's test screens and fixtures

    // The name of the small file a build tree writes beside its programs to say where its folders are.
    static constexpr const char* PATHS_FILE = "orvane-paths.txt";

    // The folders found from the running program's own directory (see beside_program).
    static AssetPaths built_in();
    // The folders for a program in `program_dir`: those named by a PATHS_FILE there (lines
    // "assets=DIR", "fonts=DIR", "tests=DIR"; a relative DIR is taken from program_dir), else the
    // installed layout: program_dir/../share/orvane, with fonts/ and tests/ inside it.
    static AssetPaths beside_program(const std::filesystem::path& program_dir);
    // The folders a run uses: assets from `assets_dir` (--assets-dir), else ORVANE_ASSETS_DIR, else the
    // built-in one; fonts from ORVANE_FONT_DIR, else the built-in one. Empty variables count as unset.
    static AssetPaths resolve(const std::optional<std::filesystem::path>& assets_dir);

    // A media path as players take it: an absolute path as is; a relative one under the assets folder
    // when a file is there, else as given (a path relative to the working folder still plays).
    std::string media_file(const std::string& path) const;
};

// The directory of the running program's file (symbolic links followed); the working directory when
// the system does not say.
std::filesystem::path program_dir();

// Where a module library the program opens at run time lives: beside the program (a build tree), else
// in ../lib/orvane from it (an installed tree); the path beside the program when neither holds the file,
// and the bare file name when the system does not say where the program is.
std::string module_path(std::string_view file_name);

}  // namespace eng
