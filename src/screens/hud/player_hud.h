#pragma once
// The player HUD, `player_hud`: the strip every gameplay screen carries. It owns the live power level
// and its regeneration, shows power and reputation, and leads to the facility map, the inventory, the
// pause menu and (in developer mode) the inventory editor. It holds the screen's inventory component.
//
// How a screen uses it (the contract with the machine, map and area screens):
//   - Instance the sub-layout in the screen's layout: {"instance": "layouts/player_hud.json",
//     "name": "player_hud"}. On the facility map it sits inside a part named "HUD", which hides its
//     Map button. Its controller is PlayerHud: player_hud_of(node) finds it from the instance's node.
//   - Parts reached by name under the instance: Gauge, Gauge/PowerBar, Gauge/RequirementBar,
//     Gauge/Percentage, Gauge/PowerNotice, Gauge/PowerTimer, Reputation, Map, Inventory, Pause,
//     InventoryEditor, bg_black, Pausemenu (Anim, Overlay, Panel/Resume, Panel/Menu, Panel/Settings),
//     settings, item_manager.
//   - power / max_power / reputation are fields the screens read and change directly (a run's cost,
//     a refund, power from an item); the next tick clamps power to 0..max_power.
//   - power_bar() and requirement_bar() are the two bars (value and max_value); the machine sets and
//     animates the requirement bar, then calls update_power_notice(setting).
//   - on_power_updated is raised after every 0.5-second regeneration tick.
//   - map() is the Map button: screens may connect their own handler to its `pressed` as well; the
//     HUD's own handler saves the power state and changes to the facility map.
//   - item_manager() is the ItemManager (layouts/item_manager.json) with show_manager(show, select),
//     item_selected, update_grid, clear_grid, show_item, clear_selection, check_item_list and the
//     ledger operations; its tiles are layouts/item_base.json (ItemBase).
//   - update_hud() after raising reputation; update_power() saves power and max_power into the record
//     and writes the save file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/animation_player.h"
#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "shell/screen_paths.h"

namespace orvane {

class ItemManager;
class TextureProgressBar;
struct GameServices;

class PlayerHud : public eng::Controller {
public:
    // The HUD's services, which outlive every screen.
    explicit PlayerHud(GameServices& services) : services_(&services) {}
    static constexpr std::string_view LAYOUT = "layouts/player_hud.json";
    static constexpr std::string_view CONTROLLER = "PlayerHud";
    static constexpr double TICK_SECONDS = 0.5;
    // The facility map's screen and the developer inventory editor's.
    static constexpr std::string_view PATH_MAP = "main/game_map";
    static constexpr std::string_view PATH_INVENTORY_EDITOR = paths::INVENTORY_EDITOR;

    // The live power level (whole numbers from the first tick on), its maximum, the reputation shown.
    double power = 450;
    int64_t max_power = 1000;
    int64_t reputation = 0;

    // Raised after every regeneration tick.
    eng::Signal<> on_power_updated;

    // Shows the reputation counter and writes it into the record.
    void update_hud();
    // The HUD's power save: max_power and the power bar's value into the record, then the save file.
    void update_power();
    // Refreshes the percentage text and, given a setting, the power notice READY / INSUFFICIENT POWER.
    void update_power_notice(std::optional<std::string_view> setting = std::nullopt);
    // Opens (true, pausing the game) or closes the pause menu.
    void show_pausemenu(bool open);
    // Takes the record's max_power when it differs (an upgrade raised it): the clamp and both bars.
    void adopt_max_power();

    // Parts the screens reach.
    TextureProgressBar* power_bar() const { return power_bar_; }
    TextureProgressBar* requirement_bar() const { return requirement_bar_; }
    eng::ui::RichTextLabel* powernotice() const { return power_notice_; }
    eng::TextureButton* map() const { return map_; }
    ItemManager* item_manager() const { return item_manager_; }
    bool pausemenu_open() const { return pause_open_; }

    void _on_power_timer_timeout();
    void _on_map_scene_pressed();
    void _on_inventory_pressed();
    void _on_pausemenu_pressed();
    void _on_resume_pressed();
    void _on_menu_pressed();
    void _on_settings_pressed();
    void _on_inventory_editor_pressed();

    void on_ready() override;
    void on_process(double dt) override;

private:
    void fit_button_backing();
    GameServices* services_ = nullptr;
    TextureProgressBar* power_bar_ = nullptr;
    TextureProgressBar* requirement_bar_ = nullptr;
    eng::ui::Label* percentage_ = nullptr;
    eng::ui::RichTextLabel* power_notice_ = nullptr;
    eng::ui::RichTextLabel* reputation_label_ = nullptr;
    eng::Timer* power_timer_ = nullptr;
    eng::TextureButton* map_ = nullptr;
    eng::TextureButton* inventory_ = nullptr;
    eng::TextureButton* pause_ = nullptr;
    eng::TextureButton* inventory_editor_ = nullptr;
    eng::Node* bg_black_ = nullptr;
    eng::Node* pausemenu_ = nullptr;
    eng::AnimationPlayer* pause_anim_ = nullptr;
    eng::Control* pause_overlay_ = nullptr;
    eng::Node* settings_ = nullptr;
    ItemManager* item_manager_ = nullptr;
    std::shared_ptr<eng::Tween> bar_tween_;
    bool pause_open_ = false;
};

// The HUD controller of a player_hud instance (nullptr for other nodes).
PlayerHud* player_hud_of(eng::Node* hud_root);

// A percentage as the HUD writes it: rounded to the nearest 0.01, without trailing zeros ("45", "45.5").
std::string format_percent(double percent);

}  // namespace orvane

namespace eng {
class LayoutRegistry;
}

namespace orvane {

// Registers the HUD's node type and the controllers of the HUD, the inventory panel and the item tile.
void register_hud_parts(eng::LayoutRegistry& registry, const std::shared_ptr<GameServices>& services);

}  // namespace orvane

namespace orvane {

struct ScreenContext;

// Installs the HUD, inventory and map parts into a game: their layout types and controllers, over
// services filled from the context (which the hallway's parts share).
std::shared_ptr<GameServices> install_hud(const ScreenContext& context);

}  // namespace orvane
