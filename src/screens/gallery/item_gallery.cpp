/*
 * Shows the item catalogue as a grid of tiles with filters, progress lines and a viewer for one
 * item. on_ready loads the save, reads the discovered codes into lookup sets, builds the tiles
 * from them and opens the first view through the same handlers that button presses run. Those
 * handlers store a key taken from the button's caption, and get_filtered_items shows or hides the
 * existing tiles by it. Captions therefore act as data, and label_categories has to wait until the
 * opening category has been pressed.
 */
#include "screens/gallery/item_gallery.h"

#include <algorithm>
#include <cctype>

#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wiring.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/tooltip.h"
#include "rules/item_data.h"
#include "shell/parts/hints.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/boot_settings.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/texts.h"

namespace orvane {

namespace {

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF, and char may be signed.
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string capitalised(std::string_view key) {
    std::string s(key);
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The file-name form of a tier in the gallery's art ("1:1" is "one").
std::string_view tier_file(int tier) {
    // Indexed by tier_index, so the order must stay that of the tiers in ItemData; an index
    // outside 0 to 5 gets the rough art.
    static constexpr std::array<std::string_view, 6> FILES = {"rough", "coarse",   "one",
                                                              "fine",  "veryfine", "ultra"};
    return tier >= 0 && tier < 6 ? FILES[size_t(tier)] : std::string_view("rough");
}

eng::Color tier_color(int tier) {
    eng::Color c{1, 1, 1, 1};
    if (tier >= 0 && tier < 6)
        eng::Color::from_hex(std::string(ItemGallery::color_code[size_t(tier)]).c_str(), c);
    return c;
}

// Null when the button is null, or when its child Label is absent or of another type, so callers
// test the result.
eng::ui::Label* caption_of(const eng::TextureButton* button) {
    return button ? dynamic_cast<eng::ui::Label*>(button->find("Label")) : nullptr;
}

}  // namespace

std::string gallery_button_key(const eng::TextureButton* button) {
    const eng::ui::Label* caption = caption_of(button);
    return caption ? lower(caption->text()) : std::string();
}

void ItemGallery::on_ready() {
    items_ = get<eng::Control>("Grid/Items");
    viewer_picture_ = get<eng::TextureRect>("Viewer/Picture");
    // The layout position is kept before item_pressed first moves the picture; each item's offset
    // is added to it, so offsets do not pile up from item to item.
    if (viewer_picture_) viewer_picture_home_ = viewer_picture_->position();
    viewer_name_ = get<eng::ui::Label>("Viewer/Name");
    viewer_tier_ = get<eng::ui::Label>("Viewer/Tier");
    viewer_tier_mark_ = get<eng::TextureRect>("Viewer/TierMark");
    viewer_desc_ = get<eng::ui::Label>("Viewer/Desc");
    if (eng::Node* tmpl = get("Item")) tmpl->hide();
    if (auto* close = get<eng::TextureButton>("Close"))
        eng::connect_handler(close->pressed, root(), this, &ItemGallery::_on_close_pressed);

    // 1: the saved game, when there is one, is what the gallery shows. The slot is the one this build
    // plays in: a build whose settings name another slot must not have the gallery switch the game
    // over to a different file.
    context_.save.save_name =
        context_.boot.save_name.empty() ? std::string(SAVE_NAME) : context_.boot.save_name;
    context_.save.continue_save();
    // Comes after the load, which supplies the list, and before init_items, which needs
    // ultra_unlocked_ and the discovered set.
    read_discovered();

    // 2: the grid.
    init_items();

    // 3-4: the buttons.
    if (eng::Node* row = get("Filters"))
        for (const auto& child : row->children())
            if (auto* b = dynamic_cast<eng::TextureButton*>(child.get())) {
                filters_.push_back(b);
                b->pressed.connect(root(), [this, b] { _on_filter_pressed(b); });
            }
    // Visibility is settled before layout_filter_row, which divides the row among the visible
    // buttons only.
    if (eng::Node* ultra = get("Filters/Ultra")) ultra->set_visible(ultra_unlocked_);
    layout_filter_row();
    if (eng::Node* row = get("Categories"))
        for (const auto& child : row->children())
            if (auto* b = dynamic_cast<eng::TextureButton*>(child.get())) {
                categories_.push_back(b);
                b->pressed.connect(root(), [this, b] { _on_category_pressed(b); });
            }

    // 5: open on the 1:1 tier and the metal category.
    _on_filter_pressed(get<eng::TextureButton>("Filters/One"));
    _on_category_pressed(get<eng::TextureButton>("Categories/" + capitalised(ItemData::METAL)));

    // 6: the first discovered item, whatever the filters show.
    if (!discovered_order_.empty()) {
        item_pressed(discovered_order_.front());
    } else {
        if (viewer_picture_) viewer_picture_->hide();
        if (viewer_tier_mark_) viewer_tier_mark_->hide();
    }

    // 7: locked categories show "????". The metal button was pressed first with its own caption, so
    // a record without any metal item still opens on the metal items.
    label_categories();
    show_progress();
}

// Rebuilds the lookup state from the save's list. The set answers is_discovered, while
// discovered_order_ keeps the order of the list, which an unordered set loses and on_ready needs
// for its first item. A value that is no list leaves everything locked.
void ItemGallery::read_discovered() {
    discovered_.clear();
    discovered_order_.clear();
    unlocked_categories_.clear();
    ultra_unlocked_ = false;
    const eng::Value list = context_.globals.item_discovered();
    if (!list.is_list()) return;
    int skipped = 0;
    for (const eng::Value& v : *list.list()) {
        const ItemRecord* rec = v.is_text() ? context_.item_data.find(v.as_text()) : nullptr;
        // A hand-edited save may hold codes the catalogue does not know; they have nothing to show.
        if (!rec || rec->tier_index < 0) {
            ++skipped;
            continue;
        }
        // A repeated code stops here, so discovered_order_ holds each code once: a save with a, b,
        // a gives a, b.
        if (!discovered_.insert(rec->code).second) continue;
        discovered_order_.push_back(rec->code);
        if (rec->tier_index == ItemData::tier_index(ItemData::ULTRAFINE)) ultra_unlocked_ = true;
        unlocked_categories_.insert(rec->category_index);
    }
    if (skipped)
        eng::log_warning("item gallery: " + std::to_string(skipped) +
                         " discovered entries are no catalogue items");
}

// Builds a tile for each catalogue item with a tier; ultra items get none while that tier is
// locked. The current filter is not applied to the new tiles, so a caller that rebuilds later must
// run get_filtered_items afterwards, and the selection is forgotten.
void ItemGallery::init_items() {
    tiles_.clear();
    selected_code_.clear();
    if (!items_ || !tree()) return;
    while (!items_->children().empty()) items_->remove_child(items_->children().back().get());

    const int ultra = ItemData::tier_index(ItemData::ULTRAFINE);
    for (const ItemRecord& rec : context_.item_data.arr()) {
        if (rec.tier_index < 0) continue;
        if (rec.tier_index == ultra && !ultra_unlocked_) continue;
        std::unique_ptr<eng::Node> node = tree()->layouts().instance(TILE_LAYOUT);
        auto* control = dynamic_cast<eng::Control*>(node.get());
        if (!control) {
            eng::log_error("item gallery: the tile layout " + std::string(TILE_LAYOUT) +
                           " could not be built");
            // The layout is the same for every item, so one failure ends the build instead of
            // logging the same error for each.
            return;
        }
        node->set_name(rec.code);
        auto tile = std::make_unique<Tile>();
        tile->root = dynamic_cast<eng::Control*>(items_->add_child(std::move(node)));
        tile->icon = dynamic_cast<eng::TextureRect*>(tile->root->find("Rarity/Icon"));
        tile->lock_icon = dynamic_cast<eng::TextureRect*>(tile->root->find("Lock/Icon"));
        tile->frame = dynamic_cast<eng::TextureButton*>(tile->root->find("Frame"));
        if (tile->icon) {
            tile->icon->set_position(
                {rec.code == WIDE_ICON_ITEM ? ICON_X_WIDE : ICON_X, tile->icon->position().y});
            // Taken after the shift, so that a hover on the wide item ends at its own x of 24 and
            // not at the layout's.
            tile->icon_home = tile->icon->position();
        }
        if (tile->lock_icon) tile->lock_home = tile->lock_icon->position();
        get_item_info(*tile, rec);
        tiles_.push_back(std::move(tile));
    }
}

void ItemGallery::get_item_info(Tile& tile, const ItemRecord& rec) {
    tile.code = rec.code;
    tile.tier = rec.tier_index;
    tile.category = rec.category_index;
    tile.root->set_name(rec.code);
    if (auto* frame = dynamic_cast<eng::TextureRect*>(tile.root->find("Rarity")))
        frame->set_texture("art/gallery/tile_frame_" + std::string(tier_file(rec.tier_index)) + ".svg");
    const bool known = is_discovered(rec.code);
    if (tile.icon) {
        tile.icon->set_texture(rec.img);
        tile.icon->effects().black_tint = !known;
    }
    if (eng::Node* lock = tile.root->find("Lock")) lock->set_visible(!known);

    // The lambdas keep this address. It stays valid while tiles_ grows, because the vector moves
    // unique_ptrs and not the Tiles, and it ends with tiles_.clear().
    Tile* t = &tile;
    if (auto* button = dynamic_cast<eng::TextureButton*>(tile.root->find("Button"))) {
        button->mouse_entered.connect(tile.root, [this, t] { hover_tile(*t, true); });
        button->mouse_exited.connect(tile.root, [this, t] { hover_tile(*t, false); });
        button->pressed.connect(tile.root, [this, t] { item_pressed(t->code); });
        // An undiscovered tile tells only its tier and category, as its frame does.
        eng::ui::Tooltip::set(*button, [this, t] {
            const ItemRecord* item = context_.item_data.find(t->code);
            if (!item) return eng::ui::TooltipContent{};
            const bool known = is_discovered(t->code);
            eng::Value record = context_.item_data.record_value(t->code);
            if (!known) record["title"] = context_.texts.get("tooltip.undiscovered");
            return item_tooltip(context_.texts, record, false);
        });
    }
}

// Grows or shrinks both pictures of a tile. The earlier tween is stopped first, or two tweens
// would write the same properties. Targets are computed from the stored home and not from the
// current position, so leaving halfway through still ends exactly in place.
void ItemGallery::hover_tile(Tile& tile, bool inside) {
    if (tile.grow) tile.grow->kill();
    const double k = inside ? HOVER_SCALE : 1.0;
    tile.grow = tile.root->create_tween();
    tile.grow->set_parallel(true);
    // Grown about its middle: the picture keeps its centre while it scales.
    auto grow = [&](eng::TextureRect* part, eng::Vec2 home) {
        if (!part) return;
        // At a scale of 1.2 a picture 100 wide becomes 20 wider, so it moves 10 left of its home;
        // at 1.0 the shift is 0.
        const eng::Vec2 at = home - part->size() * ((k - 1.0) / 2.0);
        tile.grow->tween_property(part, "scale", eng::Vec2(k, k), HOVER_SECONDS);
        tile.grow->tween_property(part, "position", at, HOVER_SECONDS);
    };
    grow(tile.icon, tile.icon_home);
    grow(tile.lock_icon, tile.lock_home);
}

// A linear search; null for a code that has no tile, such as a locked ultra item.
ItemGallery::Tile* ItemGallery::tile_of(std::string_view code) {
    for (auto& t : tiles_)
        if (t->code == code) return t.get();
    return nullptr;
}

// Works from the catalogue and not from the tiles, so an item hidden by the filters can still be
// shown. An unknown code, or one without a tier, leaves the viewer as it is.
void ItemGallery::item_pressed(std::string_view code) {
    const ItemRecord* rec = context_.item_data.find(code);
    if (!rec || rec->tier_index < 0) return;

    // 1: the frame marks the selection.
    if (Tile* old = tile_of(selected_code_); old && old->frame) old->frame->set_disabled(false);
    // The old tile is released before its code is replaced here; pressing the same item again
    // enables and then disables the same frame, which leaves it selected.
    selected_code_ = rec->code;
    if (Tile* now = tile_of(selected_code_); now && now->frame) now->frame->set_disabled(true);

    // 2-3: the picture, moved by the item's display offset, and the texts when it is known.
    const bool known = is_discovered(rec->code);
    if (viewer_picture_) {
        viewer_picture_->show();
        viewer_picture_->set_texture(rec->img);
        const auto [dx, dy] = context_.globals.get_item_offset(rec->code);
        // The offset is scaled by 240 / 256, so an offset of 16 moves the picture by 15.
        viewer_picture_->set_position(viewer_picture_home_ + eng::Vec2(dx, dy) * (VIEWER_PICTURE / 256.0));
        viewer_picture_->effects().black_tint = !known;
    }
    if (viewer_tier_mark_) {
        viewer_tier_mark_->set_visible(known);
        viewer_tier_mark_->set_texture("art/gallery/tier_mark_" + std::string(tier_file(rec->tier_index)) +
                                       ".svg");
    }
    if (viewer_name_) viewer_name_->set_text(known ? rec->title : std::string());
    if (viewer_desc_) viewer_desc_->set_text(known ? rec->desc : std::string());
    if (viewer_tier_) {
        viewer_tier_->set_text(known ? upper(rec->type) : std::string(NOT_DISCOVERED));
        viewer_tier_->set_font_color(known ? tier_color(rec->tier_index) : eng::Color{0.72, 0.76, 0.8, 1});
    }
}

// Disabling is what marks the chosen button; the same pass enables the others, so an earlier
// choice does not stay marked.
void ItemGallery::press_in_row(const std::vector<eng::TextureButton*>& row, eng::TextureButton* pressed) {
    for (eng::TextureButton* b : row) b->set_disabled(b == pressed);
}

// A null button, from a layout without it, changes nothing: the filter and the visible tiles stay
// as they were.
void ItemGallery::_on_filter_pressed(eng::TextureButton* button) {
    if (!button) return;
    press_in_row(filters_, button);
    curr_filter_ = gallery_button_key(button);
    get_filtered_items();
}

void ItemGallery::_on_category_pressed(eng::TextureButton* button) {
    if (!button) return;
    press_in_row(categories_, button);
    curr_category_ = gallery_button_key(button);
    get_filtered_items();
}

// A tile is shown only when both tests pass. The index is checked before it is used, so an item
// without a category appears under "all" alone.
void ItemGallery::get_filtered_items() {
    for (auto& t : tiles_) {
        const bool category =
            curr_category_ == ALL ||
            (t->category >= 0 && curr_category_ == ItemData::categories[size_t(t->category)]);
        const bool tier =
            curr_filter_ == ALL || (t->tier >= 0 && curr_filter_ == ItemData::settings[size_t(t->tier)]);
        t->root->set_visible(category && tier);
    }
    // Back to the top, since a position from a longer selection could lie past the end of a
    // shorter one.
    if (auto* scroll = get<eng::Control>("Grid")) scroll->set_property("scroll_y", 0.0);
}

void ItemGallery::layout_filter_row() {
    std::vector<eng::TextureButton*> shown;
    for (eng::TextureButton* b : filters_)
        if (b->visible()) shown.push_back(b);
    if (shown.empty()) return;
    const double gap = 6;
    const auto n = double(shown.size());
    // With six buttons shown this is floor((645 - 6 * 5) / 6) = 102; with seven it is (645 - 36) /
    // 7 = 87, exactly the minimum width.
    const double width = std::max(FILTER_MIN_WIDTH, std::floor((FILTER_ROW_WIDTH - gap * (n - 1)) / n));
    for (eng::TextureButton* b : shown) {
        b->set_size({ultra_unlocked_ ? FILTER_MIN_WIDTH : width, b->size().y});
        if (eng::ui::Label* caption = caption_of(b)) caption->set_size({b->size().x, caption->size().y});
        if (auto* count = dynamic_cast<eng::Control*>(b->find("Count")))
            count->set_size({b->size().x, count->size().y});
    }
}

void ItemGallery::label_categories() {
    for (eng::TextureButton* b : categories_) {
        eng::ui::Label* caption = caption_of(b);
        if (!caption || b->name() == "All") continue;
        const int index = ItemData::category_index(lower(b->name()));
        const bool unlocked = index >= 0 && unlocked_categories_.contains(index);
        caption->set_text(unlocked ? capitalised(ItemData::categories[size_t(index)]) : std::string(LOCKED));
    }
}

void ItemGallery::show_progress() {
    progress_ = collection_progress(context_.item_data, context_.globals.item_discovered());
    auto count = [](const Tally& t) { return std::to_string(t.found) + " / " + std::to_string(t.total); };
    auto fill = [this](const std::string& path, const std::string& text, const Tally& t) {
        if (auto* label = get<eng::ui::Label>(path + "/Label")) label->set_text(text);
        if (auto* bar = get<eng::ui::Range>(path + "/Bar")) {
            // The upper end is at least 1, so a tally without items gives an empty bar and not a
            // range of zero length.
            bar->set_range(0, double(std::max(t.total, 1)));
            bar->set_value(double(t.found));
        }
    };
    fill("Overall",
         context_.texts.get("gallery.collected") + " " + count(progress_.overall) + "  (" +
             std::to_string(progress_.overall.percent()) + "%)",
         progress_.overall);
    for (eng::TextureButton* b : categories_) {
        const int index = ItemData::category_index(lower(b->name()));
        if (index < 0) continue;
        // A locked category keeps its name to itself here too.
        const eng::ui::Label* caption = caption_of(b);
        const std::string name = caption ? caption->text() : capitalised(b->name());
        const Tally& t = progress_.categories[size_t(index)];
        fill("CategoryProgress/" + b->name(), name + " " + count(t), t);
    }
    for (eng::TextureButton* b : filters_) {
        auto* line = dynamic_cast<eng::ui::Label*>(b->find("Count"));
        if (!line) continue;
        // Filter captions are not relabelled, so the caption still gives the tier key; "all" is
        // tested first and takes the overall tally.
        const std::string key = gallery_button_key(b);
        const int tier = ItemData::tier_index(key);
        if (key == ALL)
            line->set_text(count(progress_.overall));
        else if (tier >= 0)
            line->set_text(count(progress_.tiers[size_t(tier)]));
    }
}

void ItemGallery::_on_close_pressed() {
    context_.globals.change_scene(paths::MAIN_MENU);
}

}  // namespace orvane
