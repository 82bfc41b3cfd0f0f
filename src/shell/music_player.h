#pragma once
// MusicPlayer: the background music service. One track plays at a time on the "BGM" bus; a request
// starts the new track on a second player and hands it over to the main player on the next frame,
// so a change of screen never leaves two tracks running together. It runs through pauses, since
// screens ask for their music while the change of screen still holds the game paused.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/audio_server.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {
class SceneTree;
}

namespace orvane {

// Where the tracks live, under the game's assets.
inline constexpr std::string_view BGM_FOLDER = "audio/bgm";

class MusicPlayer : public eng::Node {
public:
    // Level every track settles at, in dB.
    static constexpr float TRACK_DB = -10.0f;
    // How fast the outgoing track is lowered and the incoming one raised while handing over, in dB/s.
    static constexpr float FADE_DB_PER_SECOND = 10.0f;
    // The bus music plays on.
    static constexpr std::string_view BUS = "BGM";

    // A player on `audio` (on none when null: it plays nothing) reading "<bgm_dir>/<track>.mp3".
    explicit MusicPlayer(std::filesystem::path bgm_dir, eng::audio::AudioServer* audio = nullptr);

    // Switches the music to a track by name; always restarts it, even when it is already playing.
    // A track without a file logs one line and the music goes silent.
    void play_song(std::string_view track);
    // Raised with the track's name at every play_song.
    eng::Signal<const std::string&> on_song_requested;

    // The file a track name maps to.
    std::filesystem::path track_path(std::string_view track) const;
    // The main player (the one heard once a hand-over is done).
    eng::audio::AudioPlayer& main_player() { return main_; }
    const eng::audio::AudioPlayer& main_player() const { return main_; }
    // The player a requested track starts on.
    eng::audio::AudioPlayer& dummy_player() { return dummy_; }
    // On from a request until the hand-over to the main player.
    bool fading() const { return fading_; }
    // The track name the main player holds (or is about to take over); empty before the first request.
    const std::string& current_track() const { return current_track_; }

    // The table of MusicPlayer: track, playing, volume_db, position, fading (all read only).
    static const eng::PropertyTable& property_table();
    const eng::PropertyTable& properties() const override { return property_table(); }

protected:
    void process(double dt) override;

private:
    std::filesystem::path bgm_dir_;
    eng::audio::AudioPlayer main_;
    eng::audio::AudioPlayer dummy_;
    std::string current_track_;
    bool fading_ = false;
};

// Builds the music service on `audio` (silent when null) for the tracks under
// assets_dir/audio/bgm and adds it to the tree as a global service; the shell's one call.
MusicPlayer& install_music_player(eng::SceneTree& tree, const std::filesystem::path& assets_dir,
                                  eng::audio::AudioServer* audio = nullptr);

}  // namespace orvane
