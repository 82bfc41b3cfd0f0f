#pragma once
// Sound: a cross-fading sound component. Each `play` starts the sound on a new player of its own
// (on the "SFX" bus) that goes away once its sound has ended; fade-out, fade-in and elapsed timers
// lower the outgoing player, raise the incoming one and start an armed cross-fade at its moment, or
// cross-fade to an override sound. Outgoing players are never stopped: they run on at the floor
// volume until they end.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"

namespace orvane {

class Sound : public eng::Node {
public:
    // Per-instance settings; the timers take their intervals from here when the component is made.
    struct Settings {
        double crossfade_duration = 1.0;  // seconds an armed cross-fade is moved earlier by update_audio_info
        float volume_increase = 0.0f;     // dB added to the incoming player per fade-in tick
        float volume_decrease = 0.0f;     // dB taken from the outgoing player per fade-out tick
        float lowest_volume = -50.0f;     // dB floor of fading out (-10, -50 or -81)
        double fade_in_interval = 0.1;    // seconds between fade-in ticks
        double fade_out_interval = 0.1;   // seconds between fade-out ticks
        double elapsed_interval = 1.0;    // seconds per elapsed tick (crossfade_pivot counts these)
        std::string bus = "SFX";
    };
    // Start level of an incoming player when none is given, in dB.
    static constexpr float SILENT_START_DB = -81.0f;
    // Level an override starts at when faded in, in dB.
    static constexpr float OVERRIDE_START_DB = -30.0f;
    // The incoming player stops rising once above this level, in dB.
    static constexpr float FADE_IN_CEILING_DB = -10.0f;

    // A component named "sound" playing on `audio` (on none when null: it plays nothing).
    explicit Sound(Settings settings, eng::audio::AudioServer* audio = nullptr);
    explicit Sound(eng::audio::AudioServer* audio = nullptr) : Sound(Settings{}, audio) {}
    ~Sound() override;

    // Starts the sound at `path` on a new player; does nothing when no file is there.
    void play(const std::filesystem::path& path);
    // Starts a sound and arms a cross-fade to it (or, with an override, to the override).
    void crossfade(const std::filesystem::path& path, std::optional<std::filesystem::path> override_path = {},
                   float start_volume = SILENT_START_DB);
    // Makes an already playing player the outgoing one and starts fading at once. A player the
    // component does not own must outlive the fade (until another player goes out in its place).
    void custom_crossfade(eng::audio::AudioPlayer* player,
                          std::optional<std::filesystem::path> override_path = {},
                          float start_volume = SILENT_START_DB);
    // Cross-fades to a pending override, if there is one; otherwise starts raising the incoming player.
    void fade_in();
    // Starts lowering the outgoing player, when it plays and no fade-out is running.
    void fade_out();
    // Moves an armed cross-fade crossfade_duration seconds earlier.
    void update_audio_info();

    const Settings& settings() const { return settings_; }
    // The player being faded out (or started while an override was pending); may be null.
    eng::audio::AudioPlayer* active_audio() const { return alive(active_audio_); }
    // The player being faded in; may be null.
    eng::audio::AudioPlayer* next_audio() const { return alive(next_audio_); }
    const std::optional<std::filesystem::path>& audio_override() const { return audio_override_; }
    bool override_on() const { return override_; }
    float start_volume() const { return start_volume_; }
    int elapsed_time() const { return elapsed_time_; }
    bool is_crossfade() const { return is_crossfade_; }
    double crossfade_pivot() const { return crossfade_pivot_; }
    // Players still owned (live sounds).
    size_t player_count() const { return players_.size(); }

    eng::Timer* fadein_timer() const { return fadein_timer_; }
    eng::Timer* fadeout_timer() const { return fadeout_timer_; }
    eng::Timer* elapsed_timer() const { return elapsed_timer_; }

protected:
    void process(double dt) override;

private:
    void _on_fadein_timer_timeout();
    void _on_fadeout_timer_timeout();
    void _on_elapsed_timer_timeout();
    eng::audio::AudioPlayer* alive(eng::audio::AudioPlayer* p) const;
    void arm(std::optional<std::filesystem::path> override_path);
    void drop_finished();

    Settings settings_;
    eng::audio::AudioServer* audio_;
    std::vector<std::unique_ptr<eng::audio::AudioPlayer>> players_;
    std::vector<eng::audio::AudioPlayer*> finished_;
    eng::audio::AudioPlayer* active_audio_ = nullptr;
    eng::audio::AudioPlayer* next_audio_ = nullptr;
    eng::audio::AudioPlayer* external_ = nullptr;  // an outgoing player handed in from outside
    std::optional<std::filesystem::path> audio_override_;
    bool override_ = false;
    float start_volume_ = 0.0f;
    int elapsed_time_ = 0;
    bool is_crossfade_ = false;
    double crossfade_pivot_ = 0.0;
    eng::Timer* fadein_timer_ = nullptr;
    eng::Timer* fadeout_timer_ = nullptr;
    eng::Timer* elapsed_timer_ = nullptr;
};

}  // namespace orvane
