/*
 * Lets a developer change item amounts and discoveries in the saved game through a grid of tiles.
 * on_ready loads the save, takes working copies and builds the tiles from them. Pressing a tile
 * makes it the current one, which the add and throw handlers then change in the copies before they
 * redraw its count and the preview. The save handler puts the copies into Globals and writes the
 * file, so closing without saving leaves both as they were.
 */
#include "editors/inventory_editor.h"

#include <algorithm>
#include <cctype>

#include "editors/inventory_editor_rules.h"
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wiring.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "shell/parts/item_base.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

// The preview's illustration size, and the size the display offsets were fitted at.
constexpr double PICTURE_SIZE = 200.0;
constexpr double OFFSET_ART_SIZE = 256.0;

// Tier colours; the tier is always named beside its colour.
constexpr std::array<std::string_view, 6> TIER_COLORS = {"#ffffff", "#67ffb1", "#61b7e7",
                                                         "#d571eb", "#fcf000", "#e53b37"};
constexpr std::string_view OK_COLOR = "#67ffb1";
constexpr std::string_view FAIL_COLOR = "#ff6b6b";

eng::Color color_of(std::string_view hex) {
    eng::Color c{1, 1, 1, 1};
    eng::Color::from_hex(std::string(hex).c_str(), c);
    return c;
}

// The lambda takes an unsigned char because toupper is undefined for negative values, which bytes
// beyond ASCII can be where char is signed.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

// The path is written out in the header as well as in the paths table; this stops the build if the
// two drift apart.
static_assert(InventoryEditor::PATH == paths::INVENTORY_EDITOR, "the HUD's button leads here");

bool developer_screens_open(const Globals& globals, const eng::CommandLine& options, std::string_view path) {
    // The scene option must equal the path passed in, so naming one developer screen does not open
    // another by that option alone.
    return globals.dev_mode || (options.scene && *options.scene == path) || options.script.has_value();
}

void register_inventory_editor(const ScreenContext& context, const eng::CommandLine& options) {
    if (!developer_screens_open(context.globals, options, InventoryEditor::PATH)) return;
    // Both the factory and the editors it makes hold the context by reference, so the context must
    // outlive them.
    context.tree.register_scene(std::string(InventoryEditor::PATH), std::string(InventoryEditor::LAYOUT),
                                [&context] { return std::make_unique<InventoryEditor>(context); });
}

void InventoryEditor::on_ready() {
    grid_ = get<eng::ui::Grid>("Scroll/Grid");
    scroll_ = get<eng::ui::ScrollContainer>("Scroll");
    finder_ = get<eng::ui::LineEdit>("Finder");
    preview_ = get<eng::Control>("Preview");
    picture_ = get<eng::TextureRect>("Preview/Picture");
    title_ = get<eng::ui::Label>("Preview/Title");
    tier_ = get<eng::ui::Label>("Preview/Tier");
    amount_ = get<eng::ui::Label>("Preview/Amount");
    description_ = get<eng::ui::Label>("Preview/Description");
    status_ = get<eng::ui::Label>("Status");
    add_ = get<eng::TextureButton>("Add");
    throw_ = get<eng::TextureButton>("Throw");
    save_ = get<eng::TextureButton>("Save");
    close_ = get<eng::TextureButton>("Close");
    // The layout position is kept as the base for show_preview. Adding an item's offset to the
    // current position instead would let offsets pile up from one item to the next.
    if (picture_) {
        picture_x_ = picture_->position().x;
        picture_y_ = picture_->position().y;
    }

    // The saved game is what the editor works on.
    context_.save.save_name = std::string(SAVE_NAME);
    // continue_save also returns false when there is no file, which is no fault here, so exists()
    // is asked first. After a failed load the copies below start from whatever state Globals
    // already held.
    const bool unreadable = context_.save.exists() && !context_.save.continue_save();
    // The copies must be taken after the load and before build_tiles, which reads the counts from
    // item_list.
    item_list = context_.globals.item_list().deep_copy();
    item_discovered = context_.globals.item_discovered().deep_copy();
    discovered_at_open_ = context_.globals.item_discovered().deep_copy();

    if (add_) {
        connect_handler(add_->pressed, root(), this, &InventoryEditor::_on_add_pressed);
        // Add and Throw stay hidden until a tile is pressed, since they act on the current tile.
        add_->hide();
    }
    if (throw_) {
        connect_handler(throw_->pressed, root(), this, &InventoryEditor::_on_throw_pressed);
        throw_->hide();
    }
    if (save_) connect_handler(save_->pressed, root(), this, &InventoryEditor::_on_save_pressed);
    if (close_) connect_handler(close_->pressed, root(), this, &InventoryEditor::_on_close_pressed);
    if (finder_)
        connect_handler(finder_->text_changed, root(), this, &InventoryEditor::_on_finder_text_changed);
    if (preview_) preview_->hide();
    // Cleared before the unreadable case is handled, because that case may set a message which has
    // to stay.
    set_status("", true);
    // A save file that cannot be read may still be mended by hand: it is saved over only once a copy
    // of it is kept, as from the main menu; one that cannot be copied either is never written here.
    if (unreadable) {
        const UnreadableSave kept = context_.save.keep_unreadable_save();
        if (kept.copied) {
            set_status("The save file cannot be read; a copy was kept as " + kept.copy.filename().string() +
                           ". SAVE writes a new save file.",
                       false);
        } else {
            // _on_save_pressed tests this same flag, so a direct call of the handler does not
            // write the file either.
            if (save_) save_->set_disabled(true);
            set_status(
                "The save file cannot be read or copied, so SAVE is off and the file is left as it is.",
                false);
        }
    }
    build_tiles();
}

// Works in two passes: the nodes are all made and named first, then sorted and added to the grid.
// A layout without an ItemBase therefore leaves the grid without new tiles instead of half filled.
void InventoryEditor::build_tiles() {
    if (!grid_ || !tree()) return;
    struct Made {
        std::string title;
        std::unique_ptr<eng::Node> node;
    };
    std::vector<Made> made;
    for (const ItemRecord& item : context_.item_data.arr()) {
        if (item.tier_index < 0) continue;  // the placeholder
        std::unique_ptr<eng::Node> node = tree()->layouts().instance(ItemBase::LAYOUT);
        if (!item_base_of(node.get())) {
            eng::log_error("inventory editor: the item tile layout has no ItemBase controller");
            return;
        }
        node->set_name(item.code);
        made.push_back({item.title, std::move(node)});
    }
    // The sort is stable, so items whose titles rank equal keep their catalogue order.
    std::stable_sort(made.begin(), made.end(),
                     [](const Made& a, const Made& b) { return natural_less(a.title, b.title); });
    const eng::ValueMap* ledger = item_list.map();
    for (Made& m : made) {
        // The node's name carries the item code through the sort, and tile_of later finds the tile
        // by that same name.
        const std::string code = m.node->name();
        const ItemRecord* item = context_.item_data.find(code);
        // The tile is fetched before the node is moved into the grid, as m.node can no longer be
        // used after that.
        ItemBase* tile = item_base_of(m.node.get());
        grid_->add_child(std::move(m.node));
        tile->set_info(eng::Value::map_of({{"id", item->code},
                                           {"title", item->title},
                                           {"type", item->type},
                                           {"desc", item->desc},
                                           {"img", item->img},
                                           {"icon", item->icon}}));
        connect_handler(tile->pressed, root(), this, &InventoryEditor::_on_item_pressed);
        // An item thrown down to 0 but still in the ledger gets its count as well; one that is
        // absent keeps the look its tile already has.
        if (ledger && ledger->has(code)) show_count(tile);
    }
    grid_->arrange();
}

std::vector<ItemBase*> InventoryEditor::tiles() const {
    std::vector<ItemBase*> out;
    if (!grid_) return out;
    for (const auto& child : grid_->children())
        if (ItemBase* tile = item_base_of(child.get())) out.push_back(tile);
    return out;
}

ItemBase* InventoryEditor::tile_of(std::string_view code) const {
    if (!grid_) return nullptr;
    for (const auto& child : grid_->children())
        if (child->name() == code) return item_base_of(child.get());
    return nullptr;
}

// curr_ is a bare pointer, so it is handed out only while the tile's lifetime token is alive. A
// tile destroyed since it was pressed reads as no current tile.
ItemBase* InventoryEditor::curr_item() const {
    return curr_alive_.expired() ? nullptr : curr_;
}

void InventoryEditor::show_count(ItemBase* tile) {
    auto* count = tile && tile->root() ? tile->root()->get<eng::ui::Label>("ItemCount") : nullptr;
    const eng::ValueMap* ledger = item_list.map();
    if (!count || !ledger) return;
    const auto amount = ledger_amount(*ledger, tile->info.get("id").as_text());
    if (!amount) return;  // never in the ledger: the tile's own colour
    count->set_text(count_text(*amount));
    count->set_font_color(color_of(*amount > 0 ? HELD_COLOR : EMPTIED_COLOR));
}

void InventoryEditor::show_preview(ItemBase* tile) {
    if (!tile) return;
    const eng::Value& info = tile->info;
    const std::string code = info.get("id").as_text();
    if (picture_) {
        picture_->set_texture(info.get("img").as_text());
        const auto [dx, dy] = context_.globals.get_item_offset(code);
        // Offsets fitted at 256 are scaled to the 200 picture: k is 0.78125, so an offset of 32
        // moves the picture by 25.
        const double k = PICTURE_SIZE / OFFSET_ART_SIZE;
        picture_->set_position(eng::Vec2(picture_x_ + dx * k, picture_y_ + dy * k));
    }
    if (title_) title_->set_text(info.get("title").as_text());
    const std::string type = info.get("type").as_text();
    if (tier_) {
        tier_->set_text("Tier: " + upper(type));
        // A type without a tier gives a negative rank and takes the first colour. Any other rank
        // indexes TIER_COLORS directly, so a new tier needs a colour there.
        const int rank = ItemData::tier_index(type);
        tier_->set_font_color(color_of(rank >= 0 ? TIER_COLORS[size_t(rank)] : TIER_COLORS[0]));
    }
    if (amount_) {
        // The amount is read from the tile's own label and not from the ledger. Handlers must
        // therefore call show_count before show_preview, or the preview would show the amount from
        // before the change.
        auto* count = tile->root()->get<eng::ui::Label>("ItemCount");
        amount_->set_text("Amount: " + (count ? count->text() : count_text(0)));
    }
    if (description_) description_->set_text(info.get("desc").as_text());
    if (preview_) preview_->show();
}

void InventoryEditor::set_status(const std::string& text, bool ok) {
    if (!status_) return;
    status_->set_text(text);
    status_->set_font_color(color_of(ok ? OK_COLOR : FAIL_COLOR));
}

void InventoryEditor::_on_item_pressed(ItemBase* tile) {
    // The pointer and its lifetime token must change together, because curr_item judges the one by
    // the other.
    curr_ = tile;
    curr_alive_ = tile ? tile->lifetime() : std::weak_ptr<void>{};
    if (add_) add_->show();
    if (throw_) throw_->show();
    if (eng::Node* hint = root()->find("Hint")) hint->hide();
    show_preview(tile);
}

void InventoryEditor::_on_add_pressed() {
    ItemBase* tile = curr_item();
    eng::ValueMap* ledger = item_list.map();
    eng::ValueList* discovered = item_discovered.list();
    if (!tile || !ledger || !discovered) return;
    // Changes both working copies in place; the game state does not see it until the save handler
    // runs.
    editor_add(*ledger, *discovered, tile->info.get("id").as_text());
    show_count(tile);
    show_preview(tile);
}

void InventoryEditor::_on_throw_pressed() {
    ItemBase* tile = curr_item();
    eng::ValueMap* ledger = item_list.map();
    eng::ValueList* discovered = item_discovered.list();
    const eng::ValueList* at_open = discovered_at_open_.list();
    if (!tile || !ledger || !discovered || !at_open) return;
    // A false result ends the handler without a redraw. The list from opening goes in beside the
    // working one, so that earlier discoveries can be told from those made in this editor.
    if (!editor_throw(*ledger, *discovered, *at_open, tile->info.get("id").as_text())) return;
    show_count(tile);
    show_preview(tile);
}

void InventoryEditor::_on_save_pressed() {
    if (save_ && save_->disabled()) return;
    // Copied once more, so that adding or throwing after this save does not reach into the game
    // state. The state is updated before the file is written, so after a failed write the running
    // game still holds the edits.
    context_.globals.game_data["item_list"] = item_list.deep_copy();
    context_.globals.game_data["item_discovered"] = item_discovered.deep_copy();
    eng::log_info(std::string(SAVED_LINE));
    // save_name belongs to the shared Save object and may have been changed since the editor
    // opened, so it is set again before writing.
    context_.save.save_name = std::string(SAVE_NAME);
    if (context_.save.update_save())
        set_status("Inventory written to the save file.", true);
    else
        set_status("The save file could not be written; it is unchanged.", false);
}

void InventoryEditor::_on_close_pressed() {
    // A copy: the change of screen rewrites previous_scene while it reads the path.
    const std::string back = context_.globals.previous_scene;
    // The menu is the way out when there is no previous screen, when it is this editor itself,
    // which would only reopen it, or when its path is not registered.
    const bool can_return = !back.empty() && back != PATH && context_.tree.scene_exists(back);
    context_.globals.change_scene(can_return ? std::string_view(back) : Globals::path_menu);
}

void InventoryEditor::_on_finder_text_changed(const std::string& text) {
    // Tiles are shown again before they are matched, so shortening or clearing the text brings
    // back those that an earlier search hid.
    for (ItemBase* tile : tiles()) {
        tile->root()->show();
        if (!text.empty())
            tile->root()->set_visible(
                finder_matches(text, tile->info.get("title").as_text(), tile->info.get("desc").as_text()));
    }
    if (grid_) grid_->arrange();
    // Back to the top, since a search may leave few tiles and the old scroll position could lie
    // beyond them.
    if (scroll_) scroll_->set_scroll(eng::Vec2(0, 0));
}

}  // namespace orvane
