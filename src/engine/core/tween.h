#pragma once
// Property tweens owned by a node: steps run in sequence, tweeners within a step in parallel.
//   auto tw = node->create_tween();
//   tw->tween_property(door, "y", -400.0, 1.0).set_trans(Trans::cubic).set_ease(Ease::out);
//   tw->parallel().tween_property(door, "alpha", 0.0, 1.0);
//   tw->tween_callback([this] { ... });
// A tween runs from the frame after it was made; time left over when a step ends flows into the next, so
// a 1 s tween reaches its target on the frame at 1 s and not before. It is freed with its owner node.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class Tween;

// One animated piece of a tween step; the setters chain: `.set_trans(...).set_ease(...).set_delay(...)`.
class Tweener {
public:
    Tweener& set_trans(Trans t) {
        trans = t;
        return *this;
    }
    Tweener& set_ease(Ease e) {
        ease_kind = e;
        return *this;
    }
    // Waits this long within its step before starting.
    Tweener& set_delay(double seconds);
    // Starts from this value instead of the property's value when the step starts.
    Tweener& from(PropertyValue value) {
        from_value = std::move(value);
        has_from = true;
        return *this;
    }
    // The final value is added to the start value instead of replacing it.
    Tweener& as_relative() {
        relative = true;
        return *this;
    }

private:
    friend class Tween;
    enum class Kind { property, method, callback, interval };
    Kind kind = Kind::interval;
    std::weak_ptr<void> target_alive;
    Node* target = nullptr;
    std::string property;
    PropertyValue from_value, to_value, start_value, end_value;
    bool has_from = false;
    bool relative = false;
    std::function<void(double)> method;
    double method_from = 0.0, method_to = 0.0;
    std::function<void()> callback;
    bool fired = false;
    bool broken = false;
    Ticks delay = 0;
    Ticks duration = 0;
    Trans trans = Trans::linear;
    Ease ease_kind = Ease::in_out;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Use Node::create_tween().
    explicit Tween(Node* owner);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Animates a node property (position, x, y, rotation, scale, modulate, alpha, size, ... any name
    // the node's set_property knows) to `to` over `seconds`.
    Tweener& tween_property(Node* target, std::string_view property, PropertyValue to, double seconds);
    // Calls `setter` with values from `from` to `to` over `seconds` (bar values, zoom, volumes).
    Tweener& tween_method(std::function<void(double)> setter, double from, double to, double seconds);
    // Calls `callback` when the tween reaches it.
    Tweener& tween_callback(std::function<void()> callback);
    // Waits `seconds` before the next step.
    Tweener& tween_interval(double seconds);

    // The next tweener runs alongside the previous one instead of after it.
    Tween& parallel() {
        next_parallel_ = true;
        return *this;
    }
    // With set_parallel(true) every tweener joins the current step; chain() starts a new step.
    Tween& set_parallel(bool on) {
        all_parallel_ = on;
        return *this;
    }
    Tween& chain() {
        force_new_step_ = true;
        return *this;
    }
    // Default curve for the tweeners added after this call.
    Tween& set_trans(Trans t) {
        default_trans_ = t;
        return *this;
    }
    Tween& set_ease(Ease e) {
        default_ease_ = e;
        return *this;
    }
    // Runs the whole sequence this many times (0 = until killed).
    Tween& set_loops(int loops) {
        loops_ = loops;
        return *this;
    }
    // `inherit` follows the owner node; `always` runs through a pause; `pausable` stops in a pause.
    Tween& set_process_mode(ProcessMode mode) {
        process_mode_ = mode;
        return *this;
    }

    // Stops the tween where it stands; `finished` is not raised.
    void kill();
    // True until it finished or was killed (and while its owner lives).
    bool is_running() const;
    // Seconds the tween has run.
    double elapsed_time() const { return seconds_from_ticks(total_elapsed_); }
    Node* owner() const { return owner_alive_.expired() ? nullptr : owner_; }

    // Raised once when the last step ends.
    Signal<> finished;

    // Engine-internal: whether the tween advances this frame, and the advance itself.
    bool should_advance() const;
    void advance(Ticks ticks);
    int64_t born_frame() const { return born_frame_; }

private:
    struct Step {
        std::vector<std::unique_ptr<Tweener>> tweeners;
        Ticks elapsed = 0;
        bool started = false;
        Ticks length() const;
    };
    Tweener& add(std::unique_ptr<Tweener> t);
    void start_step(Step& s);
    // Applies each tweener at the step's elapsed time; false when the tween stopped meanwhile.
    bool apply_step(Step& s);
    void finish();

    Node* owner_;
    std::weak_ptr<void> owner_alive_;
    std::vector<Step> steps_;
    size_t current_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    Ticks total_elapsed_ = 0;
    int64_t born_frame_ = -1;
    bool running_ = true;
    bool next_parallel_ = false;
    bool all_parallel_ = false;
    bool force_new_step_ = false;
    Trans default_trans_ = Trans::linear;
    Ease default_ease_ = Ease::in_out;
    ProcessMode process_mode_ = ProcessMode::inherit;
};

// Interpolates two property values of the same kind (reals, vectors, colours; others switch at w >= 1).
PropertyValue interpolate(const PropertyValue& from, const PropertyValue& to, double w);
// a + b for reals, vectors and colours; `a` otherwise.
PropertyValue add_values(const PropertyValue& a, const PropertyValue& b);

}  // namespace eng
