// The panel half of the inventory component: grid, viewer, select and close, the slide and fade.
#include <algorithm>
#include <cctype>

#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wiring.h"
#include "engine/render/picture_service.h"
#include "screens/hud/item_manager.h"
#include "shell/parts/item_base.h"
#include "shell/screen_context.h"
#include "state/globals.h"

namespace orvane {

namespace {

// Size of the viewer's illustration, and the size the display offsets were fitted at.
constexpr double PICTURE_SIZE = 200.0;
// An offset of 32 fitted at this size becomes 32 * 200 / 256 = 25 in the viewer.
constexpr double OFFSET_ART_SIZE = 256.0;
// Name a tile takes while it waits to be freed, so a rebuilt tile of the same item can take its name.
constexpr std::string_view REMOVED_TILE = "_removed";

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

// Looks up the nodes, puts the panel in its closed state, and fills the grid from the ledger. The
// lookups come first because update_grid and the selection calls skip any part whose pointer is
// null.
void ItemManager::on_ready() {
    panel_ = get<eng::Control>("Panel");
    backdrop_ = get<eng::Control>("Backdrop");
    scroll_ = get<eng::ui::ScrollContainer>("Panel/Scroll");
    grid_ = get<eng::ui::Grid>("Panel/Scroll/Grid");
    viewer_ = get<eng::Control>("Panel/Viewer");
    picture_ = get<eng::TextureRect>("Panel/Viewer/Picture");
    title_ = get<eng::ui::Label>("Panel/Viewer/Title");
    amount_ = get<eng::ui::Label>("Panel/Viewer/Amount");
    description_ = get<eng::ui::Label>("Panel/Viewer/Description");
    setting_line_ = get<eng::ui::Label>("Panel/SettingLine");
    select_ = get<eng::TextureButton>("Panel/Select");
    close = get<eng::TextureButton>("Panel/Close");
    anim = get<eng::AnimationPlayer>("Anim");
    // The layout's picture position and font size are kept as baselines: show_item shifts the one
    // and shrinks the other for each item, and without them the changes would add up from item to
    // item.
    if (picture_) picture_home_ = picture_->position();
    if (description_) description_font_size_ = description_->font_size();

    if (close) eng::connect_handler(close->pressed, root(), this, &ItemManager::_on_close_pressed);
    if (select_) {
        eng::connect_handler(select_->pressed, root(), this, &ItemManager::_on_select_pressed);
        select_->hide();
    }
    if (panel_) {
        panel_->set_position(HIDDEN_AT);
        panel_->set_alpha(0.0);
    }
    // While the panel is closed the backdrop must let clicks through to the screen behind it;
    // show_manager switches this on opening and closing.
    if (backdrop_) backdrop_->set_mouse_filter(eng::MouseFilter::ignore);

    item_list = context_.globals.item_list();
    // Anything but a map is replaced by an empty one, which leaves the grid without tiles and the
    // viewer cleared.
    if (!item_list.is_map()) item_list = eng::Value::new_map();
    update_grid();
    const auto made = tiles();
    if (!made.empty())
        _on_item_pressed(made.front());
    else
        clear_selection();
}

std::vector<ItemBase*> ItemManager::tiles() const {
    std::vector<ItemBase*> out;
    if (!grid_) return out;
    for (const auto& child : grid_->children()) {
        // A tile removed by clear_grid stays a child until it is really freed, so without this
        // check a rebuilt grid would list old tiles beside the new ones.
        if (child->is_queued_for_deletion()) continue;
        if (ItemBase* tile = item_base_of(child.get())) out.push_back(tile);
    }
    return out;
}

// active_ is a raw pointer that may outlive its tile, so the weak pointer is asked first and a
// freed tile reads as no selection.
ItemBase* ItemManager::active_item() const {
    return active_alive_.expired() ? nullptr : active_;
}

// Both fields must change together. For a null tile the empty weak pointer counts as expired, so
// active_item() returns nullptr.
void ItemManager::set_active(ItemBase* tile) {
    active_ = tile;
    active_alive_ = tile ? tile->lifetime() : std::weak_ptr<void>{};
}

void ItemManager::clear_grid() {
    if (grid_) {
        for (const auto& child : grid_->children()) {
            if (child->is_queued_for_deletion()) continue;
            child->set_name(std::string(REMOVED_TILE));
            child->hide();
            // Deletion is deferred, so the loop does not alter the child list it is walking, and a
            // tile whose own signal led here is not destroyed in the middle of its call.
            child->queue_free();
        }
    }
    set_active(nullptr);
}

// Rebuilds the tiles from the ledger. The selection is dropped with the old tiles, so a caller
// that wants one must choose again afterwards, as on_ready does.
void ItemManager::update_grid() {
    clear_grid();
    const eng::ValueMap* ledger = item_list.map();
    if (!ledger) return;
    for (const auto& [key, entry] : *ledger) {
        // An entry without an amount counts as 0. Such entries stay in the ledger but get no tile.
        if (entry.get("amount").as_int(0) <= 0) continue;
        // A key that is not a catalogue code (a hand-edited save) is reported once by the lookup.
        if (auto info = get_item_info(key)) create_item(*info);
    }
    if (scroll_) scroll_->set_scroll(scroll_->scroll());  // clamp to the new content
    // Every tile's picture is rasterised off the main thread now, so the panel's first opening (or
    // a scroll down it) finds them ready instead of rasterising them all in one frame.
    if (grid_)
        if (auto* pictures = eng::PictureService::of(*grid_)) pictures->warm(*grid_);
}

// Returns nullptr when there is no grid or tree, or when the layout lacks its controller; in that
// last case the unattached node is freed on return.
ItemBase* ItemManager::create_item(const eng::Value& info) {
    if (!grid_ || !tree()) return nullptr;
    std::unique_ptr<eng::Node> node = tree()->layouts().instance(ItemBase::LAYOUT);
    ItemBase* tile = item_base_of(node.get());
    if (!tile) {
        eng::log_error("inventory: the item tile layout has no ItemBase controller");
        return nullptr;
    }
    const eng::Value id = info.get("item_id");
    node->set_name(id.is_text() && !id.as_text().empty() ? id.as_text() : "item");
    // Ownership passes to the grid here. `tile` stays usable, because moving the unique_ptr does
    // not move the node it points to.
    grid_->add_child(std::move(node));
    tile->set_info(info);
    eng::connect_handler(tile->pressed, root(), this, &ItemManager::_on_item_pressed);
    grid_->arrange();
    return tile;
}

// Puts the viewer back to its placeholder texts and hides it. active_ is left as it is; set_active
// changes that.
void ItemManager::clear_selection() {
    if (title_) title_->set_text("UNKNOWN");
    if (amount_) amount_->set_text("Amount: (x0)");
    if (description_) {
        description_->set_font_size(description_font_size_);
        description_->set_text("Nothing here.");
    }
    if (setting_line_) setting_line_->set_text("Setting: UNKNOWN");
    if (picture_) picture_->set_texture(std::shared_ptr<eng::Texture>{});
    if (viewer_) viewer_->hide();
    if (setting_line_) setting_line_->hide();
}

void ItemManager::show_item(const eng::Value& info) {
    // Starting from the placeholders means a field missing from `info` shows its default, such as
    // "UNKNOWN" for a title, and not the previous item's value.
    clear_selection();
    if (const eng::Value img = info.get("img"); img.is_text() && picture_) {
        picture_->set_texture(img.as_text());
        // The offset is added to the stored home position and not to the current one, so showing
        // an item again puts its picture in the same place.
        eng::Vec2 at = picture_home_;
        const eng::Value id = info.get("item_id");
        if (id.is_text()) {
            const auto [dx, dy] = context_.globals.get_item_offset(id.as_text());
            at = at + eng::Vec2(dx, dy) * (PICTURE_SIZE / OFFSET_ART_SIZE);
        }
        picture_->set_position(at);
    }
    if (const eng::Value desc = info.get("desc"); desc.is_text() && description_) {
        // clear_selection has restored the full font size, so the fitting below starts fresh for
        // each item. It stops at MIN_DESCRIPTION_FONT_SIZE even if the text is still too tall.
        description_->set_text(desc.as_text());
        // A long description steps its type down until it fits the box above the select button.
        for (int size = description_font_size_ - 1;
             size >= MIN_DESCRIPTION_FONT_SIZE && description_->content_size().y > description_->size().y;
             --size)
            description_->set_font_size(size);
    }
    if (const eng::Value title = info.get("title"); title.is_text() && title_)
        title_->set_text(title.as_text());
    if (const eng::Value amount = info.get("amount"); amount.is_number() && amount_)
        amount_->set_text("Amount: (x" + std::to_string(amount.as_int()) + ")");
    if (const eng::Value type = info.get("type"); type.is_text() && setting_line_)
        setting_line_->set_text("Setting: " + upper(type.as_text()));
    if (viewer_) viewer_->show();
    if (setting_line_) setting_line_->show();
}

// Opens or closes the panel; `select` asks for the Select button, used when an item is to be
// picked. Opening does not rebuild the grid, so ledger changes need update_grid.
void ItemManager::show_manager(bool show, bool select) {
    const eng::ValueMap* ledger = item_list.map();
    const bool ledger_empty = !ledger || ledger->empty();
    // The test looks at entries and not amounts, so a ledger whose entries are all at 0 does not
    // count as empty.
    if (select_) select_->set_visible(select && !ledger_empty);
    // The running tween has to go before a new one starts, or both would drive the panel's
    // position and alpha when it is closed halfway through opening.
    if (slide) slide->kill();
    if (!panel_) return;
    if (show) {
        open_ = true;
        clear_selection();
        if (anim) anim->play("intro");
        slide = root()->create_tween();
        slide->tween_property(panel_, "position", SHOWN_AT, SLIDE_SECONDS)
            .set_trans(eng::Trans::expo)
            .set_ease(eng::Ease::out);
        // parallel() runs the fade alongside the slide; without it the fade would wait for the
        // slide to end.
        slide->parallel().tween_property(panel_, "alpha", 1.0, FADE_IN_SECONDS);
        if (backdrop_) backdrop_->set_mouse_filter(eng::MouseFilter::stop);
    } else {
        open_ = false;
        if (anim) anim->play_backwards("intro");
        slide = root()->create_tween();
        slide->tween_property(panel_, "position", HIDDEN_AT, SLIDE_SECONDS)
            .set_trans(eng::Trans::expo)
            .set_ease(eng::Ease::in_out);
        slide->parallel().tween_property(panel_, "alpha", 0.0, FADE_OUT_SECONDS);
        if (select_) select_->hide();
        // Clicks pass through at once, without waiting for the closing slide to finish.
        if (backdrop_) backdrop_->set_mouse_filter(eng::MouseFilter::ignore);
    }
}

// A null tile clears the selection but leaves the viewer showing what it had.
void ItemManager::_on_item_pressed(ItemBase* tile) {
    set_active(tile);
    if (tile) show_item(tile->info);
}

void ItemManager::_on_close_pressed() {
    show_manager(false);
    set_active(nullptr);
}

// Hands the active tile to the listeners of item_selected, then closes the panel. With no live
// selection, or an item the ledger no longer holds, it returns early and the panel stays open.
void ItemManager::_on_select_pressed() {
    ItemBase* tile = active_item();
    if (!tile) return;
    // The tile may be older than the ledger (a change nobody rebuilt the grid for): an item that is
    // no longer held cannot be chosen, or the receiver would take out what is not there.
    const std::string id = tile->info.get("item_id").as_text();
    const eng::ValueMap* ledger = item_list.map();
    const eng::Value* entry = ledger ? ledger->find(id) : nullptr;
    if (!entry || entry->get("amount").as_int(0) <= 0) {
        eng::log_warning("inventory: the chosen tile \"" + id + "\" is no longer held; nothing chosen");
        return;
    }
    // The signal goes out before the selection is cleared, so a handler called here can still use
    // active_item(). `tile` is not touched afterwards, which lets a handler rebuild the grid.
    item_selected.emit(tile);
    show_manager(false);
    set_active(nullptr);
}

}  // namespace orvane
