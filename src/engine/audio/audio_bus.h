#pragma once
// Audio buses: "Master", "BGM" and "SFX", each a linear volume 0..1, also read and set in decibels
// (20·log10 v: 1.0 is 0 dB, 0.0 is silence). A player's loudness is its own level times its bus
// times Master; Master applies to music as well as to effects.
#include <string>
#include <string_view>
#include <vector>

namespace eng::audio {

// Decibels treated as silence: at or below this level a gain is 0.
inline constexpr float SILENCE_DB = -80.0f;

// 20·log10(v); SILENCE_DB for 0 (and below).
float linear_to_db(float linear);
// 10^(db/20); 0 at or below SILENCE_DB.
float db_to_linear(float db);

class AudioBuses {
public:
    // The three buses at full volume.
    AudioBuses();

    // Bus names in order.
    const std::vector<std::string>& names() const { return names_; }
    bool has(std::string_view bus) const;
    // Sets a bus to a linear volume, clamped to 0..1 (NaN reads as 0). Unknown buses are ignored.
    void set_volume(std::string_view bus, float linear);
    // The linear volume of a bus (unknown: 1).
    float volume(std::string_view bus) const;
    // Same in decibels.
    void set_volume_db(std::string_view bus, float db) { set_volume(bus, db_to_linear(db)); }
    float volume_db(std::string_view bus) const { return linear_to_db(volume(bus)); }
    // Gain of a player on `bus` at `own_db`: own × bus × Master (Master counted once).
    float gain(std::string_view bus, float own_db) const;

private:
    std::vector<std::string> names_;
    std::vector<float> volumes_;
};

}  // namespace eng::audio
