#pragma once
// The developer inventory editor, `inventory_editor` (layouts/inventory_editor.json): a tile per
// catalogue item with a tier, in natural order of names, over working copies of the saved ledger and
// discovered list. Add and throw change the copies; the save button puts copies of them into the game
// state and writes the save file; close goes back to the screen the editor was opened from and drops
// what was not saved. The finder above the grid shows only tiles whose name or description has the
// typed words.
//
// It is a developer screen: registered only in developer mode, or when --scene names it or a script
// runs (register_inventory_editor).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/controller.h"
#include "engine/data/value.h"

namespace eng {
struct CommandLine;
class Control;
class Node;
class TextureButton;
class TextureRect;
namespace ui {
class Grid;
class Label;
class LineEdit;
class ScrollContainer;
}  // namespace ui
}  // namespace eng

namespace orvane {

class Globals;
struct ScreenContext;
class ItemBase;

class InventoryEditor : public eng::Controller {
public:
    static constexpr std::string_view PATH = "misc/inventory_editor";
    static constexpr std::string_view LAYOUT = "layouts/inventory_editor.json";
    // The save file both developer editors work on.
    static constexpr std::string_view SAVE_NAME = "save_data";
    static constexpr std::string_view SAVED_LINE = "INVENTORY UPDATED!";
    // Count colours: in the working ledger, and thrown down to 0.
    static constexpr std::string_view HELD_COLOR = "#00ffa2";
    static constexpr std::string_view EMPTIED_COLOR = "#ffffff";

    explicit InventoryEditor(const ScreenContext& context) : context_(context) {}

    // The working ledger and discovered list (copies taken at opening).
    eng::Value item_list;
    eng::Value item_discovered;

    // The tile pressed last, or nullptr.
    ItemBase* curr_item() const;
    // The tiles in grid order.
    std::vector<ItemBase*> tiles() const;
    // The tile of a code, or nullptr.
    ItemBase* tile_of(std::string_view code) const;

    void _on_item_pressed(ItemBase* tile);
    void _on_add_pressed();
    void _on_throw_pressed();
    void _on_save_pressed();
    void _on_close_pressed();
    void _on_finder_text_changed(const std::string& text);

    void on_ready() override;

private:
    void build_tiles();
    // The count text and colour of a tile from the working ledger.
    void show_count(ItemBase* tile);
    void show_preview(ItemBase* tile);
    void set_status(const std::string& text, bool ok);

    const ScreenContext& context_;
    // The discovered list of the game state at opening: throw never undiscovers what was in it.
    eng::Value discovered_at_open_;
    ItemBase* curr_ = nullptr;
    std::weak_ptr<void> curr_alive_;
    eng::ui::Grid* grid_ = nullptr;
    eng::ui::ScrollContainer* scroll_ = nullptr;
    eng::ui::LineEdit* finder_ = nullptr;
    eng::Control* preview_ = nullptr;
    eng::TextureRect* picture_ = nullptr;
    eng::ui::Label* title_ = nullptr;
    eng::ui::Label* tier_ = nullptr;
    eng::ui::Label* amount_ = nullptr;
    eng::ui::Label* description_ = nullptr;
    eng::ui::Label* status_ = nullptr;
    eng::TextureButton* add_ = nullptr;
    eng::TextureButton* throw_ = nullptr;
    eng::TextureButton* save_ = nullptr;
    eng::TextureButton* close_ = nullptr;
    double picture_x_ = 0, picture_y_ = 0;
};

// Registers the inventory editor's screen when developer screens are open to this run.
void register_inventory_editor(const ScreenContext& context, const eng::CommandLine& options);

// Whether this run may reach developer screens: developer mode is on, --scene names one of them, or a
// script runs.
bool developer_screens_open(const Globals& globals, const eng::CommandLine& options, std::string_view path);

}  // namespace orvane
