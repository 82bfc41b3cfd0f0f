#pragma once
// AudioStreamPlayer: a node that plays one sound file on a bus, advancing with its own processing
// (so a paused screen's sounds stand still headless), and raises `finished` at the end of a sound that
// does not loop. It plays on the audio server of the tree it is in (the tree's "/Audio" service); in
// a tree without one it plays nothing. AudioService is that service: it hands its server to the
// players entering its tree and advances the players used outside nodes (add it once as a global
// service; it always processes).
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng::audio {

class AudioStreamPlayer : public Node {
public:
    // A player on no server until it enters a tree with an audio service.
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer");

    AudioPlayer& player() { return player_; }
    const AudioPlayer& player() const { return player_; }
    // The usual controls, forwarded to the player.
    void set_stream_path(const std::string& path) { player_.set_path(path); }
    const std::string& stream_path() const { return player_.path(); }
    void set_bus(const std::string& bus) { player_.set_bus(bus); }
    void set_volume_db(float db) { player_.set_volume_db(db); }
    float volume_db() const { return player_.volume_db(); }
    void set_loop(bool loop) { player_.set_loop(loop); }
    // Music through the one stream instead of a decoded chunk.
    void set_music(bool music) { player_.set_stream(music); }
    void play(double from = 0.0) { player_.play(from); }
    void stop() { player_.stop(); }
    bool is_playing() const { return player_.playing(); }
    double get_playback_position() const { return player_.playback_position(); }
    // Starts playing once the node is ready.
    void set_autoplay(bool on) { autoplay_ = on; }

    // Raised when a sound that does not loop has played to its end.
    Signal<> finished;

    // The table of AudioStreamPlayer: stream, bus, volume_db, loop, music, autoplay, playing, position.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    AudioPlayer player_;
    bool autoplay_ = false;
};

// Advances the players of a server that are not inside nodes, every frame.
class AudioService : public Node {
public:
    static constexpr const char* NAME = "Audio";
    // The service of `server`, which must outlive it.
    explicit AudioService(AudioServer& server) : Node(NAME), server_(server) {
        set_process_mode(ProcessMode::always);
    }
    // The server it hands to the players of its tree.
    AudioServer& server() { return server_; }

    // The server of the tree `node` is in (its "/Audio" service), else null.
    static AudioServer* server_of(const Node& node);

protected:
    void process(double dt) override { server_.update(dt); }

private:
    AudioServer& server_;
};

}  // namespace eng::audio
