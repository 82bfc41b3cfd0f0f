/*
 * Turns player settings into sounding voices and steps them frame by frame. A player registers
 * with its server, loads its sound on the first play() and gets a voice from the backend;
 * advance(), called by the server's update() or by the player's owner, then moves the voice on and
 * either passes on a changed gain or reports the end. The server holds sounds weakly, so a decoded
 * effect is shared only while something else keeps it alive. Voices and sounds belong to one
 * backend, so binding to another server drops both.
 */
#include "engine/audio/audio_server.h"

#include <algorithm>

#include "engine/audio/asset_path.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace eng::audio {

AudioServer::AudioServer(Mode mode) : asset_root_(AssetPaths::built_in().assets) {
    backend_ = mode == Mode::device ? make_opening_mixer_backend() : make_null_backend();
}

AudioServer::~AudioServer() {
    // Voices must go before the device closes.
    for (AudioPlayer* p : players_) {
        p->release();
        // A player may outlive the server; the null pointer keeps its destructor from detaching
        // from one that is gone.
        p->server_ = nullptr;
    }
}

void AudioServer::attach(AudioPlayer* player) {
    players_.push_back(player);
}

void AudioServer::detach(AudioPlayer* player) {
    players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

std::shared_ptr<Sound> AudioServer::load(const std::string& path, bool stream) {
    const auto key = std::make_pair(path, stream);
    if (auto it = loaded_.find(key); it != loaded_.end())
        if (auto sound = it->second.lock()) return sound;
    auto sound = backend_->load(path, stream);
    if (!sound) {
        // Failures are remembered by path alone, so a path that fails both as stream and as chunk
        // warns once; a later success erases the entry, and a new failure warns again.
        if (!failed_[path])
            log_warning("audio: cannot load '" + path + "': " + backend_->last_error() + " (silent)");
        failed_[path] = true;
        return nullptr;
    }
    failed_.erase(path);
    // The stream is one open decoder per player, so only chunks are shared between players.
    if (!stream) loaded_[key] = sound;
    return sound;
}

void AudioServer::update(double dt) {
    backend_->frame();
    // A finished handler may create or destroy players: walk a copy and skip the ones that left.
    const std::vector<AudioPlayer*> snapshot = players_;
    for (AudioPlayer* p : snapshot)
        if (!p->self_driven_ && std::find(players_.begin(), players_.end(), p) != players_.end())
            p->advance(dt);
}

AudioPlayer::AudioPlayer(AudioServer* server) : server_(server) {
    if (server_) server_->attach(this);
}

AudioPlayer::~AudioPlayer() {
    release();
    if (server_) server_->detach(this);
}

void AudioPlayer::release() {
    voice_.reset();
    sound_.reset();
}

void AudioPlayer::bind(AudioServer* server) {
    if (server == server_) return;
    // Voices and sounds belong to the old server's backend.
    release();
    // After set_sound the path may be only a label, not a file the new server could load.
    if (made_elsewhere_) path_.clear();
    made_elsewhere_ = false;
    if (server_) server_->detach(this);
    server_ = server;
    if (server_) server_->attach(this);
}

void AudioPlayer::set_path(const std::string& path) {
    // The same path still counts as a change when the current sound came from set_sound.
    if (path == path_ && !made_elsewhere_) return;
    release();
    made_elsewhere_ = false;
    path_ = path;
}

void AudioPlayer::set_sound(std::shared_ptr<Sound> sound) {
    release();
    path_ = sound ? sound->path() : std::string();
    made_elsewhere_ = sound != nullptr;
    sound_ = std::move(sound);
}

void AudioPlayer::set_stream(bool stream) {
    if (stream == stream_) return;
    release();
    stream_ = stream;
}

void AudioPlayer::set_volume_db(float db) {
    volume_db_ = db;
    if (voice_ && server_) {
        gain_ = server_->buses().gain(bus_, volume_db_);
        voice_->set_gain(gain_);
    }
}

bool AudioPlayer::ensure_loaded() {
    if (sound_) return true;
    if (!server_ || path_.empty()) return false;
    sound_ = server_->load(resolve_asset_path(*server_, path_), stream_);
    return sound_ != nullptr;
}

void AudioPlayer::play(double from) {
    voice_.reset();
    if (!ensure_loaded()) return;
    gain_ = server_->buses().gain(bus_, volume_db_);
    voice_ = server_->backend().play(sound_, from, loop_, gain_);
    if (!voice_) log_warning("audio: cannot play '" + path_ + "': " + server_->backend().last_error());
}

void AudioPlayer::stop() {
    voice_.reset();
}

bool AudioPlayer::playing() const {
    return voice_ && voice_->playing();
}

double AudioPlayer::playback_position() const {
    return playing() ? voice_->position() : 0.0;
}

double AudioPlayer::length() const {
    return sound_ ? sound_->length() : 0.0;
}

void AudioPlayer::advance(double dt) {
    if (!voice_ || !server_) return;
    voice_->advance(dt);
    if (!voice_->playing()) {
        const bool ended = !voice_->preempted();
        // The voice goes before the handler runs, so a play() inside the handler keeps its new
        // voice.
        voice_.reset();
        if (ended && on_finished) on_finished();
        return;
    }
    const float g = server_->buses().gain(bus_, volume_db_);
    // Bus changes reach a running voice here: set_bus and the bus volumes only store their values.
    if (g != gain_) {
        gain_ = g;
        voice_->set_gain(g);
    }
}

}  // namespace eng::audio
