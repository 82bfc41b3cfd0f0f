/*
 * Forwards the machine screen's HUD calls to the shared player HUD and its item manager, keeping
 * no copy of power or ledger. Power, bars and notices go straight to the HUD; ledger and panel
 * calls go through a pointer to the item manager, taken once at construction and null-checked on
 * each use. In the other direction, the panel's events are re-emitted as this object's own
 * signals.
 */
#include "screens/machine/orvane_hud_link.h"

#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/hud/player_hud_bar.h"
#include "shell/parts/item_base.h"

namespace orvane {

PlayerHudLink::PlayerHudLink(PlayerHud& hud, const eng::Node* receiver)
    : hud_(hud), items_(hud.item_manager()) {
    // With no item manager nothing is connected, so neither signal is ever raised; the ledger
    // calls below then do nothing or return an empty result.
    if (!items_) return;
    items_->item_selected.connect(receiver, [this](ItemBase* tile) {
        // The deep copy lets a handler keep or change the record without touching the tile's own.
        if (tile) item_selected_.emit(tile->info.deep_copy());
    });
    if (items_->close) items_->close->pressed.connect(receiver, [this] { close_pressed_.emit(); });
}

double PlayerHudLink::power() const {
    return hud_.power;
}
void PlayerHudLink::set_power(double power) {
    hud_.power = power;
}
int64_t PlayerHudLink::max_power() const {
    // Adoption comes before the read, so the returned maximum is the one it leaves; this const
    // getter can therefore change the HUD.
    hud_.adopt_max_power();
    return hud_.max_power;
}
eng::ui::Range* PlayerHudLink::power_bar() {
    return hud_.power_bar();
}
eng::ui::Range* PlayerHudLink::requirement_bar() {
    return hud_.requirement_bar();
}
eng::ui::RichTextLabel* PlayerHudLink::powernotice() {
    return hud_.powernotice();
}
void PlayerHudLink::update_power_notice(std::optional<std::string_view> setting) {
    hud_.update_power_notice(setting);
}
void PlayerHudLink::update_power() {
    hud_.update_power();
}
eng::Signal<>& PlayerHudLink::on_power_updated() {
    return hud_.on_power_updated;
}
eng::TextureButton* PlayerHudLink::map_button() {
    return hud_.map();
}

void PlayerHudLink::show_manager(bool show, bool select) {
    if (items_) items_->show_manager(show, select);
}
bool PlayerHudLink::is_open() const {
    return items_ && items_->is_open();
}
eng::Node* PlayerHudLink::panel_node() {
    return items_ ? items_->root() : nullptr;
}
void PlayerHudLink::add_item(std::string_view key, int64_t amount) {
    if (items_) items_->add_item(key, amount);
}
int64_t PlayerHudLink::amount_of(std::string_view key) const {
    const eng::ValueMap* m = items_ ? items_->item_list.map() : nullptr;
    // A missing manager, a ledger that is not a map and an absent key all end as 0.
    const eng::Value* e = m ? m->find(key) : nullptr;
    return e ? e->get("amount").as_int() : 0;
}
int64_t PlayerHudLink::get_amounts() const {
    return items_ ? items_->get_amounts() : 0;
}
void PlayerHudLink::show_item(const eng::Value& record) {
    if (!items_) return;
    if (record.is_map() && record.map()->empty())
        items_->clear_selection();
    else
        items_->show_item(record);
}
void PlayerHudLink::update_grid() {
    if (items_) items_->update_grid();
}
eng::Value PlayerHudLink::item_list() {
    // Without a manager each call makes a new map, so entries written to it reach no ledger.
    return items_ ? items_->item_list : eng::Value::new_map();
}

}  // namespace orvane
