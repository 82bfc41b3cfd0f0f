#pragma once
// The parts of the player HUD and of its inventory component that the machine screen drives.
// A HUD controller offers them by implementing these interfaces.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/data/value.h"

namespace eng {
class Node;
class TextureButton;
namespace ui {
class Range;
class RichTextLabel;
}  // namespace ui
}  // namespace eng

namespace orvane {

// The inventory component: the ledger bound to the record and its panel.
class MachineInventory {
public:
    virtual ~MachineInventory() = default;
    // Opens (true) or closes the panel; `select` shows its select button.
    virtual void show_manager(bool show, bool select = true) = 0;
    // Whether the panel is open, for whichever purpose it was opened.
    virtual bool is_open() const = 0;
    // Raised with a copy of the chosen tile's item view record when the select button is pressed.
    virtual eng::Signal<const eng::Value&>& item_selected() = 0;
    // Raised when the panel's close button is pressed.
    virtual eng::Signal<>& close_pressed() = 0;
    // The node whose animations make the panel's show and hide (waited on before a conversion).
    virtual eng::Node* panel_node() = 0;
    // Adds an amount (negative takes away) of an item to the ledger.
    virtual void add_item(std::string_view key, int64_t amount) = 0;
    // The amount held of one item (0 when absent).
    virtual int64_t amount_of(std::string_view key) const = 0;
    // Every amount of the ledger added up.
    virtual int64_t get_amounts() const = 0;
    // Shows an item view record in the viewer; an empty map clears it.
    virtual void show_item(const eng::Value& record) = 0;
    // Rebuilds the grid from the ledger.
    virtual void update_grid() = 0;
    // The ledger itself (the record's item_list).
    virtual eng::Value item_list() = 0;
};

class MachineHud {
public:
    virtual ~MachineHud() = default;
    // The live power level.
    virtual double power() const = 0;
    virtual void set_power(double power) = 0;
    virtual int64_t max_power() const = 0;
    virtual eng::ui::Range* power_bar() = 0;
    virtual eng::ui::Range* requirement_bar() = 0;
    virtual eng::ui::RichTextLabel* powernotice() = 0;
    // Refreshes the percentage and, with a setting, the readiness notice.
    virtual void update_power_notice(std::optional<std::string_view> setting = std::nullopt) = 0;
    // The HUD's power save.
    virtual void update_power() = 0;
    // Raised after every regeneration tick.
    virtual eng::Signal<>& on_power_updated() = 0;
    // The map button (screens add their own handler after the HUD's).
    virtual eng::TextureButton* map_button() = 0;
    virtual MachineInventory& item_manager() = 0;
};

}  // namespace orvane
