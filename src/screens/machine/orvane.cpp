/*
 * Runs the refining machine: an item moves from the inventory to the intake, a dial setting fixes
 * the cost, Confirm takes the power and starts a timer, and the timeout puts the result on the
 * output platform for collection. The handlers decide what is allowed from active_item,
 * active_setting, is_refining and output, so these must change together. A second path turns an
 * item into power; it steps power_choice_ through none, opening, choosing and closing while
 * coroutines wait for animations. Collecting or leaving resets the machine first and saves
 * afterwards.
 */
#include "screens/machine/orvane.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/app/input_service.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/core/wiring.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/focus.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/tooltip.h"
#include "rules/inventory_ledger.h"
#include "rules/item_data.h"
#include "rules/saturating.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "screens/machine/orvane_hud.h"
#include "screens/machine/orvane_hud_link.h"
#include "screens/machine/orvane_install.h"
#include "screens/machine/orvane_sounds.h"
#include "screens/machine/tutorial_scene.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/dialogue/dialogue_box.h"
#include "shell/music_player.h"
#include "shell/parts/hints.h"
#include "shell/screen_context.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/texts.h"

namespace orvane {
namespace {

// "very_fine" -> "VERY FINE": underscores to spaces, every word capitalised, the whole in capitals.
std::string info_title(const std::string& key) {
    std::string out = key;
    for (char& c : out) c = c == '_' ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The run sound's name of a setting.
std::string run_sound(const std::string& setting) {
    // This setting has a fixed sound name; another setting's text is appended as it is, so
    // "coarse" would give "sfx_refiner_coarse".
    if (setting == ItemData::ONE) return "sfx_refiner_one";
    return "sfx_refiner_" + setting;
}

// Every tween and non-looping animation running under `top` now; looping ones never end by themselves.
eng::PredicateAwaiter wait_finite_animations(eng::Node* top) {
    // This is a snapshot: animations started after the call are not waited for. The shared
    // pointers keep the tweens valid during the wait, while players are held as raw pointers with
    // a lifetime token and the serial of the play seen now.
    std::vector<std::shared_ptr<eng::Tween>> tweens;
    std::vector<std::pair<eng::AnimationPlayer*, std::pair<std::weak_ptr<void>, uint64_t>>> players;
    std::vector<eng::Node*> stack{top};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        for (auto& t : n->running_tweens()) tweens.push_back(t);
        if (auto* p = dynamic_cast<eng::AnimationPlayer*>(n)) {
            const eng::Animation* a = p->animation(p->current_animation());
            // A looping animation is left out because it would keep the wait from ever ending.
            if (p->is_playing() && a && !a->loop) players.push_back({p, {p->lifetime(), p->play_serial()}});
        }
        // The walk uses its own stack and covers the whole subtree, including hidden nodes.
        for (const auto& c : n->children()) stack.push_back(c.get());
    }
    return eng::wait_until([tweens, players] {
        for (const auto& t : tweens)
            if (t->is_running()) return false;
        // The lifetime test must come first, since p may point to a destroyed player. A changed
        // serial means the play seen in the snapshot is over, so a later play on the same player
        // does not prolong the wait.
        for (const auto& [p, state] : players)
            if (!state.first.expired() && p->is_playing() && p->play_serial() == state.second) return false;
        return true;
    });
}

}  // namespace

Orvane::Orvane(const ScreenContext& context, MachineSounds& sounds) : context_(context), sounds_(sounds) {
    // The descriptions are content (machine.json); the title is made from the key.
    for (const auto& [key, text] : context_.content.setting_info())
        setting_info_dict_[key] = SettingInfo{info_title(key), text};
}

Orvane::~Orvane() = default;

MachineHud* Orvane::hud() const {
    // The link is built once and kept, so the signals connected in on_ready() and later calls go
    // through the same object. A HUD whose controller is itself a MachineHud is returned directly
    // and needs no link. The result is null without a root or a usable player_hud node, so callers
    // check it.
    if (hud_link_) return hud_link_.get();
    eng::Node* n = root() ? root()->find("player_hud") : nullptr;
    if (!n) return nullptr;
    if (auto* own = dynamic_cast<MachineHud*>(n->controller())) return own;
    if (auto* shared = player_hud_of(n)) {
        hud_link_ = std::make_unique<PlayerHudLink>(*shared, root());
        return hud_link_.get();
    }
    return nullptr;
}
MachineInventory* Orvane::inventory() const {
    MachineHud* h = hud();
    return h ? &h->item_manager() : nullptr;
}
Dashboard* Orvane::dashboard() const {
    eng::Node* n = root() ? root()->find("dashboard") : nullptr;
    return n ? dynamic_cast<Dashboard*>(n->controller()) : nullptr;
}
Doors* Orvane::doors() const {
    eng::Node* n = root() ? root()->find("Doors") : nullptr;
    return n ? dynamic_cast<Doors*>(n->controller()) : nullptr;
}
TutorialScene* Orvane::tutorial() const {
    eng::Node* n = root() ? root()->find("tutorial_scene") : nullptr;
    return n ? dynamic_cast<TutorialScene*>(n->controller()) : nullptr;
}

void Orvane::show(const char* path, bool visible) {
    // A path that is not in the layout is skipped quietly, but root() must exist.
    if (eng::Node* n = root()->find(path)) n->set_visible(visible);
}

int64_t Orvane::cost_of(const std::string& setting) const {
    return context_.item_data.refine_power(setting);
}

std::string Orvane::item_id_of(const eng::Value& record) const {
    // The id falls back to the item's code when the record has none; the result can still be
    // empty, which the selection handler rejects.
    std::string id = record.get("item_id").as_text();
    if (id.empty()) id = record.get("item_code").as_text();
    return id;
}

bool Orvane::tutorial_running() const {
    return !context_.globals.tutorial_done();
}

void Orvane::advance_tutorial() {
    if (!tutorial_running()) return;
    if (TutorialScene* t = tutorial()) t->_on_next_pressed();
}

void Orvane::add_dashboard_tooltips() {
    const Texts& texts = context_.texts;
    const std::pair<const char*, std::pair<const char*, const char*>> buttons[] = {
        {"dashboard/AddPower", {"tooltip.add_power", ""}},
        {"dashboard/Confirm", {"tooltip.confirm", "accept"}},
        {"dashboard/Cancel", {"tooltip.cancel", "cancel"}},
    };
    for (const auto& [path, words] : buttons)
        if (auto* b = root()->find_as<eng::TextureButton>(path))
            set_button_tooltip(*b, texts, words.first, words.second);
    if (auto* dial = root()->find_as<eng::TextureButton>("dashboard/PointerPivot/pointer")) {
        // Read when it shows, so keys changed in the settings are named at once.
        eng::ui::Tooltip::set(*dial, [dial, &texts] {
            eng::ui::TooltipContent tip = button_tooltip(texts, "tooltip.dial");
            if (eng::InputService* input = eng::InputService::of(*dial))
                tip.text = texts.get("tooltip.keys") + " " + setting_keys_word(input->map());
            return tip;
        });
    }
}

void Orvane::on_ready() {
    item_calculator_ =
        std::make_unique<ItemCalculator>(context_.item_data, context_.globals.game_data, context_.random);

    context_.music_player.play_song("bgm_1");
    if (MachineHud* h = hud()) h->update_power_notice();
    // This starts closing the output door before door_closed is connected below, yet the slide
    // ends later and the signal still arrives. cogs_start() ignores it because no run is on.
    reset_machine();

    if (auto* input = eng::InputService::of(*root()))
        input->action_pressed.connect(root(), [this](const std::string& a) { _on_action_pressed(a); });

    Doors* dr = doors();
    if (dr) {
        if (auto* b = dr->intake_platform())
            eng::connect_handler(b->pressed, root(), this, &Orvane::_on_select_item_pressed);
        if (auto* b = dr->output_platform())
            eng::connect_handler(b->pressed, root(), this, &Orvane::_on_get_item_pressed);
        // Doors lights the outline when the mouse enters; turning it off again on leaving is wired
        // here.
        for (eng::TextureButton* door : {dr->intake_door(), dr->output_door()})
            if (door) door->mouse_exited.connect(root(), [this, door] { _on_door_hover_out(door); });
        dr->door_closed.connect(root(), [this] { cogs_start(); });
    }
    if (auto* b = get<eng::TextureButton>("Doors/OutputPlatform/item_button"))
        eng::connect_handler(b->pressed, root(), this, &Orvane::_on_get_item_pressed);
    if (auto* b = get<eng::TextureButton>("Doors/IntakePlatform/get_item"))
        b->pressed.connect(root(), [this] { on_retrieve_item(); });
    if (auto* b = get<eng::TextureButton>("dashboard/AddPower"))
        eng::connect_handler(b->pressed, root(), this, &Orvane::_on_add_power_pressed);
    if (auto* b = get<eng::TextureButton>("dashboard/Confirm"))
        eng::connect_handler(b->pressed, root(), this, &Orvane::_on_confirm_pressed);
    if (auto* b = get<eng::TextureButton>("dashboard/Cancel"))
        eng::connect_handler(b->pressed, root(), this, &Orvane::_on_cancel_pressed);
    if (auto* t = get<eng::Timer>("RefineTimer"))
        eng::connect_handler(t->timeout, root(), this, &Orvane::_on_refine_timer_timeout);
    add_dashboard_tooltips();
    if (Dashboard* d = dashboard()) {
        eng::connect_handler(d->update, root(), this, &Orvane::_on_dashboard_update);
        d->settings_info.connect(root(), [this](const std::string& k, bool f) { on_setting_info(k, f); });
    }
    if (MachineHud* h = hud()) {
        eng::connect_handler(h->on_power_updated(), root(), this, &Orvane::_on_power_updated);
        h->item_manager().item_selected().connect(
            root(), [this](const eng::Value& r) { _on_item_manager_item_selected(r); });
        // Closing the panel matters only while an item is being chosen for power; the handler
        // ignores other closes.
        eng::connect_handler(h->item_manager().close_pressed(), root(), this, &Orvane::_on_inventory_close);
        if (auto* map = h->map_button())
            eng::connect_handler(map->pressed, root(), this, &Orvane::_on_map_scene_pressed);
    } else {
        eng::log_error("the machine screen has no player_hud: power and inventory are out of reach");
    }
    show("dashboard/setting_info", false);
    show("Doors/OutputPlatform/item_button", false);
    show("Doors/IntakePlatform/get_item", false);

    // With the output door sent shut by reset_machine() above, the screen starts with the intake
    // open and ready for an item.
    if (dr) dr->slide_door("open", dr->intake_door());
}

void Orvane::move_requirement_bar(double to) {
    MachineHud* h = hud();
    eng::ui::Range* bar = h ? h->requirement_bar() : nullptr;
    if (!bar) return;
    // The earlier tween is stopped so that two of them do not pull the bar to different values
    // when settings change quickly.
    if (requirement_tween_) requirement_tween_->kill();
    requirement_tween_ = bar->create_tween();
    requirement_tween_->tween_property(bar, "value", to, BAR_SECONDS);
}

// Switches both platforms and the collect button. The doors are separate buttons, switched by
// Doors::disable_doors().
void Orvane::set_platforms_enabled(bool enabled) {
    for (const char* path :
         {"Doors/IntakePlatform", "Doors/OutputPlatform", "Doors/OutputPlatform/item_button"})
        if (auto* b = root()->find_as<eng::TextureButton>(path)) b->set_disabled(!enabled);
}

// The pointer is taken by reference so that the caller's member becomes null at once. Handlers
// that test item_to_be_refined or output_item then see an empty slot even though the node lives
// until the end of the frame.
void Orvane::remove_picture(eng::Sprite*& picture) {
    if (!picture) return;
    // Freed at the end of the frame: a timer's handler may run while the tree is being walked.
    picture->hide();
    picture->queue_free();
    picture = nullptr;
}

void Orvane::stop_run_sound() {
    stop_sound(root(), "cogs");
}

// Brings the gauge, buttons and output side back to idle and forgets the chosen item and setting.
// It leaves item_to_be_refined, output and is_refining alone, so a caller that ends a run must
// clear those itself, as give_back_intake_item() does. Anything that needs active_item or
// active_setting has to be done before this call.
void Orvane::reset_machine() {
    if (MachineHud* h = hud()) {
        if (auto* bar = h->power_bar()) {
            // A tween still moving the bar would overwrite the value set below.
            for (auto& t : bar->running_tweens()) t->kill();
            bar->set_max(double(h->max_power()));
            bar->set_value(h->power());
        }
        if (auto* req = h->requirement_bar()) req->set_max(double(h->max_power()));
        move_requirement_bar(0.0);
    }
    active_item.reset();
    active_setting.reset();
    show("dashboard/Confirm", false);
    if (Dashboard* d = dashboard()) d->disable_dashboard(true);
    show("dashboard/Cancel", false);
    add_power_check();
    if (Doors* dr = doors()) dr->slide_door("close", dr->output_door());
    if (MachineHud* h = hud())
        if (auto* notice = h->powernotice()) notice->set_text("NO ACTIVE ITEM");
    // Only the picture and its id go here; nothing is returned to the inventory. On collection the
    // units have already been added.
    remove_picture(output_item);
    output_item_id_.clear();
}

// Allows turning an item into power only while more than one catalogue unit is held in total. Two
// units of one item or one each of two items give 2 and enable the button; a single unit disables
// it.
void Orvane::add_power_check() {
    MachineInventory* inv = inventory();
    // Only catalogue items count: entries a hand-edited save left behind can never be chosen, so with
    // them counted the last real item could be turned into power.
    int64_t held = 0;
    if (inv) {
        eng::Value list = inv->item_list();
        if (const eng::ValueMap* m = list.map())
            for (const auto& [key, entry] : m->entries())
                if (!key.empty() && context_.item_data.has(key))
                    held = saturating_add(held, std::max<int64_t>(0, entry.get("amount").as_int()));
    }
    if (auto* b = get<eng::TextureButton>("dashboard/AddPower")) b->set_disabled(held <= 1);
    // The cover hides the button's own look, so it dims with it.
    if (auto* cover = root()->find_as<eng::Node2D>("dashboard/AddPower/Slot/Inner/Cover"))
        cover->set_modulate(held <= 1 ? eng::Color{0.55, 0.55, 0.6, 1} : eng::Color{1, 1, 1, 1});
    // A reset while the cover is away (a Cancel during its slide) must not offer a second choice.
    if (power_choice_ != PowerChoice::none)
        if (auto* b = get<eng::TextureButton>("dashboard/AddPower")) b->set_disabled(true);
}

void Orvane::spawn_item(const std::string& item_code, const std::string& item_id, bool intake) {
    Doors* dr = doors();
    if (!dr) return;
    eng::TextureButton* platform = intake ? dr->intake_platform() : dr->output_platform();
    eng::Node* anchor = platform ? platform->find("item_spawnpoint") : nullptr;
    if (!anchor) return;
    // References to the members of the chosen side let the rest of the method serve intake and
    // output alike, and the assignments at the end write straight to them.
    eng::Sprite*& slot = intake ? item_to_be_refined : output_item;
    std::string& slot_id = intake ? intake_item_id_ : output_item_id_;
    // An item already on the platform goes back to the inventory under its remembered id. Choosing
    // B while A waits on the intake therefore returns A; active_item cannot be used for this, as
    // it already holds B.
    if (slot) {
        if (MachineInventory* inv = inventory()) {
            inv->add_item(slot_id, 1);
            inv->show_item(eng::Value::new_map());
            inv->update_grid();
        }
        remove_picture(slot);
    }
    auto picture = std::make_unique<eng::Sprite>("item");
    const ItemRecord* rec = context_.item_data.find(item_code);
    if (rec && !rec->img.empty()) picture->set_texture(rec->img);
    // Display offsets are given for a picture 256 units wide and are scaled to the drawn size: an
    // offset of 64 moves the picture by a quarter of PICTURE_SIZE.
    const double s = PICTURE_SIZE / 256.0;
    const auto [ox, oy] = context_.globals.get_item_offset(item_code);
    picture->set_centered(false);
    picture->set_size({PICTURE_SIZE, PICTURE_SIZE});
    // The position is that of the top left corner, so without an offset the spawn point lies at
    // the middle of the picture's bottom edge and the item stands on it.
    picture->set_position({-PICTURE_SIZE / 2 + ox * s, -PICTURE_SIZE + oy * s});
    picture->set_flip_h(!intake);
    // The item's tier by shape as well as by colour, on the platform in front of its feet. A child of
    // the picture, so it goes when the picture does; placed from the platform's point, so the
    // picture's display offset does not move it.
    if (const std::string mark = rec ? tier_mark_picture(rec->type) : std::string(); !mark.empty()) {
        auto badge = std::make_unique<eng::Sprite>("TierMark");
        badge->set_texture(mark);
        badge->set_centered(false);
        badge->set_size({PLATFORM_MARK_SIZE, PLATFORM_MARK_SIZE});
        // The output side mirrors the intake. The position is a left edge, so the mark's own width
        // is subtracted too: the span X to X + size becomes -X - size to -X.
        const double x = intake ? PLATFORM_MARK_X : -PLATFORM_MARK_X - PLATFORM_MARK_SIZE;
        badge->set_position(eng::Vec2{x, PLATFORM_MARK_Y} - picture->position());
        picture->add_child(std::move(badge));
    }
    // The tree owns the picture from here on; slot only points to it, and remove_picture() is what
    // clears that pointer.
    slot = anchor->add_child(std::move(picture));
    slot_id = item_id;
    if (!intake) show("Doors/OutputPlatform/item_button", true);
}

void Orvane::_on_select_item_pressed() {
    // Opens the inventory for an intake choice, but not during a run, while the power cover is
    // opening, or with a result still on the output platform; that last case gets a spoken answer
    // instead.
    if (is_refining) return;
    if (power_choice_ == PowerChoice::opening) {
        // The panel about to open is for power; opening it for the intake now would hand the
        // player's intake choice to the power slot when the cover arrives.
        if (Dashboard* d = dashboard()) sounds_.play(d->root(), "sfx");
        return;
    }
    if (output_item) {
        context_.cutscene_manager.start_dialogue(context_.content.script("machine_response"), "response",
                                                 "default");
        return;
    }
    power_sacrifice_mode = false;
    if (MachineInventory* inv = inventory()) inv->show_manager(true);
}

// Receives each choice made in the inventory panel and sends it to the power conversion or to the
// intake, depending on power_choice_. The intake path takes the unit out of the inventory at once;
// the power path takes it only after its animations.
void Orvane::_on_item_manager_item_selected(const eng::Value& record) {
    MachineInventory* inv = inventory();
    if (!inv) return;
    const std::string id = item_id_of(record);
    // The amount is read from the inventory rather than from the record, so a record for an item
    // that has run out is refused.
    if (id.empty() || inv->amount_of(id) <= 0) {
        eng::log_warning("the chosen item '" + id + "' is not in the inventory; nothing is done with it");
        return;
    }
    if (power_choice_ == PowerChoice::choosing) {
        // The choice is taken now, so a panel opened again during the waits starts a choice of its own.
        power_sacrifice_mode = false;
        power_choice_ = PowerChoice::closing;
        start(convert_item(id));
        return;
    }
    if (is_refining || output) {
        eng::log_warning(
            "an item was chosen for the intake while the machine is busy; it stays in the inventory");
        return;
    }
    // The copy is made before the unit leaves, so changes to the inventory's own entry cannot
    // alter what is being refined or what a cancel gives back.
    active_item = record.deep_copy();
    inv->add_item(id, -1);
    inv->show_item(eng::Value::new_map());
    inv->update_grid();
    const std::string code =
        record.get("item_code").as_text().empty() ? id : record.get("item_code").as_text();
    spawn_item(code, id, true);
    show("Doors/IntakePlatform/get_item", true);
    advance_tutorial();
    // The dial stays disabled until an item is on the intake, since reset_machine() turned it off.
    if (Dashboard* d = dashboard()) d->disable_dashboard(false);
}

// Moves the cover to y and returns the tween so that callers can wait or add a step. Null means
// the layout has no cover, and callers must then go on without waiting.
std::shared_ptr<eng::Tween> Orvane::slide_cover(double y) {
    auto* cover = root()->find_as<eng::Node2D>("dashboard/AddPower/Slot/Inner/Cover");
    if (!cover) return nullptr;
    if (cover_tween_) cover_tween_->kill();
    cover_tween_ = cover->create_tween();
    cover_tween_->tween_property(cover, "y", y, COVER_SECONDS)
        .set_trans(eng::Trans::spring)
        .set_ease(eng::Ease::out);
    return cover_tween_;
}

void Orvane::_on_add_power_pressed() {
    auto* b = get<eng::TextureButton>("dashboard/AddPower");
    if (!b || b->disabled() || power_choice_ != PowerChoice::none) return;
    b->set_disabled(true);
    // Set before the slide starts: from now on a second press is refused, add_power_check() keeps
    // the button disabled, and the intake platform will not open the panel.
    power_choice_ = PowerChoice::opening;
    auto tw = slide_cover(COVER_OPEN_Y);
    if (tw)
        tw->tween_callback([this] { open_for_power(); });
    else
        open_for_power();
}

void Orvane::open_for_power() {
    MachineInventory* inv = inventory();
    if (!inv || inv->is_open()) {
        // The panel was opened meanwhile for something else (the HUD's inventory): it keeps that
        // purpose, and this choice for power is given up.
        power_choice_ = PowerChoice::closing;
        start(close_sacrifice());
        return;
    }
    // The state changes before the panel opens, because the selection and close handlers treat the
    // panel as a power choice only in this state.
    power_choice_ = PowerChoice::choosing;
    power_sacrifice_mode = true;
    inv->show_manager(true);
}

// Ends a power choice, whether an item was picked, the panel was closed or it never opened. It
// lets the panel's animations finish, slides the cover back and only then allows another choice.
eng::Task Orvane::close_sacrifice() {
    MachineInventory* inv = inventory();
    if (inv && inv->panel_node()) co_await wait_finite_animations(inv->panel_node());
    if (auto tw = slide_cover(0.0)) co_await eng::wait_tween(tw);
    // This must come before the check, which keeps the button disabled for as long as a choice is
    // under way.
    power_choice_ = PowerChoice::none;
    add_power_check();
}

void Orvane::_on_inventory_close() {
    // Once an item is picked the state is already closing, so a close signal that follows the pick
    // does not start a second close_sacrifice().
    if (power_choice_ != PowerChoice::choosing) return;
    power_choice_ = PowerChoice::closing;
    start(close_sacrifice());
}

// The id is taken by value because the coroutine outlives the handler whose string it was given.
// The count of pending conversions covers exactly the two waits.
eng::Task Orvane::convert_item(std::string item_id) {
    ++pending_conversions_;
    co_await close_sacrifice();
    co_await wait_finite_animations(root());
    --pending_conversions_;
    // Looked up after the waits rather than before them, as the screen may have changed meanwhile.
    MachineInventory* inv = inventory();
    MachineHud* h = hud();
    if (!inv || !h) co_return;
    // The unit is taken when the power is given; one that left the inventory meanwhile gives none.
    if (inv->amount_of(item_id) <= 0) {
        eng::log_warning("the item chosen for power, '" + item_id +
                         "', left the inventory first; no power added");
        add_power_check();
        co_return;
    }
    const int64_t bonus = context_.globals.base_energy_increase();
    // A roll of 5 with a bonus of 50 gives 5 * 110 + 50 = 600 power; the sum saturates instead of
    // overflowing.
    const int64_t gain = saturating_add(context_.random.randi_range(4, 6) * 110, bonus);
    const double before = h->power();
    h->set_power(h->power() + double(gain));
    // What the gauge took: a full gauge takes less than the item gives.
    if (h->power() > before)
        Statistics::add(context_.save.statistics.power_from_items, saturating_floor(h->power() - before));
    if (active_setting) h->update_power_notice(*active_setting);
    // No wait lies between the amount check above and this line, so the unit just checked is the
    // one removed.
    inv->add_item(item_id, -1);
    ++conversions_done_;
    inv->show_item(eng::Value::new_map());
    inv->update_grid();
    add_power_check();
}

void Orvane::_on_dashboard_update(const std::string& setting) {
    // Without an item on the intake a turn of the dial changes nothing here, and during a run or
    // with a result waiting the setting of that run is kept.
    if (!active_item || is_refining || output) return;
    active_setting = setting;
    const int64_t cost = cost_of(setting);
    move_requirement_bar(double(cost));
    MachineHud* h = hud();
    // Confirm needs power equal to or above the cost: with a cost of 300 it shows at 300 and is
    // hidden at 299.
    show("dashboard/Confirm", h && h->power() >= double(cost));
    if (h) h->update_power_notice(setting);
}

// Repeats the cost check when power changes, so Confirm can appear after a conversion without the
// dial being touched. During a run the display is left alone.
void Orvane::_on_power_updated() {
    if (!active_setting || is_refining) return;
    const int64_t cost = cost_of(*active_setting);
    move_requirement_bar(double(cost));
    MachineHud* h = hud();
    if (item_to_be_refined) show("dashboard/Confirm", h && h->power() >= double(cost));
    if (h) h->update_power_notice(*active_setting);
}

void Orvane::on_setting_info(const std::string& key, bool visible) {
    show("dashboard/setting_info", visible);
    // An unknown key still shows or hides the panel but leaves its earlier text in place. The text
    // is also set when the mouse leaves, which does no harm as the panel is hidden by then.
    auto it = setting_info_dict_.find(key);
    if (it == setting_info_dict_.end()) return;
    if (auto* t = root()->find_as<eng::ui::Label>("dashboard/setting_info/setting"))
        t->set_text(it->second.title);
    if (auto* t = root()->find_as<eng::ui::Label>("dashboard/setting_info/label"))
        t->set_text(it->second.text);
}

// Lets the accept key press Confirm, but only when no focused control and no open dialogue has a
// claim on the same key.
void Orvane::_on_action_pressed(const std::string& action) {
    if (action != "accept" || !tree()) return;
    // A focused control the keyboard can reach takes the press; one left on a closed panel does not.
    if (eng::Control* f = tree()->focus_owner(); f && eng::ui::can_take_focus(tree()->root(), *f)) return;
    if (context_.cutscene_manager.dialogue_box().is_active_speaker) return;
    auto* confirm = root()->find_as<eng::TextureButton>("dashboard/Confirm");
    // Confirm is subject to the same reachability test as the focused control, and activate()
    // sends the key through the button's ordinary press.
    if (confirm && eng::ui::can_take_focus(tree()->root(), *confirm)) confirm->activate();
}

void Orvane::_on_confirm_pressed() {
    MachineHud* h = hud();
    if (!h || !active_item || !active_setting || is_refining || output || !item_to_be_refined) return;
    const std::string setting = *active_setting;
    const int64_t cost = cost_of(setting);
    // Power may have changed since the button was shown, so the cost is checked again before
    // anything is started or charged.
    if (h->power() < double(cost)) {
        show("dashboard/Confirm", false);
        return;
    }
    const std::string code = active_item->get("item_code").as_text();
    if (Dashboard* d = dashboard()) d->disable_dashboard(true);
    show("dashboard/Confirm", false);
    show("dashboard/Cancel", true);
    if (auto* t = get<eng::Timer>("RefineTimer"))
        t->start(item_calculator_ ? item_calculator_->get_setting_timer(code, setting) : 5.0);
    if (auto* player = root()->find_as<eng::audio::AudioStreamPlayer>("cogs")) {
        // The run sound is loaded into the player before it is played; when no file is found the
        // player keeps the stream it had.
        const std::string file = sound_file(player->player().server(), run_sound(setting));
        if (!file.empty()) player->set_stream_path(file);
    }
    sounds_.play(root(), "cogs");
    sounds_.note(run_sound(setting));
    h->set_power(h->power() - double(cost));
    if (Doors* dr = doors()) {
        // Both doors are told to close even if one is shut already, and the later disabling does
        // not affect slides under way.
        dr->slide_door("close", dr->intake_door());
        dr->slide_door("close", dr->output_door());
        dr->disable_doors(true);
    }
    // Set in the same call as the slides begin, so it is already true when door_closed arrives and
    // cogs_start() lets the cogs turn.
    is_refining = true;
    set_platforms_enabled(false);
    show("Doors/IntakePlatform/get_item", false);
}

void Orvane::cogs_start() {
    // The cogs turn only for a run, even when a door closes just after a setting was chosen.
    if (!active_setting || !is_refining) return;
    if (auto* anim = get<eng::AnimationPlayer>("Cogs/Anim")) anim->play("start");
}

eng::Task Orvane::after_run_end() {
    co_await eng::wait(TUTORIAL_DELAY);
    advance_tutorial();
    // Checked after the delay: if the result is gone by then, the platforms are left as they are.
    if (output) set_platforms_enabled(true);
}

// Ends a run: the input is used up, the result is worked out and shown, and the output door opens.
// Nothing enters the inventory yet. active_item and active_setting stay set, since collection
// still needs the setting and calls the reset that clears both.
void Orvane::_on_refine_timer_timeout() {
    if (!is_refining || !active_item || !active_setting) return;
    is_refining = false;
    context_.save.statistics.count_run(*active_setting, cost_of(*active_setting));
    remove_picture(item_to_be_refined);
    const std::string code = active_item->get("item_code").as_text();
    // Without a calculator the run hands back one unit of the item that went in.
    output = item_calculator_ ? item_calculator_->get_item(code, *active_setting)
                              : std::vector<OutputLine>{OutputLine{code, 1}};
    show("dashboard/Cancel", false);
    show("dashboard/Confirm", false);
    Doors* dr = doors();
    if (dr) {
        dr->disable_doors(false);
        dr->slide_door("open", dr->output_door());
    }
    // Only the first line gets a picture; all lines are added on collection. An empty result shows
    // nothing, but output still holds a value, so the output platform must be pressed to clear the
    // machine.
    if (!output->empty()) spawn_item(output->front().item_code, output->front().item_code, false);
    sounds_.play(root(), "done");
    if (auto* anim = get<eng::AnimationPlayer>("Cogs/Anim")) anim->stop();
    if (tutorial_running()) {
        start(after_run_end());
        // During the tutorial the platforms stay disabled until after_run_end() has waited and
        // moved the tutorial on.
        return;
    }
    set_platforms_enabled(true);
}

eng::Task Orvane::after_collection() {
    co_await eng::wait(TUTORIAL_DELAY);
    advance_tutorial();
}

void Orvane::_on_get_item_pressed() {
    // The platform and the button on it both lead here; whichever comes second finds no output, so
    // nothing is added twice.
    if (!output) return;
    MachineInventory* inv = inventory();
    if (inv) inv->show_item(eng::Value::new_map());
    if (Dashboard* d = dashboard()) d->reset_dashboard();
    Globals& g = context_.globals;
    eng::Value discovered = g.item_discovered();
    for (const OutputLine& line : *output) {
        if (inv) inv->add_item(line.item_code, line.amount);
        if (const ItemRecord* rec = context_.item_data.find(line.item_code))
            context_.save.statistics.count_refined(rec->tier_index, line.amount);
        // The search keeps the list free of duplicates: a code found before is not appended again.
        if (eng::ValueList* list = discovered.list())
            if (std::find(list->begin(), list->end(), eng::Value(line.item_code)) == list->end())
                list->push_back(line.item_code);
    }
    // The setting is recorded now because reset_machine() below clears it.
    if (active_setting) {
        eng::Value misc = g.misc_discovered();
        if (eng::ValueList* list = misc.list())
            if (std::find(list->begin(), list->end(), eng::Value(*active_setting)) == list->end())
                list->push_back(*active_setting);
    }
    if (!output->empty()) {
        const ItemRecord* rec = context_.item_data.find(output->front().item_code);
        g.notify_alt("Item refined!", (rec ? rec->title : output->front().item_code) + " acquired.");
    }
    if (Doors* dr = doors()) dr->slide_door("open", dr->intake_door());
    if (inv) inv->update_grid();
    output.reset();
    reset_machine();
    // Saving comes after the reset, which has stopped the gauge's tweens and set the bar to the
    // real power; update_save() stores the bar's value.
    update_save();
    show("Doors/OutputPlatform/item_button", false);
    if (tutorial_running()) start(after_collection());
}

void Orvane::on_retrieve_item() {
    // Once a run has started the item can come back only through a cancel, which also deals with
    // the timer and the cost.
    if (!item_to_be_refined || is_refining) return;
    give_back_intake_item();
    show("Doors/IntakePlatform/get_item", false);
}

// Returns the intake item and puts the machine back to idle, whether or not a run was on. With no
// active item nothing is added. It neither stops the timer nor refunds power; cancel_machine() and
// _on_cancel_pressed() do those.
void Orvane::give_back_intake_item() {
    if (MachineInventory* inv = inventory()) {
        // This must come before reset_machine(), which clears active_item and recounts the
        // inventory for the power button.
        if (active_item) inv->add_item(item_id_of(*active_item), 1);
        inv->show_item(eng::Value::new_map());
        inv->update_grid();
    }
    if (Dashboard* d = dashboard()) d->reset_dashboard();
    output.reset();
    reset_machine();
    if (Doors* dr = doors()) dr->disable_doors(false);
    remove_picture(item_to_be_refined);
    intake_item_id_.clear();
    if (auto* anim = get<eng::AnimationPlayer>("Cogs/Anim")) anim->stop();
    stop_run_sound();
    is_refining = false;
    show("Doors/OutputPlatform/item_button", false);
    set_platforms_enabled(true);
}

void Orvane::_on_cancel_pressed() {
    if (!is_refining) return;
    MachineHud* h = hud();
    // The refund is made first, because cancel_machine() ends in a reset that clears
    // active_setting, from which the cost is worked out.
    if (h && active_setting) h->set_power(h->power() + double(cost_of(*active_setting)));
    cancel_machine(false);
    // The intake door stays shut after a cancel; the hint says a click opens it.
    if (Doors* dr = doors()) dr->show_open_hint(true);
}

void Orvane::cancel_machine(bool changing_scene) {
    // The timer stops before the item is returned, so its timeout cannot finish a run that was
    // called off.
    if (auto* t = get<eng::Timer>("RefineTimer")) t->stop();
    give_back_intake_item();
    if (changing_scene) show("Doors/IntakePlatform/get_item", false);
}

void Orvane::update_save() {
    Globals& g = context_.globals;
    MachineHud* h = hud();
    // Without a HUD there is no power or inventory to read, so nothing is written.
    if (!h) return;
    // A maximum raised in the record meanwhile is never written back lower.
    g.set_max_power(std::max(g.max_power(), h->max_power()));
    // The bar is read in preference to the HUD's power. The callers here reset the machine first,
    // so the bar is not caught halfway through a tween.
    const double bar = h->power_bar() ? h->power_bar()->value() : h->power();
    g.store_power(bar);
    if (MachineInventory* inv = inventory()) {
        eng::Value ledger = inv->item_list();
        // The list is assigned only when the inventory works on a container of its own; when both
        // are the same one, the record already holds the changes.
        if (!ledger.same_container(g.game_data.get("item_list"))) g.game_data["item_list"] = ledger;
    }
    context_.save.update_save();
}

void Orvane::_on_map_scene_pressed() {
    // The flag stops a second press from asking for the map again while this screen is still up.
    if (left_) return;
    cancel_machine(true);
    update_save();
    left_ = true;
    request_screen(context_, "game_map");
}

// After a map press this repeats the cancel and the save. The first pass emptied active_item, so
// the item is not returned a second time.
void Orvane::_on_tree_exited() {
    cancel_machine(true);
    update_save();
}

void Orvane::on_exit_tree() {
    _on_tree_exited();
}

void Orvane::_on_door_hover_out(eng::TextureButton* door) {
    if (door) door->effects().outline = false;
}

}  // namespace orvane
