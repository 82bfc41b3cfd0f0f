#pragma once
// The item gallery `item_gallery` (layouts/item_gallery.json), opened from the main menu: every item of
// the catalogue as a tile framed in its tier's colour, discovered items in colour and the rest as
// black silhouettes under a lock, tier and category filters, and a viewer for one item. It loads the
// save when it opens and writes nothing.
//
// Parts: Filters/<Rough|Coarse|One|Fine|Veryfine|Ultra|All> (tier filter buttons; a button's key is
// its Label's text in lower case), Categories/<Metal|Organic|Rodent|Cadaver|All>, Grid/Items (the
// tiles, each named by its item code), Viewer (Picture, Name, TierMark, Tier, Desc), Close, and the
// hidden template tile Item (layouts/item_gallery_tile.json: Rarity, Rarity/Icon, Lock, Lock/Icon,
// Frame, Button). What is found shows as found / total lines with a bar: Overall (under the title),
// CategoryProgress/<Metal|Organic|Rodent|Cadaver> (under the category buttons), each with Label and
// Bar, and each tier filter's Count line.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/controller.h"
#include "engine/core/tween.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "rules/collection.h"

namespace orvane {

struct ScreenContext;
struct ItemRecord;

class ItemGallery : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/item_gallery.json";
    static constexpr std::string_view TILE_LAYOUT = "layouts/item_gallery_tile.json";
    // The save slot the gallery reads when the build settings name none.
    static constexpr std::string_view SAVE_NAME = "save_data";
    static constexpr std::string_view ALL = "all";
    // What a locked category button shows, and therefore the category it sets: it matches no item.
    static constexpr std::string_view LOCKED = "????";
    static constexpr std::string_view NOT_DISCOVERED = "NOT DISCOVERED YET";
    // The tier colours of the tile frames and the viewer's tier line, in tier order.
    static constexpr std::array<std::string_view, 6> color_code = {"#ffffff", "#67ffb1", "#61b7e7",
                                                                   "#d571eb", "#fcf000", "#e53b37"};
    // Horizontal place of a tile's picture in its frame, and the one item drawn further right.
    static constexpr double ICON_X = 4;
    static constexpr double ICON_X_WIDE = 24;
    static constexpr std::string_view WIDE_ICON_ITEM = "r4a";
    static constexpr double HOVER_SCALE = 1.2;
    static constexpr double HOVER_SECONDS = 0.1;
    // Width of every filter button once the ultra button joins the row; without it the row's five
    // tiers and "all" share the same span.
    static constexpr double FILTER_MIN_WIDTH = 87;
    static constexpr double FILTER_ROW_WIDTH = 645;
    // The viewer's picture: its size and the point of the viewer the item stands on.
    static constexpr double VIEWER_PICTURE = 240;

    explicit ItemGallery(const ScreenContext& context) : context_(context) {}

    // The tier filter ("all" or a tier key) and the category ("all", a category key or "????").
    const std::string& curr_filter() const { return curr_filter_; }
    const std::string& curr_category() const { return curr_category_; }
    // The code of the tile shown in the viewer; empty when none is.
    const std::string& selected_item() const { return selected_code_; }
    bool ultra_unlocked() const { return ultra_unlocked_; }
    bool is_discovered(std::string_view code) const { return discovered_.contains(std::string(code)); }
    // Found and total items of the catalogue, as the progress lines show them.
    const CollectionProgress& progress() const { return progress_; }

    // Rebuilds every tile from the catalogue and the discovered list.
    void init_items();
    // Shows one item in the viewer and marks its tile (when it has one) as the selected one.
    void item_pressed(std::string_view code);
    // Shows the tiles that match the current filter and category.
    void get_filtered_items();

    void _on_filter_pressed(eng::TextureButton* button);
    void _on_category_pressed(eng::TextureButton* button);
    void _on_close_pressed();

    void on_ready() override;

private:
    struct Tile {
        std::string code;
        int tier = -1;
        int category = -1;
        eng::Control* root = nullptr;
        eng::TextureRect* icon = nullptr;
        eng::TextureRect* lock_icon = nullptr;
        eng::TextureButton* frame = nullptr;
        eng::Vec2 icon_home, lock_home;
        std::shared_ptr<eng::Tween> grow;
    };

    void read_discovered();
    void get_item_info(Tile& tile, const ItemRecord& rec);
    void hover_tile(Tile& tile, bool inside);
    void press_in_row(const std::vector<eng::TextureButton*>& row, eng::TextureButton* pressed);
    void layout_filter_row();
    void label_categories();
    // Writes the found / total lines and bars; after label_categories, whose captions it repeats.
    void show_progress();
    Tile* tile_of(std::string_view code);

    const ScreenContext& context_;
    std::unordered_set<std::string> discovered_;
    std::vector<std::string> discovered_order_;
    std::unordered_set<int> unlocked_categories_;
    bool ultra_unlocked_ = false;
    std::string curr_filter_ = "1:1";
    std::string curr_category_ = "metal";
    std::string selected_code_;
    CollectionProgress progress_;

    eng::Control* items_ = nullptr;
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<eng::TextureButton*> filters_;
    std::vector<eng::TextureButton*> categories_;
    eng::TextureRect* viewer_picture_ = nullptr;
    eng::Vec2 viewer_picture_home_;
    eng::ui::Label* viewer_name_ = nullptr;
    eng::ui::Label* viewer_tier_ = nullptr;
    eng::TextureRect* viewer_tier_mark_ = nullptr;
    eng::ui::Label* viewer_desc_ = nullptr;
};

// The text a filter or category button stands for: its caption in lower case.
std::string gallery_button_key(const eng::TextureButton* button);

}  // namespace orvane
