// PlayerSettings: the values, their file, their repair and their start-up.
#include "state/player_settings.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "engine/platform/user_dir.h"
#include "state/save.h"

namespace orvane {
namespace {

constexpr double DEFAULT_TEXT_SPEED = 0.05;
constexpr int64_t FIRST_START_WINDOW_MODE = 0;
constexpr int64_t DEFAULT_RESOLUTION = 1;

// The entry `key` of the video record when it is an index of a table of `count` entries.
std::optional<int64_t> table_index(const eng::Value& video, std::string_view key, size_t count) {
    const eng::Value v = video.get(key);
    if (v.is_int() && v.as_int() >= 0 && static_cast<size_t>(v.as_int()) < count) return v.as_int();
    return std::nullopt;
}

bool is_listed_speed(double s) {
    for (double t : PlayerSettings::text_speeds)
        if (std::fabs(s - t) < 1e-9) return true;
    return false;
}

}  // namespace

PlayerSettings::PlayerSettings() {
    reset_settings_data();
    // The first start differs from the reset values in the window mode only.
    video_settings_data["window_mode"] = FIRST_START_WINDOW_MODE;
}

double PlayerSettings::nearest_text_speed(double seconds) {
    if (!std::isfinite(seconds)) return DEFAULT_TEXT_SPEED;
    double best = text_speeds[0];
    for (double t : text_speeds)
        if (std::fabs(seconds - t) < std::fabs(seconds - best)) best = t;
    return best;
}

eng::Value PlayerSettings::get_settings_data() const {
    eng::Value video = eng::Value::map_of({{"window_mode", video_settings_data.get("window_mode")},
                                           {"resolution", video_settings_data.get("resolution")}});
    eng::Value audio = eng::Value::new_map();
    for (std::string_view bus : AUDIO_BUSES) audio[bus] = audio_settings_data.get(bus).as_real(1.0);
    return eng::Value::map_of(
        {{"text_speed", text_speed}, {"video_settings_data", video}, {"audio_settings_data", audio}});
}

bool PlayerSettings::update_settings_data() {
    if (!save_) {
        eng::log_error("settings cannot be written: no save store attached");
        return false;
    }
    return save_->_game_save(SETTINGS, get_settings_data());
}

void PlayerSettings::reset_settings_data() {
    text_speed = DEFAULT_TEXT_SPEED;
    audio_settings_data = eng::Value::map_of({{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}});
    video_settings_data = eng::Value::map_of({{"window_mode", 1}, {"resolution", DEFAULT_RESOLUTION}});
}

void PlayerSettings::apply_settings_record(const eng::Value& record) {
    const eng::Value speed = record.get("text_speed");
    if (speed.is_number() && is_listed_speed(speed.as_real())) {
        text_speed = nearest_text_speed(speed.as_real());
    } else {
        text_speed = speed.is_number() ? nearest_text_speed(speed.as_real()) : DEFAULT_TEXT_SPEED;
        eng::log_warning("settings: text speed is not one of the listed speeds; using " +
                         std::to_string(text_speed));
    }

    const eng::Value video = record.get("video_settings_data");
    auto index = [&](std::string_view key, size_t count, int64_t fallback) {
        if (std::optional<int64_t> i = table_index(video, key, count)) return *i;
        eng::log_warning("settings: \"" + std::string(key) + "\" is not an index of its table; using " +
                         std::to_string(fallback));
        return fallback;
    };
    const int64_t mode = index("window_mode", WINDOW_MODES.size(), FIRST_START_WINDOW_MODE);
    const int64_t res = index("resolution", RESOLUTION_OPTIONS.size(), DEFAULT_RESOLUTION);
    video_settings_data = eng::Value::map_of({{"window_mode", mode}, {"resolution", res}});

    const eng::Value audio = record.get("audio_settings_data");
    eng::Value volumes = eng::Value::new_map();
    for (std::string_view bus : AUDIO_BUSES) {
        const eng::Value v = audio.get(bus);
        double linear = v.as_real(1.0);
        if (!v.is_number() || !std::isfinite(linear)) {
            eng::log_warning("settings: volume \"" + std::string(bus) + "\" is not a number; using 1.0");
            linear = 1.0;
        } else if (linear < 0.0 || linear > 1.0) {
            linear = linear < 0.0 ? 0.0 : 1.0;
            eng::log_warning("settings: volume \"" + std::string(bus) + "\" is outside 0..1; using " +
                             std::to_string(linear));
        }
        volumes[bus] = linear;
    }
    audio_settings_data = volumes;
}

PlayerSettings::WindowChoice PlayerSettings::window_choice_of(const eng::Value& record) {
    const eng::Value video = record.get("video_settings_data");
    return {table_index(video, "window_mode", WINDOW_MODES.size()).value_or(FIRST_START_WINDOW_MODE),
            table_index(video, "resolution", RESOLUTION_OPTIONS.size()).value_or(DEFAULT_RESOLUTION)};
}

PlayerSettings::WindowChoice PlayerSettings::stored_window_choice(const std::filesystem::path& data_dir) {
    // The same file the save store reads at start, read here without its checks' consequences: what
    // is wrong with it is told and mended by the full load in a moment.
    const std::filesystem::path path = data_dir / (std::string(SETTINGS) + std::string(Save::RECORD_FORMAT));
    const auto bytes = eng::read_file_capped(path, eng::MAX_DECODE_BYTES);
    std::optional<eng::Value> record;
    if (bytes) record = eng::from_cbor(*bytes);
    return window_choice_of(record && record->is_map() ? *record : eng::Value());
}

PlayerSettings::SettingsStart PlayerSettings::load_settings_data() {
    eng::Value record = save_ ? save_->_game_load(SETTINGS) : eng::Value();
    SettingsStart start = SettingsStart::read;
    if (!record.is_map()) {
        start = save_ && save_->exists(SETTINGS) ? SettingsStart::copied : SettingsStart::missing;
        // A file that is there but does not read (no right to it, bytes that do not decode, too large,
        // not a record) is the player's: it is copied before the defaults replace it. When it cannot
        // be copied it stays as it is, and the player is told once that settings go unsaved.
        if (start == SettingsStart::copied && !save_->keep_unreadable(SETTINGS, true).copied)
            start = SettingsStart::left_as_is;
        if (start != SettingsStart::left_as_is) {
            update_settings_data();
            if (save_) record = save_->_game_load(SETTINGS);
        }
    }
    // When the file could neither be read nor written the values in force (the first-start
    // defaults, from construction) stay for the run.
    if (record.is_map()) apply_settings_record(record);
    _on_window_mode_select(video_settings_data.get("window_mode").as_int());
    _on_resolution_select(video_settings_data.get("resolution").as_int());
    // The stored volumes reach the buses now, so the first screens already play at them.
    apply_volumes();
    return start;
}

void PlayerSettings::_on_window_mode_select(int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= WINDOW_MODES.size()) return;
    if (window_hooks.set_window_mode) window_hooks.set_window_mode(static_cast<int>(index));
    video_settings_data["window_mode"] = index;
    center_window();
}

void PlayerSettings::_on_resolution_select(int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= RESOLUTION_OPTIONS.size()) return;
    const Resolution& r = RESOLUTION_OPTIONS[static_cast<size_t>(index)];
    if (window_hooks.set_window_size) window_hooks.set_window_size(r.width, r.height);
    video_settings_data["resolution"] = index;
    center_window();
}

void PlayerSettings::center_window() {
    if (window_hooks.center_window) window_hooks.center_window();
}

void PlayerSettings::apply_volumes() {
    if (!apply_bus_volume) return;
    for (std::string_view bus : AUDIO_BUSES) apply_bus_volume(bus, audio_settings_data.get(bus).as_real(1.0));
}

}  // namespace orvane
