/*
 * Adds up frame ticks and emits `timeout` each time a full period has been collected. start() arms
 * the count and notes the current frame, advance_ticks() spends the time, and stop() clears it. A
 * `timeout` handler may stop, restart or free the timer, so the loop checks for each of these
 * around an emission. The property table gives access to the same state by name.
 */
#include "engine/core/timer.h"

#include <algorithm>

#include "engine/core/property.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"

namespace eng {

Timer::Timer(std::string name) : Node(std::move(name)) {}

void Timer::set_wait_time(double seconds) {
    // At least one tick, or the loop in advance_ticks would subtract nothing and not end. Elapsed
    // time is kept: with 5 ticks elapsed, a cut from 10 to 3 makes a repeating timer fire twice on
    // the next tick.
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
    // A timer already started by hand keeps its count.
    if (autostart_ && !running_) start();
}

void Timer::advance_ticks(Ticks ticks) {
    // The frame in which start() was called does not count toward the period.
    if (!running_ || !tree() || started_frame_ == tree()->frame()) return;
    elapsed_ += ticks;
    // Taken before the first emission, because a handler may free this timer and no member may be
    // read after that.
    std::weak_ptr<void> alive = lifetime();
    // With a period of 30, 20 elapsed and 50 new ticks, 70 gives two timeouts and carries 10 over.
    while (running_ && elapsed_ >= period_) {
        elapsed_ -= period_;
        if (one_shot_) {
            // Cleared before the emission, so a handler sees a stopped timer and its own start()
            // is not undone.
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

const PropertyTable& Timer::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("Timer", &Node::property_table());
        t.add<Timer>(
             "wait_time", PropertyType::number, "1", "seconds from start to timeout",
             [](const Timer& n) -> PropertyValue { return n.wait_time(); },
             [](Timer& n, const PropertyValue& v) {
                 // A value of another type is refused and the period stays as it was.
                 const double* d = std::get_if<double>(&v);
                 if (!d) return false;
                 n.set_wait_time(*d);
                 return true;
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            // Stricter than the setter above: zero and negative periods are refused here instead
            // of being raised to one tick.
            if (!v.is_number() || v.as_real() <= 0) return false;
            static_cast<Timer&>(n).set_wait_time(v.as_real());
            return true;
        };
        t.add<Timer>(
            "one_shot", PropertyType::boolean, "false", "stops after the first timeout",
            [](const Timer& n) -> PropertyValue { return n.one_shot(); },
            [](Timer& n, const PropertyValue& v) {
                const bool* b = std::get_if<bool>(&v);
                if (b) n.set_one_shot(*b);
                return b != nullptr;
            });
        t.add<Timer>(
            "autostart", PropertyType::boolean, "false", "starts when the timer is ready",
            [](const Timer& n) -> PropertyValue { return n.autostart(); },
            [](Timer& n, const PropertyValue& v) {
                const bool* b = std::get_if<bool>(&v);
                if (b) n.set_autostart(*b);
                return b != nullptr;
            });
        t.add<Timer>(
            "time_left", PropertyType::number, "", "seconds to the next timeout (read only)",
            [](const Timer& n) -> PropertyValue { return n.time_left(); }, nullptr);
        t.add<Timer>(
            "stopped", PropertyType::boolean, "", "whether the timer is stopped (read only)",
            [](const Timer& n) -> PropertyValue { return n.is_stopped(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng
