/*
 * Covers a change of screen with a progress bar driven by timer ticks, not by real loading work.
 * start_load queues one path; the "intro" animation, the ticks and the "outro" animation follow in
 * turn, then the tree changes scene and finish clears the queue. A missing animation is passed
 * over, so the change still comes. The queued path doubles as the busy flag: handlers that fire
 * without one do nothing.
 */
#include "shell/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/wiring.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "state/globals.h"

namespace orvane {

LoadingScreen::LoadingScreen(Globals& globals, eng::Random& random) : globals_(globals), random_(random) {}

void LoadingScreen::on_ready() {
    anim_ = get<eng::AnimationPlayer>("Anim");
    tick_timer_ = get<eng::Timer>("TickTimer");
    bar_ = get<eng::ui::ProgressBar>("Bar");
    percent_ = get<eng::ui::Label>("Percent");
    root()->hide();
    if (anim_) connect_handler(anim_->finished, root(), this, &LoadingScreen::_on_anim_finished);
    if (tick_timer_) {
        tick_timer_->set_one_shot(false);
        connect_handler(tick_timer_->timeout, root(), this, &LoadingScreen::_on_tick_timer_timeout);
    }
}

void LoadingScreen::start_load(const std::string& path) {
    if (queue_path_) {
        eng::log_info(BUSY_LINE);
        return;
    }
    queue_path_ = path;
    const auto& listed = globals_.loader_scenes;
    // A path not listed in loader_scenes switches at once with the screen still hidden, yet `done`
    // is emitted all the same.
    if (std::find(listed.begin(), listed.end(), path) == listed.end()) {
        if (tree()) tree()->change_scene(path);
        finish();
        return;
    }
    // The engine's random source: --seed fixes the number of ticks.
    tsecs_ = max_secs - int(random_.randi_range(1, 3));
    if (bar_) {
        bar_->set_range(0, max_secs);
        bar_->set_value(secs_);
    }
    root()->show();
    if (anim_ && anim_->play("intro")) return;  // the ticks start when "intro" has finished
    if (tick_timer_) tick_timer_->start(delay);
}

void LoadingScreen::_on_tick_timer_timeout() {
    if (!queue_path_) return;
    if (secs_ < max_secs) {
        ++secs_;
        if (bar_) bar_->set_value(secs_);
        on_process(0);
    }
    // A draw of 2 sets tsecs_ to max_secs - 2, so the switch comes at tick max_secs - 1, before
    // the bar is full. Ticks go on during "outro"; the is_playing test keeps them from starting it
    // again.
    if (secs_ > tsecs_ && !(anim_ && anim_->is_playing())) {
        if (anim_ && anim_->play("outro")) return;  // the switch follows the end of "outro"
        if (tree()) tree()->change_scene(*queue_path_);
        finish();
    }
}

void LoadingScreen::_on_anim_finished(const std::string& animation) {
    if (!queue_path_) return;
    if (animation == "intro") {
        if (tick_timer_) tick_timer_->start(delay);
    } else if (animation == "outro") {
        if (tree()) tree()->change_scene(*queue_path_);
        finish();
    }
}

// The queue and the count are reset before `done` goes out, so a listener can start the next load
// from its handler.
void LoadingScreen::finish() {
    if (tick_timer_) tick_timer_->stop();
    queue_path_.reset();
    root()->hide();
    secs_ = 0;
    done.emit();
}

void LoadingScreen::on_process(double) {
    if (!bar_ || !percent_ || !root()->visible()) return;
    // The small addend offsets rounding: 0.29 * 100.0 falls just under 29 in double arithmetic and
    // would show as 28%.
    const int pct = int(std::floor(bar_->fraction() * 100.0 + 1e-9));
    percent_->set_text(std::to_string(pct) + "%");
}

}  // namespace orvane
