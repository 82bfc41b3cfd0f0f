#include "shell/dialogue/cutscene_manager.h"

#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "state/globals.h"

namespace orvane {

CutsceneManager::CutsceneManager(Globals& globals, eng::Random& random, eng::Layouts& layouts,
                                 const eng::InputMap* input)
    : eng::Node("CutsceneManager") {
    box_ = emplace_child<DialogueBox>(globals, random, layouts);
    box_->set_input(input);
    // Subscribed before any screen can be, so screens see the outcome after the manager acted on it.
    box_->finished.connect(this, [this](const std::optional<std::string>& outcome, DialogueBox*) {
        _on_dialogue_box_finished(outcome);
    });
    if (auto* anim = box_->anim())
        anim->finished.connect(this, [this](const std::string& name) { _on_anim_finished(name); });
    if (auto* next = box_->next_button()) next->hide();
}

void CutsceneManager::set_input(const eng::InputMap* input) {
    box_->set_input(input);
}

void CutsceneManager::start_dialogue(const eng::Value& script, std::string_view arc,
                                     std::string_view story_key) {
    box_->is_active_speaker = true;
    box_->choices_visible(false);
    // The reader takes its own copy; the script itself is the content's and stays as loaded.
    box_->initialize(script);
    box_->init_start(arc, story_key);
    active_script_ = script;
    active_arc_ = std::string(arc);
    active_story_key_ = std::string(story_key);
    if (auto* next = box_->next_button()) next->show();
    if (eng::Node* ui = box_->find("UI")) ui->set_visible(!tree() || !tree()->is_paused());
    if (auto* anim = box_->anim()) {
        // From its start again, also when replacing a dialogue whose box is still coming in.
        anim->stop();
        anim->seek(0.0);
        intro_ = intro_for(box_->dialogue_reader().get_box());
        anim->play(intro_);
    }
    // Copies: a listener may start another dialogue.
    const std::string started_arc = *active_arc_, started_key = *active_story_key_;
    on_dialogue_started.emit(started_arc, started_key);
}

std::string CutsceneManager::intro_for(const std::string& box) const {
    if (box.empty()) return std::string(INTRO);
    std::string name = std::string(PLACED_INTRO_PREFIX) + box;
    const eng::AnimationPlayer* anim = box_->anim();
    if (anim && anim->has_animation(name)) return name;
    eng::log_error("dialogue: no box placement \"" + box + "\" (asked by \"" + box_->active_arc() + "/" +
                   box_->dialogue_reader().init_key() + "\"); the box takes its usual place");
    return std::string(INTRO);
}

void CutsceneManager::enter_tree() {
    tree()->pause_changed.connect(this, [this](bool paused) { _on_tree_pause_changed(paused); });
}

void CutsceneManager::_on_tree_pause_changed(bool paused) {
    // The box stands still during a pause (it processes like any screen); it steps aside meanwhile so
    // a pause menu or a question under it reads clearly, and comes back as it was.
    eng::Node* ui = box_->find("UI");
    if (!ui) return;
    const eng::AnimationPlayer* anim = box_->anim();
    const bool leaving = anim && anim->is_playing_backwards();
    ui->set_visible(!paused && (is_showing() || leaving));
}

void CutsceneManager::reset_actives() {
    active_script_ = eng::Value();
    active_arc_.reset();
    active_story_key_.reset();
}

void CutsceneManager::_on_dialogue_box_finished(const std::optional<std::string>& outcome) {
    if (!active_arc_) return;  // the box was driven by hand, not through start_dialogue
    if (!box_->dialogue_reader().is_end(*active_arc_, outcome)) {
        box_->init_next(*outcome);
        return;
    }
    box_->is_active_speaker = false;
    box_->choices_visible(false);
    if (auto* next = box_->next_button()) next->hide();
    if (auto* anim = box_->anim()) anim->play_backwards(intro_);
    reset_actives();
    on_cutscene_finished.emit();
}

void CutsceneManager::_on_anim_finished(const std::string& animation) {
    // Once the box is fully away it takes no clicks at all.
    if (animation == intro_ && !is_showing())
        if (eng::Node* ui = box_->find("UI")) ui->hide();
}

CutsceneManager& install_cutscene_manager(eng::SceneTree& tree, Globals& globals, eng::Random& random,
                                          const eng::InputMap& input) {
    auto manager = std::make_unique<CutsceneManager>(globals, random, tree.layouts(), &input);
    return *static_cast<CutsceneManager*>(tree.add_overlay(std::move(manager)));
}

}  // namespace orvane
