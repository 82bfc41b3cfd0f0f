#pragma once
// AudioStreamPlayer: a node that plays one sound file on a bus, advancing with its own processing
// (so a paused screen's sounds stand still headless), and raises `finished` at the end of a sound that
// does not loop. AudioService is the node that advances players used outside nodes (add it once as a
// global service that always processes).
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng::audio {

class AudioStreamPlayer : public Node {
public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer", AudioServer* server = nullptr);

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
    void ready() override;
    void process(double dt) override;

private:
    AudioPlayer player_;
    bool autoplay_ = false;
};

// Advances the players of a server that are not inside nodes, every frame.
class AudioService : public Node {
public:
    explicit AudioService(AudioServer* server = nullptr, std::string name = "AudioService");
    AudioServer& server() { return *server_; }

protected:
    void process(double dt) override { server_->update(dt); }

private:
    AudioServer* server_;
};

}  // namespace eng::audio
