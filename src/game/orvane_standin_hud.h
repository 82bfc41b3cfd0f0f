#pragma once
// A compact player HUD for the machine screen while the shared HUD is being built elsewhere: the power
// gauge with its regeneration, the reputation plate, the map and inventory buttons and an inventory
// panel with a grid of tiles, a viewer and select and close buttons. It offers exactly the interfaces
// the machine drives, so the shared HUD can take its place without touching the machine.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/controller.h"
#include "game/orvane_hud.h"

namespace eng {
class Control;
}

namespace orvane {

struct MachineServices;

class StandInHud : public eng::Controller, public MachineHud, public MachineInventory {
public:
    static constexpr double TICK_SECONDS = 0.5;
    static constexpr double PANEL_FADE_SECONDS = 0.25;

    explicit StandInHud(const MachineServices* services) : services_(services) {}

    void on_ready() override;

    // MachineHud
    double power() const override { return power_; }
    void set_power(double p) override { power_ = p; }
    int64_t max_power() const override;
    eng::ui::ProgressBar* power_bar() override;
    eng::ui::ProgressBar* requirement_bar() override;
    eng::ui::RichTextLabel* powernotice() override;
    void update_power_notice(std::optional<std::string_view> setting = std::nullopt) override;
    void update_power() override;
    eng::Signal<>& on_power_updated() override { return on_power_updated_; }
    eng::TextureButton* map_button() override;
    MachineInventory& item_manager() override { return *this; }

    // MachineInventory
    void show_manager(bool show, bool select = true) override;
    eng::Signal<const eng::Value&>& item_selected() override { return item_selected_; }
    eng::Signal<>& close_pressed() override { return close_pressed_; }
    eng::Node* panel_node() override;
    void add_item(std::string_view key, int64_t amount) override;
    int64_t amount_of(std::string_view key) const override;
    int64_t get_amounts() const override;
    void show_item(const eng::Value& record) override;
    void update_grid() override;
    eng::Value item_list() override;

    // The regeneration tick.
    void _on_power_timer_timeout();
    // A tile pressed: it becomes the current one and is shown in the viewer.
    void item_pressed(const std::string& item_id);
    // The current tile's item id; empty when none.
    const std::string& current_item() const { return current_; }

private:
    void rebuild_tiles();

    const MachineServices* services_;
    double power_ = 450;
    int64_t max_power_ = 1000;
    std::string current_;
    std::optional<eng::Value> current_record_;
    eng::Signal<> on_power_updated_;
    eng::Signal<const eng::Value&> item_selected_;
    eng::Signal<> close_pressed_;
    std::shared_ptr<eng::Tween> power_tween_;
    std::shared_ptr<eng::Tween> panel_tween_;
};

// The text of a percentage rounded to 0.01, without trailing zeros ("45", "12.5", "33.33").
std::string percent_text(double value);

}  // namespace orvane
