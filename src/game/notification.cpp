/*
 * Takes a notice through its intro, a wait of LIFE and its outro, then frees its root node. If no
 * intro can play the wait starts at once, and if no outro can play the node is freed directly.
 */
#include "game/notification.h"

#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/platform/texture_button.h"

namespace orvane {

void Notification::on_ready() {
    anim_ = get<eng::AnimationPlayer>("Anim");
    timer_ = get<eng::Timer>("Timer");
    if (timer_) {
        timer_->set_one_shot(true);
        timer_->timeout.connect(root(), [this] { _on_timer_timeout(); });
    }
    if (auto* close_button = get<eng::TextureButton>("Panel/Close"))
        close_button->pressed.connect(root(), [this] { close(); });
    if (anim_) {
        anim_->finished.connect(root(), [this](const std::string& a) { _on_anim_finished(a); });
        if (anim_->play("intro")) return;
    }
    if (timer_) timer_->start(LIFE);
}

void Notification::close() {
    if (leaving_) return;
    // Never cleared, so the button and the timer cannot start the outro twice.
    leaving_ = true;
    if (timer_) timer_->stop();
    if (!anim_ || !anim_->play("outro")) root()->queue_free();
}

void Notification::_on_anim_finished(const std::string& animation) {
    // An intro ending after close() must not start the wait again.
    if (animation == "intro" && !leaving_) {
        if (timer_) timer_->start(LIFE);
    } else if (animation == "outro") {
        root()->queue_free();
    }
}

void Notification::_on_timer_timeout() {
    close();
}

}  // namespace orvane
