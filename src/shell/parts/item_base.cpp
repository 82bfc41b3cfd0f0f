#include "shell/parts/item_base.h"

#include "engine/ui/text_view.h"
#include "engine/ui/tooltip.h"
#include "shell/parts/hints.h"

namespace orvane {

void ItemBase::on_ready() {
    button_ = dynamic_cast<eng::TextureButton*>(root());
    icon_ = get<eng::TextureRect>("ItemIcon");
    tier_mark_ = get<eng::TextureRect>("TierMark");
    if (tier_mark_) tier_mark_->hide();
    name_ = get<eng::ui::Label>("ItemName");
    count_ = get<eng::ui::Label>("ItemCount");
    if (count_) count_->set_text("(x0)");
    if (button_) {
        button_->pressed.connect(root(), [this] { pressed.emit(this); });
        button_->mouse_entered.connect(root(), [this] { hovered.emit(this, true); });
        button_->mouse_exited.connect(root(), [this] { hovered.emit(this, false); });
        // Read when it shows, so a tile refilled with another record tells of that one.
        eng::ui::Tooltip::set(*button_, [this] { return item_tooltip(texts_, info); });
    }
    if (!pending_.is_null()) set_info(std::exchange(pending_, eng::Value()));
}

void ItemBase::set_info(const eng::Value& record) {
    info = record;
    if (!root() || !root()->is_ready()) {
        pending_ = record;
        return;
    }
    if (const eng::Value icon = record.get("icon"); icon.is_text() && icon_)
        icon_->set_texture(icon.as_text());
    if (tier_mark_) {
        // The tier is told by shape as well as by colour, so it reads in greyscale and for
        // players who cannot tell the tier colours apart.
        const std::string mark = tier_mark_picture(record.get("type").as_text());
        tier_mark_->set_visible(!mark.empty() && tier_mark_->set_texture(mark));
    }
    if (const eng::Value title = record.get("title"); title.is_text() && name_) {
        // Long names step down in size until they fit the tile.
        eng::ui::TextView probe{name_};
        probe.set_text(title.as_text(), false);
        int size = NAME_FONT_SIZE;
        for (; size > MIN_NAME_FONT_SIZE; --size) {
            probe.set_font_size(size);
            if (probe.measure(1000.0, 1.0).x <= name_->size().x) break;
        }
        name_->set_font_size(size);
        name_->set_text(title.as_text());
    }
    if (const eng::Value amount = record.get("amount"); amount.is_number() && count_)
        count_->set_text("(x" + std::to_string(amount.as_int()) + ")");
}

ItemBase* item_base_of(eng::Node* tile_root) {
    return tile_root ? dynamic_cast<ItemBase*>(tile_root->controller()) : nullptr;
}

}  // namespace orvane
