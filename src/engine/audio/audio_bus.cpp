/*
 * Keeps linear volumes in a vector parallel to the bus names and multiplies them into gains;
 * decibels are converted on the way in or out.
 */
#include "engine/audio/audio_bus.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {

// The negated test also sends NaN to silence.
float linear_to_db(float linear) {
    if (!(linear > 0.0f)) return SILENCE_DB;
    return std::max(SILENCE_DB, 20.0f * std::log10(linear));
}

float db_to_linear(float db) {
    if (std::isnan(db) || db <= SILENCE_DB) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

AudioBuses::AudioBuses() : names_{"Master", "BGM", "SFX"}, volumes_(3, 1.0f) {}

bool AudioBuses::has(std::string_view bus) const {
    return std::find(names_.begin(), names_.end(), bus) != names_.end();
}

void AudioBuses::set_volume(std::string_view bus, float linear) {
    const auto it = std::find(names_.begin(), names_.end(), bus);
    if (it == names_.end()) return;
    volumes_[it - names_.begin()] = std::isnan(linear) ? 0.0f : std::clamp(linear, 0.0f, 1.0f);
}

float AudioBuses::volume(std::string_view bus) const {
    const auto it = std::find(names_.begin(), names_.end(), bus);
    return it == names_.end() ? 1.0f : volumes_[it - names_.begin()];
}

// With BGM and Master at 0.5, a player at -20 dB gets 0.1 × 0.5 × 0.5 = 0.025; on Master itself,
// 0.05.
float AudioBuses::gain(std::string_view bus, float own_db) const {
    float g = db_to_linear(own_db) * volume("Master");
    if (bus != "Master") g *= volume(bus);
    return g;
}

}  // namespace eng::audio
