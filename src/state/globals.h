#pragma once
// Globals: the game state record with its typed accessors and rules, the display offset table,
// and the player's settings. A plain class: every run (and every test) builds its own.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/value.h"

namespace eng {
class Node;
}

namespace orvane {

class Save;
class SceneChanger;

class Globals {
public:
    // Builds a fresh record and the display offset table from assets_dir/data/item_offsets.json.
    // Throws std::runtime_error naming the file and the entry when that file is missing or broken.
    explicit Globals(std::filesystem::path assets_dir);
    ~Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // ---- game state record ----

    // The record itself (a map); read and written directly by the rules.
    eng::Value game_data;

    // Replaces game_data with a fresh record of new containers; anything bound to the previous
    // record's containers no longer reaches the current one.
    void reset_data();

    // Replaces game_data whole with record (a map already checked key by key) and tells the listeners.
    void replace_data(eng::Value record);

    // Called after every replacement of the record (reset_data, replace_data), in order of adding.
    void add_record_replaced_listener(std::function<void()> listener);

    // Live containers of the record: handles that share the record's own map or list, so a change
    // through one is a change of the record. Each repairs an ill-typed key to its fresh value first.
    eng::Value item_list();
    eng::Value item_discovered();
    eng::Value misc_discovered();
    eng::Value active_quests();
    eng::Value completed_quests();
    eng::Value xprogress();
    eng::Value required_items();

    // Scalar keys of the record.
    int64_t max_power() const;
    void set_max_power(int64_t v);
    // The stored power level, an int or a real as it was written.
    eng::Value power() const;
    // The stored power level as a real, whichever way it is held.
    double power_real() const;
    void set_power(int64_t v);
    void set_power(double v);
    // Stores the power gauge's level as the saves keep it: within 0 to max_power, a whole level as an
    // int and a fractional one as a real.
    void store_power(double level);
    int64_t energy_regen_rate() const;
    void set_energy_regen_rate(int64_t v);
    int64_t base_energy_increase() const;
    void set_base_energy_increase(int64_t v);
    int64_t output_increase() const;
    void set_output_increase(int64_t v);
    int64_t research_level() const;
    void set_research_level(int64_t v);
    int64_t reputation() const;
    void set_reputation(int64_t v);
    int64_t upgrade_level() const;
    void set_upgrade_level(int64_t v);
    bool improved_rough_to_fine_conversion() const;
    void set_improved_rough_to_fine_conversion(bool v);
    bool tutorial_done() const;
    void set_tutorial_done(bool v);

    // The end test: false for an empty record, else research level >= 4 and upgrade level >= 9.
    bool has_completed_all_end_conditions() const;

    // True when every element is true; an empty list gives true.
    static bool all_bool_is_true(std::initializer_list<bool> list);
    static bool all_bool_is_true(const std::vector<bool>& list);

    // Every quest key of the quest table ("q0", "q1", ...), in order, each once; the placeholder "01" is
    // not among them. Not part of the record. Empty until use_content_lists.
    std::vector<std::string> all_quests_arr;
    // Takes the quest keys and the unfinished areas from the checked content; the game calls it once at
    // start, before any screen.
    void use_content_lists(std::vector<std::string> quest_keys, std::vector<std::string> unfinished_areas);

    // The pixel shift of an item's large illustration; (0, 0) for codes without an entry.
    std::pair<int, int> get_item_offset(std::string_view code) const;

    // ---- settings ----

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
    // Writes the settings record to the settings file; false (logged) when it could not be written.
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

    // ---- boot settings, scene flow and notifications (the shell's part) ----

    // Path of the main menu screen.
    static constexpr std::string_view path_menu = "game/main_menu";
    // The build's version code, shown by the main menu; set by the boot scene.
    std::string version_code = "0.0.00";
    // Developer mode (the HUD's inventory-editor button); set by the boot scene.
    bool dev_mode = false;
    // Screen paths whose change shows the loading screen; compared by exact text.
    std::vector<std::string> loader_scenes = {std::string(path_menu)};
    // The screen most recently asked for through change_scene; empty before the first change.
    std::string queue_path;
    // What queue_path held when the latest change was asked for; empty before the second change.
    std::string previous_scene;
    // The shell's scene flow, set by it once its overlay stands; null where no shell runs.
    SceneChanger* scene_changer = nullptr;
    // Starts a change of screen behind the overlay. False, with a log line and nothing paused, when no
    // screen is registered under the path or no shell runs.
    bool change_scene(std::string_view path);
    // Raises a notification panel in the current screen's notif_holder, else in the overlay's.
    void notify_alt(const std::string& title, const std::string& text);

    // ---- unfinished areas (the HUD's part, globals_area_wip.cpp) ----

    // Whether a screen name is one of the areas still in development (the map's unfinished locations),
    // which greet the player with a one-line notice.
    bool is_area_wip(std::string_view scene_name) const;
    // On an unfinished area's screen: after one second of running game time (a pause holds the wait),
    // shows the notice. The wait belongs to owner (the screen's HUD) and ends with it.
    void check_area_wip(std::string_view scene_name, eng::Node& owner);
    // Shows the notice: the dialogue script "wip", arc "wip", story key "wip1", through the cutscene
    // manager; set by the game object. Unset, the notice is only logged.
    std::function<void()> show_area_wip_notice;

    // Connects the save store whose file operations the settings use (done by Save itself).
    void attach_save(Save* save) { save_ = save; }

private:
    void load_item_offsets(const std::filesystem::path& file);

    std::filesystem::path assets_dir_;
    std::vector<std::string> wip_areas_;
    std::unordered_map<std::string, std::pair<int, int>> item_offsets_;
    std::vector<std::function<void()>> record_replaced_;
    Save* save_ = nullptr;
};

}  // namespace orvane
