/*
 * Wraps an AudioPlayer in a scene node and finds the audio server for it. Entering a tree binds
 * the player to the server of that tree's audio service, ready() may start it, and each process()
 * call advances it, which is where its end turns into the `finished` signal. The property table
 * exposes the same controls by name to layouts and other generic code, going through the node's
 * own setters. Without a service the player is bound to no server, and play() does nothing.
 */
#include "engine/audio/audio_stream_player.h"

#include <variant>

#include "engine/core/property.h"
#include "engine/core/scene_tree.h"

namespace eng::audio {

AudioStreamPlayer::AudioStreamPlayer(std::string name) : Node(std::move(name)) {
    // Keeps the server's update() from advancing the player a second time in a frame, since
    // process() already does.
    player_.set_self_driven(true);
    player_.on_finished = [this] { finished.emit(); };
}

void AudioStreamPlayer::enter_tree() {
    // Binding again to the same server changes nothing, so a sound survives re-entry into its
    // tree; a different server, or none, drops it.
    player_.bind(AudioService::server_of(*this));
}

void AudioStreamPlayer::ready() {
    if (autoplay_) play();
}

void AudioStreamPlayer::process(double dt) {
    player_.advance(dt);
}

// Built once on first use and chained to Node's table. A setter returns false and leaves the
// player unchanged when the value holds another type.
const PropertyTable& AudioStreamPlayer::property_table() {
    static const PropertyTable table = [] {
        using V = const PropertyValue&;
        PropertyTable t("AudioStreamPlayer", &Node::property_table());
        t.add<AudioStreamPlayer>(
            "stream", PropertyType::text, "\"\"", "the sound or music file under assets/",
            [](const AudioStreamPlayer& p) -> PropertyValue { return p.stream_path(); },
            [](AudioStreamPlayer& p, V v) {
                const std::string* s = std::get_if<std::string>(&v);
                return s ? (p.set_stream_path(*s), true) : false;
            });
        t.add<AudioStreamPlayer>(
            "bus", PropertyType::text, "\"Master\"", "`Master`, `BGM` or `SFX`",
            [](const AudioStreamPlayer& p) -> PropertyValue { return p.player_.bus(); },
            [](AudioStreamPlayer& p, V v) {
                const std::string* s = std::get_if<std::string>(&v);
                return s ? (p.set_bus(*s), true) : false;
            });
        t.add<AudioStreamPlayer>(
            "volume_db", PropertyType::number, "0", "the player's own loudness",
            [](const AudioStreamPlayer& p) -> PropertyValue { return double(p.volume_db()); },
            [](AudioStreamPlayer& p, V v) {
                // Only a double is accepted; it is narrowed to the player's float.
                const double* d = std::get_if<double>(&v);
                return d ? (p.set_volume_db(float(*d)), true) : false;
            });
        t.add<AudioStreamPlayer>(
            "loop", PropertyType::boolean, "false", "starts again at the end",
            [](const AudioStreamPlayer& p) -> PropertyValue { return p.player_.loop(); },
            [](AudioStreamPlayer& p, V v) {
                const bool* b = std::get_if<bool>(&v);
                return b ? (p.set_loop(*b), true) : false;
            });
        // The null getter makes this property write-only, as it does for autoplay below.
        t.add<AudioStreamPlayer>("music", PropertyType::boolean, "false", "streams through the music channel",
                                 nullptr, [](AudioStreamPlayer& p, V v) {
                                     const bool* b = std::get_if<bool>(&v);
                                     return b ? (p.set_music(*b), true) : false;
                                 });
        t.add<AudioStreamPlayer>("autoplay", PropertyType::boolean, "false", "plays when ready", nullptr,
                                 [](AudioStreamPlayer& p, V v) {
                                     const bool* b = std::get_if<bool>(&v);
                                     return b ? (p.set_autoplay(*b), true) : false;
                                 });
        t.add<AudioStreamPlayer>(
             "playing", PropertyType::boolean, "", "setting it plays or stops",
             [](const AudioStreamPlayer& p) -> PropertyValue { return p.is_playing(); },
             [](AudioStreamPlayer& p, V v) {
                 const bool* b = std::get_if<bool>(&v);
                 if (!b) return false;
                 // Setting true while a sound plays restarts it from the beginning, as play()
                 // does.
                 if (*b)
                     p.play();
                 else
                     p.stop();
                 return true;
             })
            .in_layouts = false;
        t.add<AudioStreamPlayer>(
            "position", PropertyType::number, "", "seconds played (read only)",
            [](const AudioStreamPlayer& p) -> PropertyValue { return p.get_playback_position(); }, nullptr);
        return t;
    }();
    return table;
}

// The service is looked up by name directly under the root, so one placed deeper is not found. A
// child of that name but of another type fails the cast and gives null, just like no child at all.
AudioServer* AudioService::server_of(const Node& node) {
    if (SceneTree* tree = node.tree())
        if (auto* service = dynamic_cast<AudioService*>(tree->root()->child_named(NAME)))
            return &service->server();
    return nullptr;
}

}  // namespace eng::audio
