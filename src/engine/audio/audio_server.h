#pragma once
// The audio server: the buses, the backend and every live player. The frame loop calls update(dt)
// once per frame; players then follow the device (mixer) or the frame clock (null backend), take up
// bus changes and report their ends.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_bus.h"

namespace eng::audio {

class AudioPlayer;

class AudioServer {
public:
    enum class Mode { null, device };
    // A server on the null backend or on the mixer; a device that cannot be opened logs one line and
    // falls back to the null backend. The mixer opens on a worker thread once the first frame is
    // drawn (see make_opening_mixer_backend): sounds played before it is open start once it is, and
    // real() opens it at once and waits for it.
    explicit AudioServer(Mode mode = Mode::null);
    ~AudioServer();
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    AudioBuses& buses() { return buses_; }
    const AudioBuses& buses() const { return buses_; }
    // True when sound reaches a device.
    bool real() const { return backend_->real(); }

    // Advances every player that is not self-driven by one frame of `dt` seconds.
    void update(double dt);

    // Loads a sound once per path and kind; null (logged once per path) when the file is missing or
    // unreadable.
    std::shared_ptr<Sound> load(const std::string& path, bool stream);
    AudioBackend& backend() { return *backend_; }
    // The folder relative sound paths start from (default: the built-in assets folder); the game
    // sets the one its app resolved.
    void set_asset_root(std::filesystem::path dir) { asset_root_ = std::move(dir); }
    const std::filesystem::path& asset_root() const { return asset_root_; }

private:
    friend class AudioPlayer;
    void attach(AudioPlayer* player);
    void detach(AudioPlayer* player);

    AudioBuses buses_;
    std::filesystem::path asset_root_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioPlayer*> players_;
    std::map<std::pair<std::string, bool>, std::weak_ptr<Sound>> loaded_;
    std::map<std::string, bool> failed_;
};

// A player of one sound file on a bus: volume in dB, play from a position, playback position, stop,
// looping, and `on_finished` at the end of a sound that does not loop. A player on no server keeps
// its settings and plays nothing, quietly, until it is bound to one.
class AudioPlayer {
public:
    // A player on `server` (null: on none until bind()).
    explicit AudioPlayer(AudioServer* server = nullptr);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Plays `sound` (made by the server's backend) instead of a file.
    void set_sound(std::shared_ptr<Sound> sound);
    // The file to play; a change stops the current sound.
    void set_path(const std::string& path);
    const std::string& path() const { return path_; }
    // Plays through the one music stream instead of a decoded chunk. Default: off.
    void set_stream(bool stream);
    bool stream() const { return stream_; }
    // The bus, "Master", "BGM" or "SFX" (an unknown name plays on Master alone). Default "Master".
    void set_bus(const std::string& bus) { bus_ = bus; }
    const std::string& bus() const { return bus_; }
    // Own level in dB; takes effect at once.
    void set_volume_db(float db);
    float volume_db() const { return volume_db_; }
    void set_loop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Starts from `from` seconds (restarts when playing). A missing file logs once and stays silent.
    void play(double from = 0.0);
    // Stops without reporting `on_finished`.
    void stop();
    // True while a sound plays.
    bool playing() const;
    // Seconds into the sound; 0 when not playing.
    double playback_position() const;
    // Length of the loaded sound in seconds (0 without one).
    double length() const;
    // The server it plays on (null when unbound or once that server is gone).
    AudioServer* server() const { return server_; }
    // Moves the player to `server` (null: to none). A sound playing on the old one stops without
    // reporting `on_finished`; the file, bus, level and loop stay and load again on the new one.
    void bind(AudioServer* server);
    // The gain last handed to the backend (own × bus × Master).
    float current_gain() const { return gain_; }

    // Called once when a sound that does not loop reaches its end.
    std::function<void()> on_finished;

    // A self-driven player is advanced by its owner (a node's processing) through advance(), and the
    // server's update() leaves it alone.
    void set_self_driven(bool on) { self_driven_ = on; }
    // Advances the player by dt: follows the device or the frame clock, takes up bus changes, reports
    // its end.
    void advance(double dt);

private:
    friend class AudioServer;
    bool self_driven_ = false;
    void release();
    bool ensure_loaded();

    AudioServer* server_;
    std::string path_;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    bool loop_ = false;
    bool stream_ = false;
    std::shared_ptr<Sound> sound_;
    // The sound came from set_sound (made by the backend), not from path_.
    bool made_elsewhere_ = false;
    std::unique_ptr<Voice> voice_;
    float gain_ = 1.0f;
};

}  // namespace eng::audio
