#pragma once
// The machine screen's controller: an item from the inventory goes on the intake, the dashboard picks
// a setting, Confirm pays its power and runs the machine behind closed doors, and the output is
// collected into the inventory and saved. A run can be cancelled with a refund, a placed item taken
// back, and an inventory item turned into power at any time.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/controller.h"
#include "engine/data/value.h"
#include "rules/item_calculator.h"

namespace eng {
class Node2D;
class Sprite;
class TextureButton;
class Timer;
class Tween;
}  // namespace eng

namespace orvane {

class MachineHud;
class MachineSounds;
struct ScreenContext;
class MachineInventory;
class Dashboard;
class Doors;
class TutorialScene;
class PlayerHudLink;

class Orvane : public eng::Controller {
public:
    // The info panel's title and text of each setting label's key.
    struct SettingInfo {
        std::string title;
        std::string text;
    };
    // Seconds of the requirement bar's moves.
    static constexpr double BAR_SECONDS = 0.5;
    // Seconds of the AddPower cover's slide, and where it rests when open.
    static constexpr double COVER_SECONDS = 0.75;
    static constexpr double COVER_OPEN_Y = -230.0;
    // The one-second pause before the tutorial hears of a finished run or a collection.
    static constexpr double TUTORIAL_DELAY = 1.0;
    // Size the item illustrations are drawn at on a platform.
    static constexpr double PICTURE_SIZE = 210.0;
    // The tier mark standing on a platform in front of its item: size, and its top-left from the
    // platform's item point on the intake (mirrored on the output).
    static constexpr double PLATFORM_MARK_SIZE = 28.0;
    static constexpr double PLATFORM_MARK_X = 80.0;
    static constexpr double PLATFORM_MARK_Y = 6.0;

    // The screen over the game's context; its sounds (and the dashboard's and doors') go through `sounds`.
    Orvane(const ScreenContext& context, MachineSounds& sounds);
    ~Orvane() override;

    // --- state, as the rules name it ---
    std::optional<eng::Value> active_item;          // the controller's own copy of the intake's view record
    std::optional<std::string> active_setting;      // "rough" ... "veryfine"
    std::optional<std::vector<OutputLine>> output;  // the last run's outcome, waiting to be collected
    eng::Sprite* item_to_be_refined = nullptr;      // the picture on the intake platform
    eng::Sprite* output_item = nullptr;             // the picture on the output platform
    bool power_sacrifice_mode = false;
    bool is_refining = false;
    // Where a choice of an item for power stands: the cover rising towards the panel, the panel open
    // for power, the cover sliding back. The panel is only ever spent for power while `choosing`.
    enum class PowerChoice { none, opening, choosing, closing };
    PowerChoice power_choice() const { return power_choice_; }
    const std::map<std::string, SettingInfo>& setting_info_dict() const { return setting_info_dict_; }

    void on_ready() override;
    void on_exit_tree() override;

    // --- handlers ---
    void _on_select_item_pressed();
    void _on_get_item_pressed();
    void on_retrieve_item();
    void _on_item_manager_item_selected(const eng::Value& record);
    void _on_inventory_close();
    void _on_add_power_pressed();
    void _on_dashboard_update(const std::string& setting);
    void on_setting_info(const std::string& key, bool visible);
    void _on_confirm_pressed();
    // Accept with nothing focused presses Confirm while the dashboard shows it.
    void _on_action_pressed(const std::string& action);
    void _on_cancel_pressed();
    void _on_refine_timer_timeout();
    void cogs_start();
    void _on_power_updated();
    void _on_map_scene_pressed();
    void _on_tree_exited();
    void _on_door_hover_out(eng::TextureButton* door);

    // --- steps ---
    // Back to Idle: bars, no item or setting, controls hidden, output door closed, notice reset.
    void reset_machine();
    // Leaving or stopping: the intake item back, a run stopped (refunded only when not leaving), a
    // waiting output dropped, everything reset.
    void cancel_machine(bool changing_scene);
    // Puts the intake item back in the inventory and returns the machine to idle.
    void give_back_intake_item();
    // The machine save: power, maximum and ledger into the record, then the save file.
    void update_save();
    // AddPower is usable only while the inventory holds at least two items in all.
    void add_power_check();
    // Puts a picture of an item on a platform; an item already pictured there goes back to the inventory.
    void spawn_item(const std::string& item_code, const std::string& item_id, bool intake);

    // --- parts ---
    MachineHud* hud() const;
    MachineInventory* inventory() const;
    Dashboard* dashboard() const;
    Doors* doors() const;
    TutorialScene* tutorial() const;
    ItemCalculator& item_calculator() { return *item_calculator_; }

    // Conversions chosen whose power has not been added yet.
    int pending_conversions() const { return pending_conversions_; }
    // Items turned into power since the screen opened.
    int conversions_done() const { return conversions_done_; }
    // The screen's sound players and the log of what they played.
    MachineSounds& sounds() const { return sounds_; }

private:
    // The dashboard buttons' names and keys, shown when the pointer rests on them.
    void add_dashboard_tooltips();
    eng::Task convert_item(std::string item_id);
    eng::Task close_sacrifice();
    void open_for_power();
    eng::Task after_run_end();
    eng::Task after_collection();
    void move_requirement_bar(double to);
    void set_platforms_enabled(bool enabled);
    void remove_picture(eng::Sprite*& picture);
    void advance_tutorial();
    bool tutorial_running() const;
    std::string item_id_of(const eng::Value& record) const;
    int64_t cost_of(const std::string& setting) const;
    void show(const char* path, bool visible);
    void stop_run_sound();
    std::shared_ptr<eng::Tween> slide_cover(double y);

    const ScreenContext& context_;
    MachineSounds& sounds_;
    mutable std::unique_ptr<PlayerHudLink> hud_link_;
    std::unique_ptr<ItemCalculator> item_calculator_;
    std::map<std::string, SettingInfo> setting_info_dict_;
    std::shared_ptr<eng::Tween> requirement_tween_;
    std::shared_ptr<eng::Tween> cover_tween_;
    std::string intake_item_id_;
    std::string output_item_id_;
    PowerChoice power_choice_ = PowerChoice::none;
    int pending_conversions_ = 0;
    int conversions_done_ = 0;
    bool left_ = false;
};

}  // namespace orvane
