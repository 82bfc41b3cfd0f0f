#include "screens/testing_zone/testing_zone.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/wiring.h"
#include "rules/item_data.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/parts/item_base.h"
#include "shell/prompts/action_box.h"
#include "shell/screen_context.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/texts.h"

namespace orvane {

namespace {

// How hard the subject shakes while a reaction plays.
constexpr double STRUGGLE_AMPLITUDE = 4.0;
constexpr double STRUGGLE_SPEED = 2.5;
// The point of an item's 256-unit picture that stands on the platform's spawn point.
constexpr double PICTURE_FOOT_X = 128;
constexpr double PICTURE_FOOT_Y = 244;

}  // namespace

void TestingZone::on_ready() {
    platform_ = get<eng::TextureButton>("Buttons/Platform");
    girl_ = get<eng::TextureButton>("Buttons/Girl");
    spawnpoint_ = get("Buttons/Platform/item_spawnpoint");
    hud_ = player_hud_of(get("player_hud"));
    box_ = ActionBox::of(get("action_box"));

    if (platform_) eng::connect_handler(platform_->pressed, root(), this, &TestingZone::_on_platform_pressed);
    if (girl_) eng::connect_handler(girl_->pressed, root(), this, &TestingZone::_on_girl_pressed);
    if (hud_ && hud_->item_manager())
        hud_->item_manager()->item_selected.connect(
            root(), [this](ItemBase* tile) { _on_item_manager_item_selected(tile); });
    if (box_)
        box_->done.connect(root(),
                           [this](const eng::Value& code, bool yes) { _on_action_box_done(code, yes); });
    // Every dialogue that ends while the zone is open ends the experiment, the unfinished-area notice
    // included (in the idle state that changes nothing).
    context_.cutscene_manager.dialogue_box().finished.connect(
        root(), [this](const std::optional<std::string>&, DialogueBox*) { _on_dialogue_finished(); });
}

bool TestingZone::has_reaction(std::string_view code) const {
    return !code.empty() && context_.content.script(SCRIPT).get(code).is_map();
}

void TestingZone::_on_platform_pressed() {
    if (in_experiment_) return;
    if (hud_ && hud_->item_manager()) hud_->item_manager()->show_manager(true, true);
}

void TestingZone::_on_item_manager_item_selected(ItemBase* tile) {
    if (!tile || in_experiment_) return;
    // 1: the code; the picked item stays in the inventory.
    const eng::Value id = tile->info.get("item_id");
    active_item_id_ = id.is_text() ? id.as_text() : tile->info.get("item_code").as_text();

    // 2: its picture, standing on the platform.
    remove_item_picture();
    const ItemRecord* rec = context_.item_data.find(active_item_id_);
    if (spawnpoint_ && rec && !rec->img.empty()) {
        auto picture = std::make_unique<eng::Sprite>("active_item");
        picture->set_texture(rec->img);
        picture->set_centered(false);
        picture->set_size({PICTURE_SIZE, PICTURE_SIZE});
        const double s = PICTURE_SIZE / 256.0;
        const auto [dx, dy] = context_.globals.get_item_offset(active_item_id_);
        picture->set_position({(dx - PICTURE_FOOT_X) * s, (dy - PICTURE_FOOT_Y) * s});
        active_item_ = dynamic_cast<eng::Sprite*>(spawnpoint_->add_child(std::move(picture)));
    }

    // 3-4: nothing else on the screen until the question is answered.
    in_experiment_ = true;
    set_buttons_enabled(false);
    start(ask());
}

eng::Task TestingZone::ask() {
    // The question pauses the game, which would hold the inventory panel where it stands: it waits
    // for the panel to slide away, so the player sees the item on the platform when asked.
    // The panel starts hiding once the pick has been handed out, so the wait begins a frame later.
    co_await eng::wait(0);
    ItemManager* im = hud_ ? hud_->item_manager() : nullptr;
    while (im && im->slide && im->slide->is_running()) co_await eng::wait(0);
    if (!in_experiment_) co_return;
    if (box_) {
        box_->show_action(eng::Value(std::string(CODE)), std::string(QUESTION));
    } else {
        end_experiment();
    }
}

void TestingZone::_on_action_box_done(const eng::Value& code, bool yes) {
    if (code.as_text() != CODE || !in_experiment_) return;
    if (!yes) {
        end_experiment();
        return;
    }
    const eng::Value& script = context_.content.script(SCRIPT);
    if (has_reaction(active_item_id_)) {
        context_.cutscene_manager.start_dialogue(script, active_item_id_, STORY_KEY);
        struggle_effect(true);
    } else {
        context_.cutscene_manager.start_dialogue(script, WIP_ARC, STORY_KEY);
    }
}

void TestingZone::_on_dialogue_finished() {
    end_experiment();
}

void TestingZone::end_experiment() {
    remove_item_picture();
    struggle_effect(false);
    set_buttons_enabled(true);
    in_experiment_ = false;
}

void TestingZone::set_buttons_enabled(bool enabled) {
    if (platform_) platform_->set_disabled(!enabled);
    if (girl_) girl_->set_disabled(!enabled);
}

void TestingZone::remove_item_picture() {
    if (!active_item_) return;
    if (eng::Node* parent = active_item_->parent()) parent->remove_child(active_item_);
    active_item_ = nullptr;
}

void TestingZone::struggle_effect(bool on) {
    if (!girl_) return;
    eng::PictureEffects& e = girl_->effects();
    e.wobble = on;
    e.wobble_amplitude = STRUGGLE_AMPLITUDE;
    e.wobble_speed = STRUGGLE_SPEED;
}

}  // namespace orvane
