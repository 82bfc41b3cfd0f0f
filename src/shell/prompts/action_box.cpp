/*
 * Asks the player one question at a time and holds the game paused until a button answers it.
 * show_action stores the question's code, records whether the game was already paused and sets up
 * the buttons. A press then runs answer, which closes the box, restores the pause state and emits
 * done with the code. The showing_ flag ties the two together: it marks a repeated opening and
 * lets only one answer through per question.
 */
#include "shell/prompts/action_box.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"

namespace orvane {

namespace {

void set_caption(eng::TextureButton* button, const std::string& text) {
    if (!button) return;
    if (eng::Node* label = button->find("Label")) label->set_property("text", text);
}

}  // namespace

ActionBox* ActionBox::of(eng::Node* part) {
    return part ? dynamic_cast<ActionBox*>(part->controller()) : nullptr;
}

void ActionBox::on_ready() {
    // The box works while the game is paused: it pauses the game itself.
    root()->set_process_mode(eng::ProcessMode::always);
    panel_ = get<eng::Node>("Panel");
    message_ = get<eng::ui::RichTextLabel>("Panel/Message");
    confirm_ = get<eng::TextureButton>("Panel/Confirm");
    decline_ = get<eng::TextureButton>("Panel/Decline");
    decline2_ = get<eng::TextureButton>("Panel/Decline2");
    if (confirm_) confirm_->pressed.connect(root(), [this] { answer(true); });
    if (decline_) decline_->pressed.connect(root(), [this] { answer(false); });
    if (decline2_) decline2_->pressed.connect(root(), [this] { answer(false); });
    root()->hide();
    if (panel_) panel_->hide();
}

void ActionBox::show_action(const eng::Value& code, const std::string& text, bool notice,
                            const std::string& confirm_text, const std::string& decline_text) {
    root()->show();
    const bool already_open = showing_;
    // A question asked while the box is open replaces the one before it, so done reports only the
    // newer code.
    code_ = code;
    if (message_) message_->set_text("[center]" + text + "[/center]");
    if (panel_) panel_->show();
    showing_ = true;
    // A second question while the box is open keeps the pause state of the first opening, so the
    // answer never leaves the game paused.
    if (!already_open) {
        eng::SceneTree* t = tree();
        if (t && t->is_paused()) {
            // True means the game was paused before the box opened, so answer must leave it
            // paused.
            pause_override_ = true;
        } else {
            pause_override_ = false;
            if (t) t->set_paused(true);
        }
    }
    // The last answer left the buttons disabled, so each opening has to enable them again.
    disable_all(false);
    set_caption(confirm_, confirm_text);
    set_caption(decline_, decline_text);
    if (confirm_) confirm_->show();
    if (decline_) decline_->show();
    if (decline2_) decline2_->hide();
    // A notice shows Decline2 alone, in the decline text, so it can only be answered with false.
    if (notice) {
        if (confirm_) confirm_->hide();
        if (decline_) decline_->hide();
        set_caption(decline2_, decline_text);
        if (decline2_) decline2_->show();
    }
}

void ActionBox::disable_all(bool disabled) {
    for (auto* b : {confirm_, decline_, decline2_})
        if (b) b->set_disabled(disabled);
}

void ActionBox::answer(bool yes) {
    if (!showing_) return;  // a second press of the same answer
    root()->hide();
    disable_all(true);
    showing_ = false;
    if (!pause_override_ && tree()) tree()->set_paused(false);
    if (panel_) panel_->hide();
    // The box is fully closed by now, so a handler of done may call show_action again at once.
    // That call overwrites code_, and the copy keeps the emitted code unchanged for handlers still
    // to run.
    const eng::Value code = code_;
    done.emit(code, yes);
}

}  // namespace orvane
