/*
 * Runs the power gauge and the inventory panel from one object, with the game state record behind
 * both. on_ready loads power and its maximum from the record, wires the buttons and starts a timer
 * whose ticks raise power_ and tween the bar towards it. Power goes back into the record through
 * update_power, so that has to run before the screen is left. In the panel, show_manager clears
 * the selection and rebuilds the tiles, a tile press goes through item_pressed to the viewer, and
 * Select emits a copy of the chosen record.
 */
#include "game/orvane_standin_hud.h"

#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "core/save.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/log.h"
#include "engine/platform/picture_nodes.h"
#include "engine/platform/texture_button.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "game/orvane_services.h"
#include "main/inventory_ledger.h"
#include "main/item_data.h"

namespace orvane {

// Prints two decimals, then strips zeros and a bare point: 12.5 goes from "12.50" to "12.5". The
// point stops the stripping, so 100 goes from "100.00" through "100." to "100" and not to "1".
std::string percent_text(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(value * 100.0) / 100.0);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A small negative such as -0.001 rounds to negative zero, prints as "-0.00" and would end as
    // "-0".
    if (s == "-0") s = "0";
    return s;
}

void StandInHud::on_ready() {
    // Without a record the members' defaults stand: 450 power out of 1000.
    Globals* g = services_ ? services_->globals : nullptr;
    if (g) {
        max_power_ = g->max_power();
        power_ = g->power_real();
    }
    if (auto* bar = power_bar()) {
        bar->set_range(0, double(max_power()));
        bar->set_step(0);
        bar->set_value(power_);
    }
    if (auto* req = requirement_bar()) {
        req->set_range(0, double(max_power()));
        req->set_step(0);
        req->set_value(0);
    }
    if (auto* t = get<eng::Timer>("Gauge/PowerTimer")) {
        t->timeout.connect(root(), [this] { _on_power_timer_timeout(); });
        t->start(TICK_SECONDS);
    }
    update_power_notice();
    if (auto* rep = get<eng::ui::RichTextLabel>("Reputation/Reputation"))
        rep->set_text("[center]" + std::to_string(g ? g->reputation() : 0));
    if (auto* b = get<eng::TextureButton>("Map"))
        b->pressed.connect(root(), [this] {
            // The gauge goes into the record before the scene changes; otherwise the power
            // regained since the last store would be lost with this screen.
            update_power();
            if (services_ && services_->change_scene) services_->change_scene("game_map");
        });
    if (auto* b = get<eng::TextureButton>("Inventory"))
        b->pressed.connect(root(), [this] { show_manager(true, false); });
    if (auto* b = get<eng::TextureButton>("item_manager/Panel/Close"))
        b->pressed.connect(root(), [this] {
            show_manager(false);
            close_pressed_.emit();
        });
    if (auto* b = get<eng::TextureButton>("item_manager/Panel/Select"))
        b->pressed.connect(root(), [this] {
            if (!current_record_) return;
            // Copied before the signal goes out: a listener that reopens the panel makes show_item
            // reset current_record_, while this copy stays valid.
            const eng::Value chosen = current_record_->deep_copy();
            show_manager(false);
            item_selected_.emit(chosen);
        });
    if (auto* panel = root()->find("item_manager")) panel->hide();
}

int64_t StandInHud::max_power() const {
    // The record's maximum is adopted as soon as it is raised.
    Globals* g = services_ ? services_->globals : nullptr;
    // The larger value wins, so a lower figure in the record does not shrink the gauge: 1200 held
    // here against 1000 there stays 1200.
    return g ? std::max(max_power_, g->max_power()) : max_power_;
}

eng::ui::ProgressBar* StandInHud::power_bar() {
    return root()->find_as<eng::ui::ProgressBar>("Gauge/PowerBar");
}
eng::ui::ProgressBar* StandInHud::requirement_bar() {
    return root()->find_as<eng::ui::ProgressBar>("Gauge/RequirementBar");
}
eng::ui::RichTextLabel* StandInHud::powernotice() {
    return root()->find_as<eng::ui::RichTextLabel>("Gauge/PowerNotice");
}
eng::TextureButton* StandInHud::map_button() {
    return root()->find_as<eng::TextureButton>("Map");
}

// Adds 1 plus the record's regeneration rate per tick. With a tick of half a second, a rate of 2
// gives 3 a tick, or 6 a second.
void StandInHud::_on_power_timer_timeout() {
    const int64_t regen = services_ && services_->globals ? services_->globals->energy_regen_rate() : 0;
    max_power_ = max_power();
    // Rounding turns a fractional power whole again: 450.4 at rate 0 becomes 451. The clamp ends
    // the climb at the maximum, so 1199 plus 3 gives 1200 when that is the limit.
    power_ = std::clamp(std::round(power_ + 1.0 + double(regen)), 0.0, double(max_power_));
    if (auto* bar = power_bar()) {
        bar->set_max(double(max_power_));
        if (auto* req = requirement_bar()) req->set_max(double(max_power_));
        // The previous tween is killed so that two never pull on the same bar. The new one lasts
        // exactly one tick, so the bar arrives as the next step begins.
        if (power_tween_) power_tween_->kill();
        power_tween_ = bar->create_tween();
        power_tween_->tween_property(bar, "value", power_, TICK_SECONDS);
    }
    update_power_notice();
    on_power_updated_.emit();
}

// Without a setting, as the timer calls it, only the percentage is refreshed and the last notice
// stays as it was.
void StandInHud::update_power_notice(std::optional<std::string_view> setting) {
    if (setting && services_ && services_->item_data) {
        auto* req = requirement_bar();
        const double share = req ? req->fraction() * 100.0 : 0.0;
        // Readiness compares power_ with the cost of the setting, while the figure in brackets is
        // the fill of the requirement bar, a quarter full reading "25% required". The caller
        // therefore has to set that bar first.
        const bool ready = power_ >= double(services_->item_data->refine_power(*setting));
        const std::string head =
            ready ? "[color=green]READY[/color] (" : "[color=red]INSUFFICIENT POWER[/color] (";
        if (auto* notice = powernotice()) notice->set_text(head + percent_text(share) + "% required)");
    }
    auto* bar = power_bar();
    if (auto* pct = root()->find_as<eng::ui::Label>("Gauge/Percentage"))
        pct->set_text(percent_text(bar ? bar->fraction() * 100.0 : 0.0) + "%");
}

void StandInHud::update_power() {
    Globals* g = services_ ? services_->globals : nullptr;
    if (!g) return;
    g->set_max_power(max_power());
    // The bar's value is stored, not power_, so in the middle of a tween the record gets what the
    // player sees. power_ only steps in when there is no bar.
    const double v = power_bar() ? power_bar()->value() : power_;
    // A whole value is stored as an integer and a fraction as a double: 451.0 goes in as 451,
    // 451.5 as it is.
    if (v == std::floor(v))
        g->set_power(int64_t(v));
    else
        g->set_power(v);
    if (services_->save) services_->save->update_save();
}

eng::Node* StandInHud::panel_node() {
    return root()->find("item_manager");
}

void StandInHud::show_manager(bool show, bool select) {
    auto* panel = root()->find_as<eng::Node2D>("item_manager");
    if (!panel) return;
    // A fade-out still running would otherwise reach its callback and hide a panel that has just
    // been reopened.
    if (panel_tween_) panel_tween_->kill();
    panel_tween_ = panel->create_tween();
    if (show) {
        if (auto* b = root()->find("item_manager/Panel/Select")) b->set_visible(select);
        // The viewer is emptied first, which also clears current_, so each opening starts with
        // nothing chosen and Select disabled.
        show_item(eng::Value::new_map());
        update_grid();
        // Made transparent before it is shown, so the panel does not flash at full strength ahead
        // of the fade.
        panel->set_alpha(0);
        panel->show();
        panel_tween_->tween_property(panel, "alpha", 1.0, PANEL_FADE_SECONDS);
    } else {
        panel_tween_->tween_property(panel, "alpha", 0.0, PANEL_FADE_SECONDS);
        // Hiding waits for the end of the fade; until then the panel is still visible.
        panel_tween_->tween_callback([panel] { panel->hide(); });
    }
}

eng::Value StandInHud::item_list() {
    return services_ && services_->globals ? services_->globals->item_list() : eng::Value::new_map();
}

void StandInHud::add_item(std::string_view key, int64_t amount) {
    eng::Value list = item_list();
    // The qualified name reaches the free function of the ledger; a bare add_item would find this
    // method. Without a record the list is a fresh map, and the amount is dropped with it.
    if (eng::ValueMap* m = list.map()) orvane::add_item(*m, key, amount);
}

int64_t StandInHud::amount_of(std::string_view key) const {
    eng::Value list = const_cast<StandInHud*>(this)->item_list();
    const eng::ValueMap* m = list.map();
    const eng::Value* e = m ? m->find(key) : nullptr;
    return e ? e->get("amount").as_int() : 0;
}

int64_t StandInHud::get_amounts() const {
    eng::Value list = const_cast<StandInHud*>(this)->item_list();
    return list.map() ? orvane::get_amounts(*list.map()) : 0;
}

// A record that is no map or has an empty item_code clears both the viewer and the selection. A
// filled one changes only the viewer; item_pressed sets the selection beforehand.
void StandInHud::show_item(const eng::Value& record) {
    const bool any = record.is_map() && !record.get("item_code").as_text().empty();
    if (!any) {
        current_.clear();
        current_record_.reset();
    }
    if (auto* t = root()->find_as<eng::ui::Label>("item_manager/Panel/Viewer/Title"))
        t->set_text(any ? record.get("title").as_text() : "Choose an item");
    if (auto* t = root()->find_as<eng::ui::Label>("item_manager/Panel/Viewer/Info"))
        t->set_text(any ? "x" + std::to_string(record.get("amount").as_int()) + "   " +
                              record.get("type").as_text()
                        : "");
    if (auto* t = root()->find_as<eng::ui::Label>("item_manager/Panel/Viewer/Desc"))
        t->set_text(any ? record.get("desc").as_text() : "");
    if (auto* p = root()->find_as<eng::Sprite>("item_manager/Panel/Viewer/Picture")) {
        if (any)
            p->set_texture(record.get("img").as_text());
        else
            p->set_texture(std::string());
    }
    if (auto* b = root()->find_as<eng::TextureButton>("item_manager/Panel/Select")) b->set_disabled(!any);
}

void StandInHud::item_pressed(const std::string& item_id) {
    eng::Value list = item_list();
    if (!list.map() || !services_ || !services_->item_data) return;
    auto rec = get_item_info(*list.map(), *services_->item_data, item_id);
    // An id that yields no record leaves the earlier selection and viewer untouched.
    if (!rec) return;
    current_ = item_id;
    current_record_ = *rec;
    show_item(*rec);
}

void StandInHud::update_grid() {
    rebuild_tiles();
}

void StandInHud::rebuild_tiles() {
    auto* content = root()->find_as<eng::ui::Grid>("item_manager/Panel/Grid/Content");
    if (!content || !services_ || !services_->item_data) return;
    for (const auto& child : content->children()) {
        // Hidden at once because queue_free only takes effect later, and old tiles would show
        // among the new ones.
        child->hide();
        child->queue_free();
    }
    // Freed children leave at the end of the frame; rename them so the new tiles take their names.
    for (const auto& child : content->children()) child->set_name("_old_" + child->name());
    eng::Value list = item_list();
    if (!list.map()) return;
    for (const auto& [key, entry] : list.map()->entries()) {
        const ItemRecord* rec = services_->item_data->find(key);
        if (!rec || rec->code.empty()) {
            eng::log_warning("inventory entry '" + key +
                             "' is not an item of the catalogue; it gets no tile");
            continue;
        }
        const int64_t amount = entry.get("amount").as_int();
        // An entry used up to 0 may still be in the list, but it gets no tile.
        if (amount <= 0) continue;
        auto tile = std::make_unique<eng::TextureButton>(key);
        tile->set_texture(eng::TextureButton::State::normal, "art/hud/inventory_tile_normal.svg");
        tile->set_texture(eng::TextureButton::State::hover, "art/hud/inventory_tile_hover.svg");
        tile->set_texture(eng::TextureButton::State::pressed, "art/hud/inventory_tile_pressed.svg");
        tile->set_size({120, 144});
        auto* icon = tile->emplace_child<eng::TextureRect>("ItemIcon");
        icon->set_texture(rec->icon);
        icon->set_stretch_mode(eng::StretchMode::keep_aspect_centered);
        icon->set_position({14, 12});
        icon->set_size({92, 82});
        // Lets a click on the icon reach the tile behind it; both labels do the same.
        icon->set_mouse_filter(eng::MouseFilter::ignore);
        auto* name = tile->emplace_child<eng::ui::Label>("ItemName");
        name->set_text(rec->title);
        name->set_font_size(11);
        name->set_align(eng::ui::HAlign::center);
        name->set_position({8, 104});
        name->set_size({104, 16});
        name->set_mouse_filter(eng::MouseFilter::ignore);
        auto* count = tile->emplace_child<eng::ui::Label>("ItemCount");
        count->set_text("x" + std::to_string(amount));
        count->set_font_size(11);
        count->set_align(eng::ui::HAlign::center);
        count->set_position({8, 121});
        count->set_size({104, 15});
        count->set_mouse_filter(eng::MouseFilter::ignore);
        // Ownership passes to the grid here and tile is empty afterwards, so the signal is wired
        // through the returned pointer.
        eng::TextureButton* raw = content->add_child(std::move(tile));
        // The key is captured by copy, since the handler outlives this loop.
        raw->pressed.connect(root(), [this, k = key] { item_pressed(k); });
    }
    // When the last piece of the chosen item is gone, the viewer and the selection are cleared
    // too.
    if (!current_.empty() && amount_of(current_) <= 0) show_item(eng::Value::new_map());
}

}  // namespace orvane
