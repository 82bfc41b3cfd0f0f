#pragma once
// Globals: the service every screen reaches the game's state through. It owns one small piece per
// job and forwards to it under the names the game uses: GameState (the record and its accessors),
// PlayerSettings (the settings and the hooks that apply them), SceneRequests (changes of screen and
// notifications), UnfinishedAreas and ItemOffsets. A plain class: every run (and every test) builds
// its own.
//
// Fields that callers read and write directly (game_data, text_speed, queue_path, ...) are reference
// members bound to the piece that holds them, so `globals.game_data = ...` and
// `globals.game_state().game_data` are one object.
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/item_offsets.h"
#include "state/player_settings.h"
#include "state/scene_requests.h"
#include "state/unfinished_areas.h"

namespace orvane {

class Globals {
    // Declared first: the reference members below bind to these at construction.
    GameState state_;
    PlayerSettings settings_;
    SceneRequests scenes_;
    UnfinishedAreas areas_;
    ItemOffsets offsets_;

public:
    // Builds a fresh record and the first-start settings; the content tables come with use_content_lists.
    Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // The pieces, for code that needs only one of them.
    GameState& game_state() { return state_; }
    const GameState& game_state() const { return state_; }
    PlayerSettings& player_settings() { return settings_; }
    const PlayerSettings& player_settings() const { return settings_; }
    SceneRequests& scene_requests() { return scenes_; }
    UnfinishedAreas& unfinished_areas() { return areas_; }
    const ItemOffsets& item_offsets() const { return offsets_; }

    // ---- game state record (GameState) ----

    // The record itself (a map); read and written directly by the rules.
    eng::Value& game_data = state_.game_data;
    // Every quest key of the quest table, in order (GameState's); empty until use_content_lists.
    const std::vector<std::string>& all_quests_arr = state_.all_quests_arr;
    // Takes the quest keys, the unfinished areas and the display offsets from the checked content; the
    // game calls it once at start, before any screen.
    void use_content_lists(std::vector<std::string> quest_keys, std::vector<std::string> unfinished_areas,
                           ItemOffsetTable offsets) {
        state_.all_quests_arr = std::move(quest_keys);
        areas_.wip_areas = std::move(unfinished_areas);
        offsets_ = ItemOffsets(std::move(offsets));
    }

    // Each of these is GameState's member of the same name.
    void reset_data() { state_.reset_data(); }
    void replace_data(eng::Value record) { state_.replace_data(std::move(record)); }
    void add_record_replaced_listener(std::function<void()> listener) {
        state_.add_record_replaced_listener(std::move(listener));
    }
    eng::Value item_list() { return state_.item_list(); }
    eng::Value item_discovered() { return state_.item_discovered(); }
    eng::Value misc_discovered() { return state_.misc_discovered(); }
    eng::Value active_quests() { return state_.active_quests(); }
    eng::Value completed_quests() { return state_.completed_quests(); }
    eng::Value xprogress() { return state_.xprogress(); }
    eng::Value required_items() { return state_.required_items(); }
    int64_t max_power() const { return state_.max_power(); }
    void set_max_power(int64_t v) { state_.set_max_power(v); }
    eng::Value power() const { return state_.power(); }
    double power_real() const { return state_.power_real(); }
    void set_power(int64_t v) { state_.set_power(v); }
    void set_power(double v) { state_.set_power(v); }
    void store_power(double level) { state_.store_power(level); }
    int64_t energy_regen_rate() const { return state_.energy_regen_rate(); }
    void set_energy_regen_rate(int64_t v) { state_.set_energy_regen_rate(v); }
    int64_t base_energy_increase() const { return state_.base_energy_increase(); }
    void set_base_energy_increase(int64_t v) { state_.set_base_energy_increase(v); }
    int64_t output_increase() const { return state_.output_increase(); }
    void set_output_increase(int64_t v) { state_.set_output_increase(v); }
    int64_t research_level() const { return state_.research_level(); }
    void set_research_level(int64_t v) { state_.set_research_level(v); }
    int64_t reputation() const { return state_.reputation(); }
    void set_reputation(int64_t v) { state_.set_reputation(v); }
    int64_t upgrade_level() const { return state_.upgrade_level(); }
    void set_upgrade_level(int64_t v) { state_.set_upgrade_level(v); }
    bool improved_rough_to_fine_conversion() const { return state_.improved_rough_to_fine_conversion(); }
    void set_improved_rough_to_fine_conversion(bool v) { state_.set_improved_rough_to_fine_conversion(v); }
    bool tutorial_done() const { return state_.tutorial_done(); }
    void set_tutorial_done(bool v) { state_.set_tutorial_done(v); }
    bool has_completed_all_end_conditions() const { return state_.has_completed_all_end_conditions(); }
    static bool all_bool_is_true(std::initializer_list<bool> list) {
        return GameState::all_bool_is_true(list);
    }
    static bool all_bool_is_true(const std::vector<bool>& list) { return GameState::all_bool_is_true(list); }

    // ---- display offsets (ItemOffsets) ----

    // The pixel shift of an item's large illustration; (0, 0) for codes without an entry.
    std::pair<int, int> get_item_offset(std::string_view code) const {
        return offsets_.get_item_offset(code);
    }

    // ---- settings (PlayerSettings) ----

    // The tables and types are PlayerSettings' own, under the same names.
    static constexpr std::string_view SETTINGS = PlayerSettings::SETTINGS;
    static constexpr const auto& WINDOW_MODES = PlayerSettings::WINDOW_MODES;
    using Resolution = PlayerSettings::Resolution;
    static constexpr const auto& RESOLUTION_OPTIONS = PlayerSettings::RESOLUTION_OPTIONS;
    static constexpr const auto& text_speeds = PlayerSettings::text_speeds;
    static constexpr const auto& AUDIO_BUSES = PlayerSettings::AUDIO_BUSES;
    using WindowHooks = PlayerSettings::WindowHooks;
    using SettingsStart = PlayerSettings::SettingsStart;

    // The values and hooks, bound to PlayerSettings' fields of the same names.
    double& text_speed = settings_.text_speed;
    eng::Value& audio_settings_data = settings_.audio_settings_data;
    eng::Value& video_settings_data = settings_.video_settings_data;
    WindowHooks& window_hooks = settings_.window_hooks;
    std::function<void(std::string_view bus, double linear)>& apply_bus_volume = settings_.apply_bus_volume;

    // Each of these is PlayerSettings' member of the same name.
    eng::Value get_settings_data() const { return settings_.get_settings_data(); }
    bool update_settings_data() { return settings_.update_settings_data(); }
    SettingsStart load_settings_data() { return settings_.load_settings_data(); }
    void reset_settings_data() { settings_.reset_settings_data(); }
    void apply_settings_record(const eng::Value& record) { settings_.apply_settings_record(record); }
    void _on_window_mode_select(int64_t index) { settings_._on_window_mode_select(index); }
    void _on_resolution_select(int64_t index) { settings_._on_resolution_select(index); }
    void center_window() { settings_.center_window(); }
    void apply_volumes() { settings_.apply_volumes(); }
    static double nearest_text_speed(double seconds) { return PlayerSettings::nearest_text_speed(seconds); }
    // Connects the save store whose file operations the settings use (done by Save itself).
    void attach_save(Save* save) { settings_.attach_save(save); }

    // ---- boot values, set by the boot scene ----

    // The build's version code, shown by the main menu.
    std::string version_code = "0.0.00";
    // Developer mode (the HUD's inventory-editor button).
    bool dev_mode = false;

    // ---- changes of screen and notifications (SceneRequests) ----

    // Path of the main menu screen.
    static constexpr std::string_view path_menu = SceneRequests::path_menu;
    // Bound to SceneRequests' fields of the same names.
    std::vector<std::string>& loader_scenes = scenes_.loader_scenes;
    std::string& queue_path = scenes_.queue_path;
    std::string& previous_scene = scenes_.previous_scene;
    SceneChanger*& scene_changer = scenes_.scene_changer;
    // Starts a change of screen behind the overlay. False, with a log line and nothing paused, when no
    // screen is registered under the path or no shell runs.
    bool change_scene(std::string_view path) { return scenes_.change_scene(path); }
    // Raises a notification panel in the current screen's notif_holder, else in the overlay's.
    void notify_alt(const std::string& title, const std::string& text) { scenes_.notify_alt(title, text); }

    // ---- unfinished areas (UnfinishedAreas) ----

    // Whether a screen name is one of the unfinished areas.
    bool is_area_wip(std::string_view scene_name) const { return areas_.is_area_wip(scene_name); }
    // After one second of running game time on an unfinished area's screen, shows the notice; the
    // wait belongs to owner.
    void check_area_wip(std::string_view scene_name, eng::Node& owner) {
        areas_.check_area_wip(scene_name, owner);
    }
    // Shows the notice (set by the game object); bound to UnfinishedAreas' field.
    std::function<void()>& show_area_wip_notice = areas_.show_area_wip_notice;
};

}  // namespace orvane
