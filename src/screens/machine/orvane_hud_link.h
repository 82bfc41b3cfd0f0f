#pragma once
// The machine's view of the shared player HUD: the power fields, bars, notice and map button of
// PlayerHud and the ledger and panel of its ItemManager, behind the interfaces the machine drives.
#include <memory>

#include "screens/machine/orvane_hud.h"

namespace orvane {

class PlayerHud;
class ItemManager;

class PlayerHudLink : public MachineHud, public MachineInventory {
public:
    // Binds to a HUD; its events are forwarded for as long as `receiver` (the machine's root) lives.
    PlayerHudLink(PlayerHud& hud, const eng::Node* receiver);

    double power() const override;
    void set_power(double power) override;
    int64_t max_power() const override;
    eng::ui::Range* power_bar() override;
    eng::ui::Range* requirement_bar() override;
    eng::ui::RichTextLabel* powernotice() override;
    void update_power_notice(std::optional<std::string_view> setting = std::nullopt) override;
    void update_power() override;
    eng::Signal<>& on_power_updated() override;
    eng::TextureButton* map_button() override;
    MachineInventory& item_manager() override { return *this; }

    void show_manager(bool show, bool select = true) override;
    bool is_open() const override;
    eng::Signal<const eng::Value&>& item_selected() override { return item_selected_; }
    eng::Signal<>& close_pressed() override { return close_pressed_; }
    eng::Node* panel_node() override;
    void add_item(std::string_view key, int64_t amount) override;
    int64_t amount_of(std::string_view key) const override;
    int64_t get_amounts() const override;
    void show_item(const eng::Value& record) override;
    void update_grid() override;
    eng::Value item_list() override;

private:
    PlayerHud& hud_;
    ItemManager* items_;
    eng::Signal<const eng::Value&> item_selected_;
    eng::Signal<> close_pressed_;
};

}  // namespace orvane
