#pragma once
// PlayerSettings: the player's choices that outlive a game (volumes, text speed, window mode and
// size), the settings file they live in, and the hooks through which the shell applies them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/data/value.h"

namespace orvane {

class Save;

class PlayerSettings {
public:
    // Starts with the first-start values in force (the reset values with a bordered window).
    PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // Title of the settings file.
    static constexpr std::string_view SETTINGS = "settings";
    // Window mode labels by index: 0 bordered window, 1 borderless window, 2 full screen.
    static constexpr std::array<std::string_view, 3> WINDOW_MODES = {"Windowed", "Borderless", "Fullscreen"};
    struct Resolution {
        std::string_view label;
        int width;
        int height;
    };
    // Window sizes by index, with their labels.
    static constexpr std::array<Resolution, 3> RESOLUTION_OPTIONS = {Resolution{"1152 x 648", 1152, 648},
                                                                     Resolution{"1280 x 720", 1280, 720},
                                                                     Resolution{"1920 x 1080", 1920, 1080}};
    // Seconds per character of the dialogue typing, by text speed slider position (0 slowest).
    static constexpr std::array<double, 5> text_speeds = {0.1, 0.08, 0.05, 0.03, 0.01};
    // The audio buses, in the settings record's order.
    static constexpr std::array<std::string_view, 3> AUDIO_BUSES = {"Master", "BGM", "SFX"};

    // Seconds per character of the dialogue typing effect; always one of text_speeds.
    double text_speed = 0.05;
    // {"Master", "BGM", "SFX"} -> linear volume 0..1.
    eng::Value audio_settings_data;
    // {"window_mode", "resolution"} -> index into WINDOW_MODES / RESOLUTION_OPTIONS.
    eng::Value video_settings_data;

    // What the shell supplies to act on the real window; unset hooks do nothing.
    struct WindowHooks {
        std::function<void(int mode_index)> set_window_mode;  // 0 windowed, 1 borderless, 2 full screen
        std::function<void(int width, int height)> set_window_size;
        std::function<void()> center_window;
    };
    WindowHooks window_hooks;
    // Sets the linear volume (0..1) of the named audio bus; supplied by the shell.
    std::function<void(std::string_view bus, double linear)> apply_bus_volume;

    // The settings record built from the current values.
    eng::Value get_settings_data() const;
    // Writes the settings record to the settings file; false (logged) when it could not be written or
    // no save store is attached.
    bool update_settings_data();
    // How the settings file fared at start-up.
    enum class SettingsStart {
        read,        // its values are in force (repaired where out of range)
        missing,     // there was none: the first-start defaults are in force and were written
        copied,      // it could not be read; a copy was kept beside it, and the defaults replaced it
        left_as_is,  // it could be neither read nor copied: the defaults are in force and no settings
                     // write replaces the file in this run
    };
    // Start-up: reads the settings file (writing the first-start defaults when there is none, or when
    // it cannot be read and a copy of it was kept first), takes its values with out-of-range entries
    // repaired, applies the window mode and resolution, and applies the stored volumes to the buses.
    SettingsStart load_settings_data();
    // The window mode and resolution indexes a settings record holds, each the first-start one where
    // the record has no index of its table. Quiet: the full load logs what it repairs.
    struct WindowChoice {
        int64_t window_mode;
        int64_t resolution;
    };
    static WindowChoice window_choice_of(const eng::Value& record);
    // The window mode and resolution stored in the settings file of data_dir, read before the game
    // starts so that its window opens in them. Reads only (nothing is repaired, kept aside or written);
    // a missing or unreadable file gives the first-start ones.
    static WindowChoice stored_window_choice(const std::filesystem::path& data_dir);
    // Puts the reset values in force, in memory only.
    void reset_settings_data();
    // Takes the values of a settings record; unlisted text speeds, volumes outside 0..1 and
    // indexes outside the tables are repaired with a warning line each.
    void apply_settings_record(const eng::Value& record);
    // Applies and records a window mode, then centres the window. An index outside the table is
    // ignored.
    void _on_window_mode_select(int64_t index);
    // Sets the window size of that index, records it and centres the window. An index outside the
    // table is ignored.
    void _on_resolution_select(int64_t index);
    // Centres the window on the usable area of its screen (through the shell's hook).
    void center_window();
    // Sends the stored volume of every bus to the buses.
    void apply_volumes();
    // The listed text speed closest to seconds (the default when it is not a finite number).
    static double nearest_text_speed(double seconds);

    // Connects the save store whose file operations the settings use (done by Save itself); null
    // disconnects it.
    void attach_save(Save* save) { save_ = save; }

private:
    Save* save_ = nullptr;
};

}  // namespace orvane
