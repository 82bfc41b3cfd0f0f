/*
 * Runs one notification from its entry to its removal. on_ready sizes the panel, has the holder
 * place it and plays "intro"; the end of that animation starts the life timer. The timer and the
 * close button both lead to close, and the end of "outro" frees the node. Where an animation
 * cannot play, its next step is taken directly.
 */
#include "shell/prompts/notification.h"

#include "engine/core/animation_player.h"
#include "engine/core/timer.h"
#include "engine/core/wiring.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "shell/prompts/notification_holder.h"

namespace orvane {

void Notification::on_ready() {
    // Must come before arrange_now, because the holder stacks panels by their current height.
    fit_to_text();
    // Straight into its slot in the holder's column, before it is first drawn.
    if (eng::Node* holder = root()->parent())
        if (auto* arranger = dynamic_cast<NotificationHolder*>(holder->controller())) arranger->arrange_now();
    anim_ = get<eng::AnimationPlayer>("Anim");
    timer_ = get<eng::Timer>("Timer");
    if (timer_) {
        timer_->set_one_shot(true);
        connect_handler(timer_->timeout, root(), this, &Notification::_on_timer_timeout);
    }
    if (auto* close_button = get<eng::TextureButton>("Panel/Close"))
        close_button->pressed.connect(root(), [this] { close(); });
    if (anim_) {
        connect_handler(anim_->finished, root(), this, &Notification::_on_anim_finished);
        if (anim_->play("intro")) return;
    }
    if (timer_) timer_->start(LIFE);
}

void Notification::fit_to_text() {
    // Long texts make the panel taller, so the whole message shows.
    auto* text = get<eng::ui::Label>("Panel/Text");
    auto* frame = get<eng::Control>("Panel/Frame");
    auto* panel = get<eng::Control>("Panel");
    auto* self = dynamic_cast<eng::Control*>(root());
    if (!text || !frame || !panel || !self) return;
    // With the text at y 30 and 60 tall, 102 is needed: a 90 tall panel grows to 102, a 110 tall
    // one stays.
    const double needed = text->position().y + text->content_size().y + 12;
    if (needed <= self->size().y) return;
    text->set_size({text->size().x, text->content_size().y + 4});
    for (eng::Control* c : {self, panel, frame}) c->set_size({c->size().x, needed});
}

void Notification::close() {
    // The close button and the timer can both call this; only the first call counts.
    if (leaving_) return;
    leaving_ = true;
    if (timer_) timer_->stop();
    if (!anim_ || !anim_->play("outro")) root()->queue_free();
}

void Notification::_on_anim_finished(const std::string& animation) {
    // A panel closed during its intro must not start its life timer afterwards.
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
