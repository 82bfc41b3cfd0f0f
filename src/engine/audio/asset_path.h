#pragma once
// Where relative media paths of layouts and code ("audio/bgm/bgm_1.mp3") are looked up.
#include <string>

namespace eng::audio {

// The folder relative media paths start from: ORVANE_ASSETS_DIR when set, else the source assets.
std::string asset_root();
void set_asset_root(std::string dir);
// An absolute path as is; a relative one under the asset root when a file is there, else as given.
std::string resolve_asset_path(const std::string& path);

}  // namespace eng::audio
