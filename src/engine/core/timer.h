#pragma once
// Timers: one-shot or repeating. A repeating timer fires as often as its period fits into the time
// it was given and carries the remainder to the next frame (a 0.03 s timer fires 30 times in 0.9 s).
// A timer obeys its process mode: a pausable timer does not advance during a pause.
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer");

    // Period in seconds (rounded to whole ticks, at least one).
    double wait_time() const { return seconds_from_ticks(period_); }
    void set_wait_time(double seconds);
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool v) { one_shot_ = v; }
    // Starts on entering the tree when set.
    bool autostart() const { return autostart_; }
    void set_autostart(bool v) { autostart_ = v; }

    // (Re)starts counting a full period from the next frame; a positive `seconds` sets the period first.
    void start(double seconds = -1.0);
    // Stops; start() begins a full period again.
    void stop();
    bool is_stopped() const { return !running_; }
    // Seconds until the next timeout (0 when stopped).
    double time_left() const { return running_ ? seconds_from_ticks(period_ - elapsed_) : 0.0; }

    // Raised at every timeout.
    Signal<> timeout;

    // The table of Timer: wait_time, one_shot, autostart, time_left, stopped.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    void ready() override;
    void advance_ticks(Ticks ticks) override;

private:
    Ticks period_ = TICKS_PER_SECOND;
    Ticks elapsed_ = 0;
    int64_t started_frame_ = -1;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool running_ = false;
};

}  // namespace eng
