/*
 * The tutorial is driven by one counter, idx, and by two events: the end of a dialogue in the
 * shared box and a call to _on_next_pressed. Each advance raises idx, sets the arrow and plays the
 * dialogue keyed "t" plus the number, for example "t5". When a dialogue ends, steps in
 * AUTO_ADVANCE move on by themselves, while the others hide the layer until the next call. Once
 * ended_ is set, both events are ignored.
 */
#include "screens/machine/tutorial_scene.h"

#include <algorithm>

#include "engine/core/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/core/wiring.h"
#include "engine/ui/texture_button.h"
#include "screens/machine/orvane_install.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/prompts/notification_holder.h"
#include "shell/screen_context.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

bool TutorialScene::arrow_hidden(int step) {
    return std::find(hide_arrow_arr.begin(), hide_arrow_arr.end(), step) != hide_arrow_arr.end();
}

void TutorialScene::on_ready() {
    root()->hide();
    if (auto* skip = get<eng::TextureButton>("Skip"))
        eng::connect_handler(skip->pressed, root(), this, &TutorialScene::_on_skip_pressed);
    // With the flag already saved, ended_ is set before the dialogue signal is connected and the
    // layer stays hidden.
    if (context_.globals.tutorial_done()) {
        ended_ = true;
        return;
    }
    context_.cutscene_manager.on_cutscene_finished.connect(root(), [this] { on_cutscene_finished(); });
    button_visibility();
    start(first_step());
}

eng::Task TutorialScene::first_step() {
    co_await eng::wait_always(START_DELAY);
    play_tutorial();
}

void TutorialScene::play_tutorial() {
    if (ended_) return;
    const std::string key = "t" + std::to_string(idx);
    const eng::Value& script = context_.content.script("tutorial");
    context_.cutscene_manager.start_dialogue(script, "tuto", key);
    // A step without a text `box` passes an empty string and so gets the usual place.
    const eng::Value box = script.get("tuto").get(key).get("box");
    show_notif_place(box.is_text() ? box.as_text() : std::string());
    auto* anim = root()->find_as<eng::AnimationPlayer>("Arrow/Anim");
    if (!anim) return;
    if (arrow_hidden(idx))
        anim->stop();  // its looping track would show the arrow again
    else
        anim->play(key);
}

void TutorialScene::show_notif_place(const std::string& box) {
    // Each placement of the box the steps use has its own place in the layout, named after it; the
    // plain one goes with the usual box.
    const std::string usual(NOTIF_PLACE);
    eng::Node* wanted = box.empty() ? nullptr : root()->find(usual + "_" + box);
    if (!box.empty() && !wanted)
        eng::log_error("tutorial: no " + usual + "_" + box + " in its layout; notifications take the place " +
                       "kept for the usual box");
    if (!wanted) wanted = root()->find(usual);
    // At most one place stays visible; if neither the special nor the usual one exists, all are
    // hidden.
    for (const auto& child : root()->children())
        if (child->is_in_group(NotificationHolder::SCREEN_PLACE)) child->set_visible(child.get() == wanted);
}

void TutorialScene::button_visibility() {
    if (auto* arrow = root()->find("Arrow")) arrow->set_visible(!arrow_hidden(idx));
}

void TutorialScene::_on_next_pressed() {
    if (ended_) return;
    root()->show();
    // From step 13 this gives 14, which equals end_idx, so the branch below finishes instead of
    // looking for a "t14" dialogue.
    idx = std::clamp(idx + 1, 1, end_idx);
    button_visibility();
    if (idx >= end_idx) {
        // There is no step after the last: the tutorial ends here without a dialogue of its own.
        finish();
        return;
    }
    play_tutorial();
}

void TutorialScene::on_cutscene_finished() {
    if (ended_) return;
    if (std::find(AUTO_ADVANCE.begin(), AUTO_ADVANCE.end(), idx) != AUTO_ADVANCE.end())
        _on_next_pressed();
    else
        root()->hide();
    // idx is read again after a possible advance: when step 12's dialogue ends, the call above has
    // made it 13, so the flag is saved while step 13 is only beginning, and a player who leaves
    // then does not get the tutorial again.
    if (idx == 13) {
        context_.globals.set_tutorial_done(true);
        context_.save.update_save();
        root()->hide();
    }
}

void TutorialScene::finish() {
    ended_ = true;
    root()->hide();
    if (auto* anim = get<eng::AnimationPlayer>("Arrow/Anim")) anim->stop();
    context_.globals.set_tutorial_done(true);
    context_.save.update_save();
}

void TutorialScene::_on_skip_pressed() {
    request_screen(context_, "orvane");
}

}  // namespace orvane
