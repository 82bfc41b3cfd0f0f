#include "engine/core/asset_paths.h"

#include <cstdlib>

namespace eng {

namespace {

std::optional<std::filesystem::path> from_environment(const char* name) {
    if (const char* value = std::getenv(name); value && *value) return std::filesystem::path(value);
    return std::nullopt;
}

}  // namespace

AssetPaths AssetPaths::built_in() {
    AssetPaths paths;
#ifdef ORVANE_SOURCE_ASSETS
    paths.assets = ORVANE_SOURCE_ASSETS;
#else
    paths.assets = "assets";
#endif
#ifdef ORVANE_BUILD_FONTS
    paths.fonts = ORVANE_BUILD_FONTS;
#else
    paths.fonts = "fonts";
#endif
#ifdef ORVANE_TEST_DIR
    paths.tests = ORVANE_TEST_DIR;
#else
    paths.tests = (paths.assets / ".." / "tests").lexically_normal();
#endif
    return paths;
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
