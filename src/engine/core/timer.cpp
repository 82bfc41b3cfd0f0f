#include "engine/core/timer.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace eng {

Timer::Timer(std::string name) : Node(std::move(name)) {}

void Timer::set_wait_time(double seconds) {
    period_ = std::max<Ticks>(1, ticks_from_seconds(seconds));
}

void Timer::start(double seconds) {
    if (seconds > 0.0) set_wait_time(seconds);
    running_ = true;
    elapsed_ = 0;
    started_frame_ = tree() ? tree()->frame() : -1;
}

void Timer::stop() {
    running_ = false;
    elapsed_ = 0;
}

void Timer::ready() {
    if (autostart_ && !running_) start();
}

void Timer::advance_ticks(Ticks ticks) {
    if (!running_ || !tree() || started_frame_ == tree()->frame()) return;
    elapsed_ += ticks;
    std::weak_ptr<void> alive = lifetime();
    while (running_ && elapsed_ >= period_) {
        elapsed_ -= period_;
        if (one_shot_) {
            running_ = false;
            elapsed_ = 0;
        }
        const int64_t restarted_before = started_frame_;
        timeout.emit();
        if (alive.expired()) return;
        // A handler that restarted the timer began a fresh period.
        if (started_frame_ != restarted_before) return;
    }
}

bool Timer::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "wait_time") {
        if (auto* d = std::get_if<double>(&value)) {
            set_wait_time(*d);
            return true;
        }
        return false;
    }
    return Node::set_property(name, value);
}

PropertyValue Timer::get_property(std::string_view name) const {
    if (name == "wait_time") return wait_time();
    if (name == "time_left") return time_left();
    if (name == "stopped") return is_stopped();
    return Node::get_property(name);
}

}  // namespace eng
