/*
 * Plays a list of steps against the ticks given by each frame. The tween_* functions build
 * tweeners and pass them to add(), which puts them in the last step or opens a new one. advance()
 * starts a step when it is reached, applies its tweeners at the step's elapsed time and passes
 * leftover ticks to the next step, until finish() emits `finished`. User callbacks can kill the
 * tween or free its owner, so apply_step() checks is_running() after them.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace eng {

PropertyValue interpolate(const PropertyValue& from, const PropertyValue& to, double w) {
    // Equal indexes mean both hold the same type, so the std::get calls cannot throw. `w` is
    // passed on unclamped.
    if (from.index() == to.index()) {
        if (auto* a = std::get_if<double>(&from)) return lerp(*a, std::get<double>(to), w);
        if (auto* a = std::get_if<Vec2>(&from)) return lerp(*a, std::get<Vec2>(to), w);
        if (auto* a = std::get_if<Color>(&from)) return lerp(*a, std::get<Color>(to), w);
    }
    return w >= 1.0 ? to : from;
}

PropertyValue add_values(const PropertyValue& a, const PropertyValue& b) {
    if (a.index() == b.index()) {
        if (auto* x = std::get_if<double>(&a)) return *x + std::get<double>(b);
        if (auto* x = std::get_if<Vec2>(&a)) return *x + std::get<Vec2>(b);
        if (auto* x = std::get_if<Color>(&a)) {
            const auto& y = std::get<Color>(b);
            return Color(x->r + y.r, x->g + y.g, x->b + y.b, x->a + y.a);
        }
    }
    // A relative tween of a type that cannot be added therefore ends at its start value.
    return a;
}

Tweener& Tweener::set_delay(double seconds) {
    delay = ticks_from_seconds(seconds);
    return *this;
}

Tween::Tween(Node* owner) : owner_(owner), owner_alive_(owner ? owner->lifetime() : std::weak_ptr<void>{}) {
    born_frame_ = owner && owner->tree() ? owner->tree()->frame() : -1;
}

// The longest delay plus duration: 10 + 20 beside 0 + 25 gives 30. A step of undelayed callbacks
// has length 0.
Ticks Tween::Step::length() const {
    Ticks len = 0;
    for (auto& t : tweeners) len = std::max(len, t->delay + t->duration);
    return len;
}

Tweener& Tween::add(std::unique_ptr<Tweener> t) {
    t->trans = default_trans_;
    t->ease_kind = default_ease_;
    // chain() wins over both parallel settings. A started step takes no more tweeners, since
    // start_step has already prepared those it holds. parallel() and chain() apply to one tweener
    // only, so both flags are cleared below.
    const bool join =
        !steps_.empty() && !force_new_step_ && (next_parallel_ || all_parallel_) && !steps_.back().started;
    if (!join) steps_.emplace_back();
    next_parallel_ = false;
    force_new_step_ = false;
    steps_.back().tweeners.push_back(std::move(t));
    // The tweener lives on the heap, so this reference holds while the vectors grow and the
    // chained setters can override the defaults copied above.
    return *steps_.back().tweeners.back();
}

Tweener& Tween::tween_property(Node* target, std::string_view property, PropertyValue to, double seconds) {
    auto t = std::make_unique<Tweener>();
    t->kind = Tweener::Kind::property;
    t->target = target;
    t->target_alive = target ? target->lifetime() : std::weak_ptr<void>{};
    t->property = std::string(property);
    t->to_value = std::move(to);
    t->duration = ticks_from_seconds(seconds);
    // The tweener is still added and its duration counts; start_step marks it broken because its
    // token is empty.
    if (!target) log_error("tween_property: no target node for '" + t->property + "'");
    return add(std::move(t));
}

Tweener& Tween::tween_method(std::function<void(double)> setter, double from, double to, double seconds) {
    auto t = std::make_unique<Tweener>();
    t->kind = Tweener::Kind::method;
    t->method = std::move(setter);
    t->method_from = from;
    t->method_to = to;
    t->duration = ticks_from_seconds(seconds);
    return add(std::move(t));
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    auto t = std::make_unique<Tweener>();
    t->kind = Tweener::Kind::callback;
    t->callback = std::move(callback);
    return add(std::move(t));
}

Tweener& Tween::tween_interval(double seconds) {
    auto t = std::make_unique<Tweener>();
    t->kind = Tweener::Kind::interval;
    t->duration = ticks_from_seconds(seconds);
    return add(std::move(t));
}

void Tween::kill() {
    running_ = false;
}

bool Tween::is_running() const {
    return running_ && !owner_alive_.expired();
}

bool Tween::should_advance() const {
    // is_running() comes first because it checks the owner's token before `owner_` is read.
    // Outside the tree the tween holds its place.
    if (!is_running() || !owner_->tree()) return false;
    switch (process_mode_) {
        case ProcessMode::inherit:
            return owner_->can_process();
        case ProcessMode::always:
            return true;
        case ProcessMode::pausable:
            return !owner_->tree()->is_paused();
    }
    return false;
}

// Runs again on each loop, so a start value not set by from() is read anew: a relative +100 from 0
// ends at 100 after the first pass and at 200 after the second. Broken tweeners are skipped but
// still count in the step's length.
void Tween::start_step(Step& s) {
    s.started = true;
    s.elapsed = 0;
    for (auto& t : s.tweeners) {
        t->fired = false;
        t->broken = false;
        if (t->kind != Tweener::Kind::property) continue;
        if (t->target_alive.expired()) {
            t->broken = true;
            continue;
        }
        PropertyValue start = t->has_from ? t->from_value : t->target->get_property(t->property);
        if (std::holds_alternative<std::monostate>(start)) {
            log_error("tween: node '" + t->target->path() + "' has no property '" + t->property + "'");
            t->broken = true;
            continue;
        }
        t->start_value = start;
        t->end_value = t->relative ? add_values(start, t->to_value) : t->to_value;
        // A bool or string end value may differ in type from the start because it is switched to,
        // not blended. Any other mismatch drops the tweener.
        if (start.index() != t->end_value.index() && !(std::holds_alternative<bool>(t->end_value) ||
                                                       std::holds_alternative<std::string>(t->end_value))) {
            log_error("tween: value for '" + t->property + "' of '" + t->target->path() +
                      "' has the wrong type");
            t->broken = true;
        }
    }
}

bool Tween::apply_step(Step& s) {
    for (size_t i = 0; i < s.tweeners.size(); ++i) {
        Tweener& t = *s.tweeners[i];
        if (t.broken) continue;
        const Ticks local = s.elapsed - t.delay;
        if (local < 0) continue;
        switch (t.kind) {
            case Tweener::Kind::interval:
                break;
            case Tweener::Kind::callback:
                if (!t.fired) {
                    // The step is applied on every frame until it ends, so this flag keeps the
                    // callback to one call per pass.
                    t.fired = true;
                    if (t.callback) t.callback();
                    if (!is_running()) return false;
                }
                break;
            case Tweener::Kind::property: {
                if (t.target_alive.expired()) {
                    t.broken = true;
                    break;
                }
                // Taken again on later frames while a longer tweener keeps the step open, so the
                // end value is rewritten. A zero duration lands here at once, which keeps the
                // division below from dividing by zero.
                if (local >= t.duration) {
                    // The exact final value, not an interpolation that may round short of it.
                    t.target->set_property(t.property, t.end_value);
                } else {
                    const double w = ease(t.trans, t.ease_kind, static_cast<double>(local) / t.duration);
                    t.target->set_property(t.property, interpolate(t.start_value, t.end_value, w));
                }
                break;
            }
            case Tweener::Kind::method: {
                if (!t.method) break;
                if (local >= t.duration) {
                    t.method(t.method_to);
                } else {
                    const double w = ease(t.trans, t.ease_kind, static_cast<double>(local) / t.duration);
                    t.method(lerp(t.method_from, t.method_to, w));
                }
                if (!is_running()) return false;
                break;
            }
        }
    }
    return is_running();
}

void Tween::advance(Ticks ticks) {
    if (!is_running()) return;
    // A callback or a `finished` handler may drop the last outside reference; this one keeps the
    // tween alive until the call returns.
    std::shared_ptr<Tween> keep = shared_from_this();
    total_elapsed_ += ticks;
    Ticks budget = ticks;
    Ticks consumed_this_loop = 0;
    while (is_running()) {
        if (current_ >= steps_.size()) {
            ++loops_done_;
            // A pass that took no time (only callbacks) ends the loops: it would spin forever in one frame.
            const bool again =
                (loops_ == 0 || loops_done_ < loops_) && !steps_.empty() && consumed_this_loop > 0;
            if (!again) {
                finish();
                return;
            }
            current_ = 0;
            consumed_this_loop = 0;
            // Makes start_step run again for each step, which resets its elapsed time and rearms
            // its callbacks.
            for (auto& s : steps_) s.started = false;
        }
        // With steps of 10 and 20 ticks, a first advance of 16 completes step one, and the
        // remaining 6 go to step two in the same frame.
        Step& s = steps_[current_];
        if (!s.started) start_step(s);
        s.elapsed += budget;
        const Ticks len = s.length();
        // The part of the budget that fits into this step: at 8 of 10 ticks with a budget of 5,
        // `used` is 2 and 3 flow on.
        const Ticks used = std::min(budget, std::max<Ticks>(0, len - (s.elapsed - budget)));
        if (!apply_step(s)) return;
        // Reaching the length exactly moves on with a budget of 0, so callbacks queued next still
        // fire in this frame.
        if (s.elapsed < len) return;
        budget = s.elapsed - len;
        consumed_this_loop += used;
        s.elapsed = len;
        ++current_;
    }
}

void Tween::finish() {
    // Cleared before the emission, so handlers already see the tween as not running.
    running_ = false;
    finished.emit();
}

}  // namespace eng
