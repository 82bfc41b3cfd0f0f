#include "engine/audio/asset_path.h"

#include <cstdlib>
#include <filesystem>

namespace eng::audio {

namespace {

std::string& root() {
    static std::string r = [] {
        if (const char* env = std::getenv("ORVANE_ASSETS_DIR"); env && *env) return std::string(env);
#ifdef ORVANE_SOURCE_ASSETS
        return std::string(ORVANE_SOURCE_ASSETS);
#else
        return std::string("assets");
#endif
    }();
    return r;
}

}  // namespace

std::string asset_root() { return root(); }
void set_asset_root(std::string dir) { root() = std::move(dir); }

std::string resolve_asset_path(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || fs::path(path).is_absolute()) return path;
    std::error_code ec;
    const fs::path under = fs::path(root()) / path;
    if (fs::is_regular_file(under, ec)) return under.string();
    return path;
}

}  // namespace eng::audio
