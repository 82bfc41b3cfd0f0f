/*
 * Plays sounds on players of its own and cross-fades between two of them, driven by three
 * repeating timers. play puts a new player in the incoming slot, or in the outgoing slot while an
 * override path is pending. The elapsed timer counts ticks since the latest play and, when the
 * fade is due, calls fade_out and then fade_in, whose timers shift the volumes step by step. A
 * player that ends is only queued by its callback; process later clears the slots pointing to it
 * and destroys it.
 */
#include "shell/sound.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/asset_path.h"
#include "engine/core/log.h"

namespace orvane {

Sound::Sound(Settings settings, eng::audio::AudioServer* audio)
    : eng::Node("sound"), settings_(std::move(settings)), audio_(audio) {
    auto make_timer = [this](const char* name, double interval) {
        auto* t = emplace_child<eng::Timer>(name);
        t->set_wait_time(interval);
        // Every tick must repeat: one fade takes many volume steps, and the elapsed count goes on
        // for the whole sound.
        t->set_one_shot(false);
        return t;
    };
    fadein_timer_ = make_timer("FadeinTimer", settings_.fade_in_interval);
    fadeout_timer_ = make_timer("FadeoutTimer", settings_.fade_out_interval);
    elapsed_timer_ = make_timer("ElapsedTimer", settings_.elapsed_interval);
    fadein_timer_->timeout.connect(this, [this] { _on_fadein_timer_timeout(); });
    fadeout_timer_->timeout.connect(this, [this] { _on_fadeout_timer_timeout(); });
    elapsed_timer_->timeout.connect(this, [this] { _on_elapsed_timer_timeout(); });
}

Sound::~Sound() {
    // Players call back into finished_ when they end; make sure none can after we go.
    for (auto& p : players_) p->on_finished = nullptr;
}

// Only compares addresses, so a pointer to an owned player that is already gone gives null without
// being dereferenced. external_ is tested apart because it is not in players_.
eng::audio::AudioPlayer* Sound::alive(eng::audio::AudioPlayer* p) const {
    if (!p) return nullptr;
    if (p == external_) return p;
    for (auto& owned : players_)
        if (owned.get() == p) return p;
    return nullptr;
}

void Sound::play(const std::filesystem::path& path) {
    if (!audio_) return;
    const std::string resolved = eng::audio::resolve_asset_path(*audio_, path.string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(resolved, ec)) return;
    // Reached only when the file exists, so a failed play leaves the count, the timer and both
    // slots as they were.
    elapsed_time_ = 0;
    auto player = std::make_unique<eng::audio::AudioPlayer>(audio_);
    eng::audio::AudioPlayer* raw = player.get();
    player->set_bus(settings_.bus);
    player->set_path(resolved);
    // Removed after the frame rather than inside the server's update that reports the end.
    player->on_finished = [this, raw] { finished_.push_back(raw); };
    players_.push_back(std::move(player));
    raw->play(0.0);
    elapsed_timer_->start();
    if (!audio_override_)
        next_audio_ = raw;
    else
        active_audio_ = raw;
    // Compared with elapsed ticks. With the default settings a length of 30 gives a pivot of 30,
    // and one update_audio_info on an armed fade makes it 29, so the 29th tick starts the fades.
    crossfade_pivot_ = raw->length();
}

void Sound::arm(std::optional<std::filesystem::path> override_path) {
    is_crossfade_ = true;
    audio_override_ = std::move(override_path);
}

void Sound::crossfade(const std::filesystem::path& path, std::optional<std::filesystem::path> override_path,
                      float start_volume) {
    // Without an outgoing player the sound that came in last goes out; with neither, the new sound
    // simply starts at the given level.
    if (!active_audio()) active_audio_ = next_audio();
    const bool has_override = override_path.has_value();
    // Must come before play, which chooses the new player's slot by whether an override is
    // pending.
    arm(std::move(override_path));
    play(path);
    if (has_override)
        override_ = true;
    else if (auto* next = next_audio())
        next->set_volume_db(start_volume);
    if (auto* active = active_audio()) start_volume_ = active->volume_db();
}

void Sound::custom_crossfade(eng::audio::AudioPlayer* player,
                             std::optional<std::filesystem::path> override_path, float start_volume) {
    if (!player) {
        eng::log_warning("sound: custom cross-fade without a player; nothing done");
        return;
    }
    const bool has_override = override_path.has_value();
    arm(std::move(override_path));
    // Remembered so that alive accepts a player that is not in players_.
    if (!alive(player)) external_ = player;
    active_audio_ = player;
    if (has_override) {
        override_ = true;
    } else if (auto* next = next_audio()) {
        next->set_volume_db(start_volume);
    } else {
        eng::log_warning("sound: custom cross-fade without an incoming player; only fading out");
    }
    start_volume_ = player->volume_db();
    fade_out();
    fade_in();
}

void Sound::fade_in() {
    if (!audio_override_) {
        // A plain cross-fade: its incoming player starts near silence and has to be raised too.
        if (next_audio() && fadein_timer_->is_stopped()) fadein_timer_->start();
        return;
    }
    const std::filesystem::path target = *audio_override_;
    // The outgoing player is the one started while the override was pending.
    audio_override_.reset();
    crossfade(target, std::nullopt, OVERRIDE_START_DB);
    // crossfade has just armed the flag again through arm; the fade to the override is already
    // under way, so it is cleared.
    is_crossfade_ = false;
    fadein_timer_->start();
}

void Sound::fade_out() {
    auto* active = active_audio();
    // The elapsed tick can call this repeatedly once the fade is due; a fade-out timer already
    // running is not started again.
    if (!active || !active->playing() || !fadeout_timer_->is_stopped()) return;
    fadeout_timer_->start();
}

void Sound::update_audio_info() {
    // play sets the pivot afresh, so the shift has to follow play and counts for that sound only.
    if (is_crossfade_) crossfade_pivot_ -= settings_.crossfade_duration;
}

void Sound::_on_fadeout_timer_timeout() {
    auto* active = active_audio();
    // The level is tested before the step, so the last step may end below the floor: with a floor
    // of -50 and a step of 4, -49 becomes -53 and stays there.
    if (active && active->volume_db() > settings_.lowest_volume)
        active->set_volume_db(active->volume_db() - settings_.volume_decrease);
}

void Sound::_on_fadein_timer_timeout() {
    auto* next = next_audio();
    if (next && next->volume_db() <= FADE_IN_CEILING_DB)
        next->set_volume_db(next->volume_db() + settings_.volume_increase);
}

void Sound::_on_elapsed_timer_timeout() {
    ++elapsed_time_;
    // With an override the fades begin at the first tick, without waiting for the pivot.
    if ((is_crossfade_ && elapsed_time_ >= crossfade_pivot_) || override_) {
        fade_out();
        fade_in();
    }
}

void Sound::drop_finished() {
    // An outside player is forgotten once another takes the outgoing slot; from then on its owner
    // may let it go.
    if (external_ && active_audio_ != external_) external_ = nullptr;
    for (auto* p : finished_) {
        // Both slots are cleared before the erase below destroys the player they point to.
        if (active_audio_ == p) active_audio_ = nullptr;
        if (next_audio_ == p) next_audio_ = nullptr;
        std::erase_if(players_,
                      [p](const std::unique_ptr<eng::audio::AudioPlayer>& o) { return o.get() == p; });
    }
    finished_.clear();
}

void Sound::process(double) {
    drop_finished();
}

}  // namespace orvane
