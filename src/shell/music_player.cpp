/*
 * Plays background music through two audio players that share one fading flag. A request loads the
 * track into dummy_, starts it from the beginning and raises the flag. The next process call
 * advances both players by the frame time, moves path and position over to main_ and lowers the
 * flag. Between requests main_ alone carries the music and process does no more than advance the
 * players.
 */
#include "shell/music_player.h"

#include <algorithm>

#include "engine/core/property.h"
#include "engine/core/scene_tree.h"

namespace orvane {

namespace {

void setup(eng::audio::AudioPlayer& player) {
    player.set_bus(std::string(MusicPlayer::BUS));
    player.set_stream(true);
    // Our tracks are written to loop without a seam.
    player.set_loop(true);
    player.set_volume_db(MusicPlayer::TRACK_DB);
    // Advanced by the service itself, so the hand-over sees exactly where the new track has got to.
    player.set_self_driven(true);
}

}  // namespace

MusicPlayer::MusicPlayer(std::filesystem::path bgm_dir, eng::audio::AudioServer* audio)
    : eng::Node("MusicPlayer"), bgm_dir_(std::move(bgm_dir)), main_(audio), dummy_(audio) {
    set_process_mode(eng::ProcessMode::always);
    setup(main_);
    setup(dummy_);
}

std::filesystem::path MusicPlayer::track_path(std::string_view track) const {
    return bgm_dir_ / (std::string(track) + ".mp3");
}

// A second request before the next frame simply reloads dummy_, so only the last track asked for
// reaches main_.
void MusicPlayer::play_song(std::string_view track) {
    current_track_ = std::string(track);
    dummy_.set_path(track_path(track).string());
    // dummy_ starts at the very level the hand-over waits for, so the first process call after a
    // request already completes the change.
    dummy_.set_volume_db(TRACK_DB);
    dummy_.play(0.0);
    fading_ = true;
    const std::string requested = current_track_;  // a listener may ask for another track
    on_song_requested.emit(requested);
}

void MusicPlayer::process(double dt) {
    main_.advance(dt);
    dummy_.advance(dt);
    if (!fading_) return;
    // With dt = 0.016 the step is 0.16 dB: main_ goes from -10 to -10.16 and dummy_ to -9.84,
    // which is not below TRACK_DB, so the hand-over follows in the same call.
    const float step = FADE_DB_PER_SECOND * static_cast<float>(dt);
    main_.set_volume_db(main_.volume_db() - step);
    dummy_.set_volume_db(dummy_.volume_db() + step);
    if (dummy_.volume_db() < TRACK_DB) return;
    // The hand-over: the new track goes on in the main player from where it has got to.
    const double position = dummy_.playback_position();
    main_.stop();
    main_.set_volume_db(TRACK_DB);
    dummy_.set_volume_db(TRACK_DB);
    main_.set_path(dummy_.path());
    // When the new track neither plays nor has a length, main_ stays stopped, so the old track
    // does not carry on.
    if (dummy_.playing() || dummy_.length() > 0) main_.play(position);
    dummy_.stop();
    fading_ = false;
}

// During a hand-over "track" already names the new song, while the playing, volume and position
// entries still describe main_ and so the old one.
const eng::PropertyTable& MusicPlayer::property_table() {
    static const eng::PropertyTable table = [] {
        using P = eng::PropertyValue;
        using eng::PropertyType;
        eng::PropertyTable t("MusicPlayer", &eng::Node::property_table());
        t.add<MusicPlayer>(
            "track", PropertyType::text, "", "the track playing",
            [](const MusicPlayer& m) -> P { return m.current_track_; }, nullptr);
        t.add<MusicPlayer>(
            "playing", PropertyType::boolean, "", "",
            [](const MusicPlayer& m) -> P { return m.main_.playing(); }, nullptr);
        t.add<MusicPlayer>(
            "volume_db", PropertyType::number, "", "",
            [](const MusicPlayer& m) -> P { return double(m.main_.volume_db()); }, nullptr);
        t.add<MusicPlayer>(
            "position", PropertyType::number, "", "seconds into the track",
            [](const MusicPlayer& m) -> P { return m.main_.playback_position(); }, nullptr);
        t.add<MusicPlayer>(
            "fading", PropertyType::boolean, "", "", [](const MusicPlayer& m) -> P { return m.fading_; },
            nullptr);
        return t;
    }();
    return table;
}

// The tree takes ownership of the player; the returned reference does not keep it alive.
MusicPlayer& install_music_player(eng::SceneTree& tree, const std::filesystem::path& assets_dir,
                                  eng::audio::AudioServer* audio) {
    auto player = std::make_unique<MusicPlayer>(assets_dir / BGM_FOLDER, audio);
    return *static_cast<MusicPlayer*>(tree.add_service(std::move(player)));
}

}  // namespace orvane
