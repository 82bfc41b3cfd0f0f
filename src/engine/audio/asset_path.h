#pragma once
// Where relative media paths of layouts and code ("audio/bgm/bgm_1.mp3") are looked up: under the
// assets folder of the audio server that plays them.
#include <string>

namespace eng::audio {

class AudioServer;

// An absolute path as is; a relative one under `server`'s asset root when a file is there, else as
// given.
std::string resolve_asset_path(const AudioServer& server, const std::string& path);

}  // namespace eng::audio
