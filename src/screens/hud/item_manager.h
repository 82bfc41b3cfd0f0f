#pragma once
// The inventory component `item_manager` (layouts/item_manager.json), one per player HUD: the ledger
// operations over the game state record's own `item_list` map, the starter grant, and the inventory
// panel that slides in over the screen, shows a tile per held item and hands a chosen one to the
// screen through `item_selected`.
//
// Screens that change the ledger rebuild the grid themselves (show_item with an empty record, then
// update_grid) and save at their own save points; add_item does neither.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_player.h"
#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/data/value.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"

namespace orvane {

class ItemBase;
struct ScreenContext;

class ItemManager : public eng::Controller {
public:
    // The panel over the game's context, which outlives every screen.
    explicit ItemManager(const ScreenContext& context) : context_(context) {}
    static constexpr std::string_view LAYOUT = "layouts/item_manager.json";
    static constexpr std::string_view CONTROLLER = "ItemManager";
    // Where the panel rests when shown and when hidden (off the right edge).
    static constexpr eng::Vec2 SHOWN_AT{64, 100};
    static constexpr eng::Vec2 HIDDEN_AT{1386, 100};
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double FADE_IN_SECONDS = 0.2;
    static constexpr double FADE_OUT_SECONDS = 0.12;

    // ---- ledger ----

    // The ledger map of the record that was current when this component was created.
    eng::Value item_list;
    // Adds amount (negative takes away) to the entry key; an entry reaching 0 or less is removed.
    void add_item(std::string_view key, int64_t amount = 1);
    // The sum of every entry's amount.
    int64_t get_amounts() const;
    // Whether some entry's item is of the category, whatever its amount.
    bool item_list_has(std::string_view category) const;
    // The rough codes of a category in catalogue order.
    std::vector<std::string> append_items(std::string_view category) const;
    // A new view record of the entry key; nothing (logged) for an absent key or a non-catalogue item.
    std::optional<eng::Value> get_item_info(std::string_view key) const;
    // The starter grant: a rough item of every open category the ledger holds none of, one a second,
    // each with a notification, a grid rebuild and a save. Returns at once; the rest runs on its own
    // and ends with the screen.
    void check_item_list();

    // ---- panel ----

    // Removes every tile, then makes one per entry with an amount above 0, in ledger order. Entries
    // whose item is not in the catalogue are skipped with a log line.
    void update_grid();
    // Removes every tile (they are freed at the end of the frame) and drops the current tile.
    void clear_grid();
    // Adds one tile for a view record; its press is routed to the panel.
    ItemBase* create_item(const eng::Value& info);
    // Clears the viewer, fills what the record has, and shows the viewer and the setting line.
    void show_item(const eng::Value& info);
    // The cleared texts, no picture, viewer and setting line hidden; the current tile stays.
    void clear_selection();
    // Opens (show) or hides the panel; `select` offers the select button (never on an empty ledger).
    void show_manager(bool show, bool select = true);

    // Raised with the chosen tile when the select button is pressed with a current tile.
    eng::Signal<ItemBase*> item_selected;

    // The tiles in grid order (tiles being removed are left out).
    std::vector<ItemBase*> tiles() const;
    // The current tile, or nullptr.
    ItemBase* active_item() const;
    // Whether the panel is open (between show_manager(true) and its hiding).
    bool is_open() const { return open_; }

    // Parts other screens use directly.
    eng::TextureButton* close = nullptr;
    eng::AnimationPlayer* anim = nullptr;
    // The slide of the latest show or hide (screens may wait for it).
    std::shared_ptr<eng::Tween> slide;

    void _on_close_pressed();
    void _on_select_pressed();
    void _on_item_pressed(ItemBase* tile);

    void on_ready() override;

private:
    void set_active(ItemBase* tile);
    eng::Task grant_missing_categories();

    const ScreenContext& context_;
    eng::Control* panel_ = nullptr;
    eng::Control* backdrop_ = nullptr;
    eng::ui::Grid* grid_ = nullptr;
    eng::ui::ScrollContainer* scroll_ = nullptr;
    eng::Control* viewer_ = nullptr;
    eng::TextureRect* picture_ = nullptr;
    eng::ui::Label* title_ = nullptr;
    eng::ui::Label* amount_ = nullptr;
    eng::ui::Label* description_ = nullptr;
    eng::ui::Label* setting_line_ = nullptr;
    eng::TextureButton* select_ = nullptr;
    eng::Vec2 picture_home_;
    // The description's type size from the layout, and the least it is stepped down to.
    int description_font_size_ = 13;
    static constexpr int MIN_DESCRIPTION_FONT_SIZE = 9;
    ItemBase* active_ = nullptr;
    std::weak_ptr<void> active_alive_;
    bool open_ = false;
};

}  // namespace orvane
