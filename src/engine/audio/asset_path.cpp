/*
 * Builds a temporary lookup rooted at the server's asset folder and lets it choose the path.
 */
#include "engine/audio/asset_path.h"

#include "engine/audio/audio_server.h"
#include "engine/core/asset_paths.h"

namespace eng::audio {

std::string resolve_asset_path(const AudioServer& server, const std::string& path) {
    AssetPaths paths;
    paths.assets = server.asset_root();
    return paths.media_file(path);
}

}  // namespace eng::audio
