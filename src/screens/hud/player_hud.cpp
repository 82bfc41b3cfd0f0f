/*
 * Runs the strip shown during play: on_ready looks up the layout's parts, copies power, maximum
 * and reputation from the record, and connects the timer, buttons and keyboard. From then on the
 * live power level is kept here; a half-second timer raises it and slides the bar after it, and
 * update_power puts the bar's value back into the record and saves. The handlers that change scene
 * call update_power first, because the next HUD starts from the record. The maximum travels the
 * other way, from the record through adopt_max_power, before it limits anything.
 */
#include "screens/hud/player_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/input_service.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/core/wiring.h"
#include "engine/ui/focus.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/tooltip.h"
#include "rules/item_data.h"
#include "rules/saturating.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud_bar.h"
#include "shell/keyboard.h"
#include "shell/parts/hints.h"
#include "shell/scene_flow.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "shell/settings.h"
#include "shell/statistics_page.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/texts.h"

namespace orvane {

std::string format_percent(double percent) {
    const double rounded = std::round(percent * 100.0) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rounded);
    // Two decimals are always printed, so the trimming stops at the point at the latest and zeros
    // of the whole part survive: 100 gives "100.00", then "100.", then "100"; 45.5 gives "45.50",
    // then "45.5".
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative keeps its sign through rounding: -0.001 rounds to -0.0, prints as "-0.00"
    // and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

PlayerHud* player_hud_of(eng::Node* hud_root) {
    // The cast also yields nullptr for a node whose controller is null or of another type, so
    // callers need just one check.
    return hud_root ? dynamic_cast<PlayerHud*>(hud_root->controller()) : nullptr;
}

void PlayerHud::on_ready() {
    power_bar_ = get<TextureProgressBar>("Gauge/PowerBar");
    requirement_bar_ = get<TextureProgressBar>("Gauge/RequirementBar");
    percentage_ = get<eng::ui::Label>("Gauge/Percentage");
    power_notice_ = get<eng::ui::RichTextLabel>("Gauge/PowerNotice");
    power_timer_ = get<eng::Timer>("Gauge/PowerTimer");
    reputation_label_ = get<eng::ui::RichTextLabel>("Reputation");
    map_ = get<eng::TextureButton>("Map");
    inventory_ = get<eng::TextureButton>("Inventory");
    pause_ = get<eng::TextureButton>("Pause");
    inventory_editor_ = get<eng::TextureButton>("InventoryEditor");
    history_ = get<eng::TextureButton>("History");
    bg_black_ = get("bg_black");
    pausemenu_ = get("Pausemenu");
    pause_anim_ = get<eng::AnimationPlayer>("Pausemenu/Anim");
    pause_overlay_ = get<eng::Control>("Pausemenu/Overlay");
    settings_ = get("settings");
    statistics_ = get("statistics");
    item_manager_ =
        dynamic_cast<ItemManager*>(get("item_manager") ? get("item_manager")->controller() : nullptr);
    Globals& globals = context_.globals;
    context_.texts.apply(root());

    // The record's values onto the bars.
    max_power = globals.max_power();
    power = globals.power_real();
    if (power_bar_) {
        power_bar_->set_range(0, double(max_power));
        power_bar_->set_value(power);
    }
    if (requirement_bar_) {
        requirement_bar_->set_range(0, double(max_power));
        requirement_bar_->set_value(0);
    }
    // Regeneration, until the screen closes.
    if (power_timer_) {
        eng::connect_handler(power_timer_->timeout, root(), this, &PlayerHud::_on_power_timer_timeout);
        power_timer_->set_one_shot(false);
        power_timer_->start(TICK_SECONDS);
    }
    // The texts.
    update_power_notice();
    // Has to be read before update_hud, which writes this field into the record; the other way
    // round the default 0 would replace the stored reputation.
    reputation = globals.reputation();
    update_hud();

    // What this screen shows.
    const std::string screen = tree() ? scene_name_of(tree()->current_scene_path()) : std::string();
    // Goes by where the HUD is placed, not by the scene name: an instance whose parent is called
    // "HUD" counts as the map's own and loses its Map button.
    const bool on_map = root()->parent() && root()->parent()->name() == "HUD";
    if (map_) map_->set_visible(!on_map);
    if (power_notice_) power_notice_->set_visible(screen == "orvane");
    if (inventory_editor_) inventory_editor_->set_visible(globals.dev_mode);
    globals.check_area_wip(screen, *root());
    if (bg_black_ && (screen == "hallway" || screen == "orvane")) bg_black_->hide();
    // Comes after the map and editor buttons have been shown or hidden, since the backing is
    // measured from the visible ones.
    fit_button_backing();

    if (map_) eng::connect_handler(map_->pressed, root(), this, &PlayerHud::_on_map_scene_pressed);
    if (inventory_)
        eng::connect_handler(inventory_->pressed, root(), this, &PlayerHud::_on_inventory_pressed);
    if (pause_) eng::connect_handler(pause_->pressed, root(), this, &PlayerHud::_on_pausemenu_pressed);
    if (auto* input = eng::InputService::of(*root()))
        input->action_pressed.connect(root(), [this](const std::string& a) { _on_action_pressed(a); });
    if (inventory_editor_)
        eng::connect_handler(inventory_editor_->pressed, root(), this,
                             &PlayerHud::_on_inventory_editor_pressed);
    if (history_) eng::connect_handler(history_->pressed, root(), this, &PlayerHud::_on_history_pressed);
    add_button_tooltips();
    if (auto* b = get<eng::TextureButton>("Pausemenu/Panel/Resume"))
        eng::connect_handler(b->pressed, root(), this, &PlayerHud::_on_resume_pressed);
    if (auto* b = get<eng::TextureButton>("Pausemenu/Panel/Menu"))
        eng::connect_handler(b->pressed, root(), this, &PlayerHud::_on_menu_pressed);
    if (auto* b = get<eng::TextureButton>("Pausemenu/Panel/Settings"))
        eng::connect_handler(b->pressed, root(), this, &PlayerHud::_on_settings_pressed);
    if (auto* b = get<eng::TextureButton>("Pausemenu/Panel/Statistics"))
        eng::connect_handler(b->pressed, root(), this, &PlayerHud::_on_statistics_pressed);
    // The menu starts closed, so its overlay must let clicks through to the screen until
    // show_pausemenu sets it to stop them.
    if (pause_overlay_) pause_overlay_->set_mouse_filter(eng::MouseFilter::ignore);
    if (pausemenu_) pausemenu_->hide();
    // Played backwards to its start, the menu is gone: take it out of the drawing too.
    if (pause_anim_)
        pause_anim_->finished.connect(root(), [this](const std::string&) {
            // The same signal ends both directions of the animation, so pause_open_ tells them
            // apart. It also covers a menu reopened while still closing, which must stay visible.
            if (!pause_open_ && pausemenu_) pausemenu_->hide();
        });
}

void PlayerHud::on_process(double dt) {
    // Checked every frame as well as on the tick, so a raised maximum reaches the bars without
    // waiting for the timer.
    adopt_max_power();
    // The HUD stands on every screen of play, so its time is the play time; a pause does not count.
    if (tree() && !tree()->is_paused()) context_.save.statistics.add_play_time(dt);
}

void PlayerHud::adopt_max_power() {
    const int64_t record_max = context_.globals.max_power();
    // The usual case: nothing changed and the bars are left alone. On a change only the limits
    // move; power itself is not clamped until the next tick.
    if (record_max == max_power) return;
    max_power = record_max;
    if (power_bar_) power_bar_->set_max(double(max_power));
    if (requirement_bar_) requirement_bar_->set_max(double(max_power));
}

void PlayerHud::_on_power_timer_timeout() {
    adopt_max_power();
    const int64_t regen = context_.globals.energy_regen_rate();
    const double before = power;
    // Each tick adds 1 plus the regeneration rate, then clamps, then rounds. With a rate of 2 and
    // a maximum of 1000, 450.6 becomes 454 and 998.4 stops at 1000. Screens change power directly,
    // so this is also where an overdrawn level is caught: -20 becomes -17 and is raised to 0.
    power = std::round(std::clamp(power + 1.0 + double(regen), 0.0, double(max_power)));
    // A level pulled down to the maximum is no regeneration, so only a rise reaches the
    // statistics.
    if (power > before)
        Statistics::add(context_.save.statistics.power_regenerated, saturating_floor(power - before));
    if (power_bar_) {
        // The previous slide is stopped first so that two tweens never drive the bar's value at
        // once. The new one lasts a full tick, which keeps the bar moving steadily from one tick
        // to the next.
        if (bar_tween_) bar_tween_->kill();
        bar_tween_ = root()->create_tween();
        bar_tween_->tween_property(power_bar_, "value", power, TICK_SECONDS);
    }
    update_power_notice();
    on_power_updated.emit();
}

void PlayerHud::update_power_notice(std::optional<std::string_view> setting) {
    if (setting && power_notice_ && requirement_bar_) {
        // The quoted share is read from the requirement bar, so the caller sets that bar before
        // calling. Without a setting this whole part is skipped and the notice keeps its last
        // text.
        const std::string share = format_percent(requirement_bar_->fraction() * 100.0);
        const int64_t cost = context_.item_data.refine_power(*setting);
        // The verdict compares power with the setting's cost, not with the bar. An exact match is
        // enough: at 450 power and a cost of 450 the notice says READY, and a bar at 450 of 1000
        // adds "45% required".
        if (power < double(cost))
            power_notice_->set_text("[color=red]INSUFFICIENT POWER[/color] (" + share + "% required)");
        else
            power_notice_->set_text("[color=green]READY[/color] (" + share + "% required)");
    }
    // Follows the bar's own fraction, so during a slide the text shows where the bar is, not the
    // level it is heading for.
    if (percentage_ && power_bar_)
        percentage_->set_text(format_percent(power_bar_->fraction() * 100.0) + "%");
}

void PlayerHud::add_button_tooltips() {
    const Texts& texts = context_.texts;
    // Each entry pairs a text key with an action name. "map", "inventory", "cancel" and "history"
    // are the names _on_action_pressed tests, so a renamed action has to change in both places.
    const std::pair<eng::TextureButton*, std::pair<const char*, const char*>> buttons[] = {
        {map_, {"tooltip.map", "map"}},
        {inventory_, {"tooltip.inventory", "inventory"}},
        {pause_, {"tooltip.pause", "cancel"}},
        {history_, {"tooltip.history", "history"}},
        {inventory_editor_, {"tooltip.inventory_editor", ""}},
    };
    for (const auto& [button, words] : buttons)
        if (button) set_button_tooltip(*button, texts, words.first, words.second);
}

void PlayerHud::_on_history_pressed() {
    // Button and key both land here, so the current state decides between opening and closing.
    context_.scene_flow.show_history(!context_.scene_flow.history_open());
}

void PlayerHud::fit_button_backing() {
    // The backing reaches off the right edge; it starts a margin left of the leftmost button shown,
    // so a screen without the map or editor buttons shows no empty stretch of it.
    auto* backing = dynamic_cast<eng::Node2D*>(bg_black_);
    if (!backing) return;
    const double margin = 30;
    double left = 0;
    bool any = false;
    for (eng::TextureButton* b : {inventory_editor_, history_, map_, inventory_, pause_}) {
        if (!b || !b->visible()) continue;
        // The first visible button sets the value outright; a plain minimum against the initial 0
        // would ignore every button at a positive x. Buttons at 900, 840 and 960 give 840, and the
        // backing then starts at 810.
        left = any ? std::min(left, b->position().x) : b->position().x;
        any = true;
    }
    // With no button visible there is nothing to measure, and the backing keeps its layout
    // position. Only x changes in either case.
    if (any) backing->set_position({left - margin, backing->position().y});
}

void PlayerHud::update_hud() {
    if (reputation_label_) reputation_label_->set_text("[center]" + std::to_string(reputation));
    context_.globals.set_reputation(reputation);
}

void PlayerHud::update_power() {
    Globals& g = context_.globals;
    // Never write back a maximum older than the record's.
    adopt_max_power();
    g.set_max_power(max_power);
    // The bar's value is what gets stored, even in mid-slide; power stands in only when the layout
    // has no bar.
    const double shown = power_bar_ ? power_bar_->value() : power;
    g.store_power(shown);
    // Last, so that the file is written with the maximum and level just put into the record.
    context_.save.update_save();
}

void PlayerHud::show_pausemenu(bool open) {
    // Set before the animation starts, because the finished handler reads it to decide whether to
    // hide the menu.
    pause_open_ = open;
    if (tree()) tree()->set_paused(open);
    if (open) {
        if (pausemenu_) pausemenu_->show();
        if (pause_anim_) pause_anim_->play("intro");
        if (pause_overlay_) pause_overlay_->set_mouse_filter(eng::MouseFilter::stop);
    } else {
        // The menu is not hidden here: it stays drawn while the animation runs back, and the
        // finished handler removes it. The overlay stops catching the mouse at once, so play can
        // go on meanwhile.
        if (pause_anim_) pause_anim_->play_backwards("intro");
        if (pause_overlay_) pause_overlay_->set_mouse_filter(eng::MouseFilter::ignore);
        // Settings and statistics are opened from this menu, so they close with it and do not stay
        // over the resumed game.
        if (Settings* s = Settings::of(settings_); s && s->is_open()) s->show_settings(false);
        if (StatisticsPage* s = StatisticsPage::of(statistics_); s && s->is_open()) s->show_statistics(false);
    }
}

void PlayerHud::_on_map_scene_pressed() {
    // Must precede the scene change: the live level is held by this HUD, and the one on the next
    // screen reads its level from the record.
    update_power();
    context_.globals.change_scene(PATH_MAP);
}

void PlayerHud::_on_inventory_pressed() {
    // Opened for looking only: the second argument leaves out the select button, since no screen
    // is waiting for an item here.
    if (item_manager_) item_manager_->show_manager(true, false);
}

void PlayerHud::_on_pausemenu_pressed() {
    show_pausemenu(true);
}

void PlayerHud::_on_resume_pressed() {
    show_pausemenu(false);
}

void PlayerHud::_on_menu_pressed() {
    update_power();
    context_.globals.change_scene(Globals::path_menu);
}

void PlayerHud::_on_settings_pressed() {
    if (Settings* s = Settings::of(settings_)) s->show_settings(true);
}

void PlayerHud::_on_action_pressed(const std::string& action) {
    // A button the keyboard presses must be one the player could click now.
    auto press = [this](eng::TextureButton* b) {
        if (b && eng::ui::can_take_focus(tree()->root(), *b)) b->activate();
    };
    // Guards everything below, including the press helper, which uses tree() without a check of
    // its own.
    if (!tree()) return;
    if (action == "cancel") {
        // Cancel does one thing per key press. If a close button was pressed, it ends here;
        // otherwise it resumes from an open pause menu, and failing that it presses Pause.
        if (press_topmost_close(tree()->root())) return;
        if (pause_open_)
            _on_resume_pressed();
        else
            press(pause_);
    } else if (action == "inventory" && !pause_open_) {
        press(inventory_);
    } else if (action == "map" && !pause_open_) {
        press(map_);
    } else if (action == "history" && !pause_open_ && history_ && history_->is_visible_in_tree()) {
        // A toggle: the open list's backdrop covers the button, so the key does not press it.
        _on_history_pressed();
    }
}

void PlayerHud::_on_statistics_pressed() {
    if (StatisticsPage* s = StatisticsPage::of(statistics_)) s->show_statistics(true);
}

void PlayerHud::_on_inventory_editor_pressed() {
    // Stored first for the same reason as on the way to the map: the level would otherwise be lost
    // with this HUD.
    update_power();
    context_.globals.change_scene(PATH_INVENTORY_EDITOR);
}

}  // namespace orvane
