#pragma once
// The item tile (layouts/item_base.json): a picture button with the parts "ItemIcon", "TierMark",
// "ItemName" and "ItemCount", holding the view record of the item it shows in `info`. The inventory panel and
// the developer inventory editor build these.
#include <string>

#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/data/value.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"

namespace orvane {

class Texts;

class ItemBase : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/item_base.json";
    static constexpr std::string_view CONTROLLER = "ItemBase";
    // A tile whose tooltip reads its words from `texts` (the game's, which outlive every tile).
    explicit ItemBase(const Texts& texts) : texts_(texts) {}

    // The item view record of the tile's entry; an empty map until one is given.
    eng::Value info = eng::Value::new_map();

    // Fills the tile from a view record: the picture from `icon`, the name from `title`, the count
    // from `amount`, each only when the record has that field, and the tier's mark from `type`
    // (hidden for a record without a tier). The tile keeps the record.
    void set_info(const eng::Value& record);

    // Raised with the tile when it is clicked.
    eng::Signal<ItemBase*> pressed;
    // Raised with the tile and true when the pointer enters it, false when it leaves.
    eng::Signal<ItemBase*, bool> hovered;

    eng::TextureButton* button() const { return button_; }
    void on_ready() override;

private:
    static constexpr int NAME_FONT_SIZE = 11;
    static constexpr int MIN_NAME_FONT_SIZE = 8;
    const Texts& texts_;
    eng::TextureButton* button_ = nullptr;
    eng::TextureRect* icon_ = nullptr;
    eng::TextureRect* tier_mark_ = nullptr;
    eng::ui::Label* name_ = nullptr;
    eng::ui::Label* count_ = nullptr;
    eng::Value pending_;  // a record given before the tile was ready
};

// The tile's own controller, from the node a tile layout was built into (nullptr for other nodes).
ItemBase* item_base_of(eng::Node* tile_root);

}  // namespace orvane
