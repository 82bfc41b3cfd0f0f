#include "engine/audio/audio_stream_player.h"

#include <variant>

namespace eng::audio {

AudioStreamPlayer::AudioStreamPlayer(std::string name, AudioServer* server)
    : Node(std::move(name)), player_(server) {
    player_.set_self_driven(true);
    player_.on_finished = [this] { finished.emit(); };
}

void AudioStreamPlayer::ready() {
    if (autoplay_) play();
}

void AudioStreamPlayer::process(double dt) {
    player_.advance(dt);
}

bool AudioStreamPlayer::set_property(std::string_view name, const PropertyValue& value) {
    const std::string* s = std::get_if<std::string>(&value);
    const double* d = std::get_if<double>(&value);
    const bool* b = std::get_if<bool>(&value);
    if (name == "stream") return s ? (set_stream_path(*s), true) : false;
    if (name == "bus") return s ? (set_bus(*s), true) : false;
    if (name == "volume_db") return d ? (set_volume_db(float(*d)), true) : false;
    if (name == "loop") return b ? (set_loop(*b), true) : false;
    if (name == "music") return b ? (set_music(*b), true) : false;
    if (name == "autoplay") return b ? (set_autoplay(*b), true) : false;
    if (name == "playing") {
        if (!b) return false;
        if (*b)
            play();
        else
            stop();
        return true;
    }
    return Node::set_property(name, value);
}

PropertyValue AudioStreamPlayer::get_property(std::string_view name) const {
    if (name == "stream") return stream_path();
    if (name == "bus") return player_.bus();
    if (name == "volume_db") return double(volume_db());
    if (name == "loop") return player_.loop();
    if (name == "playing") return is_playing();
    if (name == "position") return get_playback_position();
    return Node::get_property(name);
}

AudioService::AudioService(AudioServer* server, std::string name)
    : Node(std::move(name)), server_(server ? server : &AudioServer::current()) {
    set_process_mode(ProcessMode::always);
}

}  // namespace eng::audio
