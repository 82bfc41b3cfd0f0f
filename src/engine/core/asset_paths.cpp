#include "engine/core/asset_paths.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"

namespace eng {

namespace {

std::optional<std::filesystem::path> from_environment(const char* name) {
    if (const char* value = std::getenv(name); value && *value) return std::filesystem::path(value);
    return std::nullopt;
}

// Reads a build tree's paths file into paths; false when there is none.
bool read_paths_file(const std::filesystem::path& program_dir, AssetPaths& paths) {
    const std::filesystem::path file = program_dir / AssetPaths::PATHS_FILE;
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::filesystem::path dir =
            eq == std::string::npos ? std::filesystem::path() : program_dir / line.substr(eq + 1);
        std::filesystem::path* slot = key == "assets"  ? &paths.assets
                                      : key == "fonts" ? &paths.fonts
                                      : key == "tests" ? &paths.tests
                                                       : nullptr;
        if (!slot || eq == std::string::npos || eq + 1 == line.size()) {
            log_warning(file.string() + ":" + std::to_string(number) +
                        ": not a folder line, skipped: " + line);
            continue;
        }
        *slot = dir.lexically_normal();
    }
    return true;
}

}  // namespace

std::filesystem::path program_dir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.is_absolute()) return exe.parent_path();
    return std::filesystem::current_path(ec);
}

std::string module_path(std::string_view file_name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.is_absolute()) return std::string(file_name);
    const fs::path beside = exe.parent_path() / file_name;
    if (fs::is_regular_file(beside, ec)) return beside.string();
    const fs::path in_lib = (exe.parent_path() / ".." / "lib" / "orvane" / file_name).lexically_normal();
    if (fs::is_regular_file(in_lib, ec)) return in_lib.string();
    return beside.string();
}

AssetPaths AssetPaths::beside_program(const std::filesystem::path& program_dir) {
    const std::filesystem::path share = (program_dir / ".." / "share" / "orvane").lexically_normal();
    AssetPaths paths{share, share / "fonts", share / "tests"};
    read_paths_file(program_dir, paths);
    return paths;
}

AssetPaths AssetPaths::built_in() {
    return beside_program(program_dir());
}

AssetPaths AssetPaths::resolve(const std::optional<std::filesystem::path>& assets_dir) {
    AssetPaths paths = built_in();
    if (assets_dir)
        paths.assets = *assets_dir;
    else if (auto env = from_environment("ORVANE_ASSETS_DIR"))
        paths.assets = *env;
    if (auto env = from_environment("ORVANE_FONT_DIR")) paths.fonts = *env;
    return paths;
}

std::string AssetPaths::media_file(const std::string& path) const {
    namespace fs = std::filesystem;
    if (path.empty() || fs::path(path).is_absolute()) return path;
    std::error_code ec;
    const fs::path under = assets / path;
    if (fs::is_regular_file(under, ec)) return under.string();
    return path;
}

}  // namespace eng
