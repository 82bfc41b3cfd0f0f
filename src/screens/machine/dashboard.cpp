/*
 * Turns a five-step dial by click or setting key and reports the chosen setting to the machine.
 * Both ways end in the same press handler, which moves the index, swings the pointer, lights the
 * label and emits update; a key gets there by pressing the pointer button repeatedly from a
 * coroutine. The handler and the coroutine share idx, where the dial stands, while key_target_
 * tells whether a key's walk is under way.
 */
#include "screens/machine/dashboard.h"

#include "engine/app/input_service.h"
#include "engine/core/control.h"
#include "engine/core/node2d.h"
#include "engine/core/tween.h"
#include "engine/core/wiring.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "screens/machine/orvane_sounds.h"

namespace orvane {

void Dashboard::on_ready() {
    if (auto* pivot = pointer_pivot()) pivot->set_rotation(def_rotation);
    highlight_label(std::nullopt);
    for (int i = 0; i < 5; ++i) {
        auto* label = get<eng::Control>("labels/" + std::to_string(i));
        if (!label) continue;
        // The key is the name of the label's marker, its second part.
        eng::Node* marker = label->child(1);
        // The fixed keys fill in by index when a label has no second child: label 3 would then ask
        // for "fine".
        const std::string key = marker ? marker->name() : INFO_KEYS[size_t(i)];
        label->mouse_entered.connect(root(), [this, key] { settings_info.emit(key, true); });
        label->mouse_exited.connect(root(), [this, key] { settings_info.emit(key, false); });
    }
    if (auto* p = pointer()) {
        eng::connect_handler(p->pressed, root(), this, &Dashboard::_on_settings_pressed);
    }
    if (auto* input = eng::InputService::of(*root()))
        input->action_pressed.connect(root(), [this](const std::string& a) { _on_action_pressed(a); });
}

void Dashboard::_on_action_pressed(const std::string& action) {
    static constexpr std::string_view PREFIX = "setting_";
    if (action.size() != PREFIX.size() + 1 || action.compare(0, PREFIX.size(), PREFIX) != 0) return;
    // "setting_1" gives 0 and "setting_5" gives 4; the range check drops other endings, such as
    // '0' (-1) or '9' (8).
    const int n = action.back() - '1';
    if (n >= 0 && n < int(settings.size())) turn_to_index(n);
}

void Dashboard::turn_to_index(int index) {
    eng::TextureButton* p = pointer();
    if (!p || p->disabled() || !p->is_visible_in_tree() || !root()->can_process()) return;
    if (index < 0 || index >= int(settings.size()) || (index == idx && key_target_ < 0)) return;
    const bool running = key_target_ >= 0;
    // A walk already running reads the new target on its next turn of the loop, so no second walk
    // is started.
    key_target_ = index;
    if (!running) start(step_to_target());
}

eng::Task Dashboard::step_to_target() {
    // The dial only steps forward and wraps, so going from 3 to 1 takes three presses: 4, 0, 1.
    while (key_target_ >= 0 && idx != key_target_) {
        eng::TextureButton* p = pointer();
        if (!p || p->disabled()) break;
        // The pointer's own press, so the machine hears each step as it hears a click.
        p->activate();
        if (idx == key_target_) break;
        co_await eng::wait(KEY_STEP_SECONDS);
    }
    // Cleared however the loop ends, as a leftover target would make later keys believe a walk is
    // still running.
    key_target_ = -1;
}

eng::TextureButton* Dashboard::pointer() const {
    return get<eng::TextureButton>("PointerPivot/pointer");
}

eng::Node2D* Dashboard::pointer_pivot() const {
    return get<eng::Node2D>("PointerPivot");
}

void Dashboard::reset_dashboard() {
    idx = -1;
    swing_to(def_rotation);
    highlight_label(std::nullopt);
}

void Dashboard::disable_dashboard(bool disabled) {
    if (auto* p = pointer()) p->set_disabled(disabled);
}

std::string Dashboard::get_setting() const {
    if (idx < 0 || idx >= int(settings.size())) return {};
    return std::string(ItemData::settings[size_t(idx)]);
}

void Dashboard::highlight_label(std::optional<int> index) {
    auto* labels = root()->find("labels");
    if (!labels) return;
    for (size_t i = 0; i < labels->child_count(); ++i) {
        eng::Node* label = labels->child(i);
        if (eng::Node* h = label->find("highlight"))
            h->set_visible(index && label->name() == std::to_string(*index));
    }
}

void Dashboard::_on_settings_pressed() {
    // From rest (-1) the first press gives 0, and after 4 comes 0 again.
    idx = idx < 4 ? idx + 1 : 0;
    sounds_.play(root(), "sfx");
    swing_to(settings[size_t(idx)]);
    highlight_label(idx);
    update.emit(get_setting());
}

void Dashboard::swing_to(double angle) {
    eng::Node2D* pivot = pointer_pivot();
    if (!pivot) return;
    // An unfinished swing is stopped so that two tweens do not turn the pivot at once.
    if (swing_) swing_->kill();
    swing_ = pivot->create_tween();
    swing_->tween_property(pivot, "rotation", angle, SWING_SECONDS)
        .set_trans(eng::Trans::elastic)
        .set_ease(eng::Ease::out);
}

}  // namespace orvane
