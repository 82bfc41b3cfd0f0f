#pragma once
// A scene tree with a null audio server and a folder of short sounds standing in for the game's
// tracks, so music and sound components run on the frame clock alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/scene_tree.h"

namespace audio_test {

inline constexpr double FRAME = 1.0 / 60;

class AudioTree {
public:
    AudioTree() {
        root_ = std::filesystem::temp_directory_path() / ("orvane_audio_" + std::to_string(::getpid()));
        const std::filesystem::path media = std::filesystem::path(ORVANE_TEST_DIR) / "fixtures/media";
        std::filesystem::create_directories(root_ / "audio/bgm");
        // The tracks are asked for by name with ".mp3"; the decoder goes by the contents.
        std::filesystem::copy_file(media / "tone_5s.ogg", root_ / "audio/bgm/bgm_1.mp3");
        std::filesystem::copy_file(media / "tone_5s.ogg", root_ / "audio/bgm/bgm_3.mp3");
        std::filesystem::copy_file(media / "tone_2s.wav", root_ / "audio/bgm/bgm_menu.mp3");
        std::filesystem::copy_file(media / "tone_2s.wav", root_ / "short.wav");
        std::filesystem::copy_file(media / "tone_5s.ogg", root_ / "long.ogg");
        tree.add_service(std::make_unique<eng::audio::AudioService>(server));
    }
    ~AudioTree() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& assets() const { return root_; }
    std::filesystem::path file(const std::string& name) const { return root_ / name; }

    eng::audio::AudioServer server{eng::audio::AudioServer::Mode::null};
    eng::SceneTree tree;

private:
    std::filesystem::path root_;
};

}  // namespace audio_test
