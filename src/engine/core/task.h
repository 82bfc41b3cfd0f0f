#pragma once
// Waiting steps: C++20 coroutines owned by a node. A step started with `node->start(step())` runs until
// its first `co_await`, then resumes from the frame loop. Freeing the node destroys its suspended steps:
// they never resume. Awaitables: wait(seconds) (pauses with the game), wait_always(seconds) (counts on
// through a pause), `co_await some_signal` (its next emission), wait_tween, wait_animation,
// wait_all_animations(subtree) and wait_until(predicate). A Task may also `co_await` another Task.
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class AnimationPlayer;

class [[nodiscard]] Task {
public:
    struct promise_type {
        Node* owner = nullptr;                                    // the node whose waits this step uses
        std::coroutine_handle<> continuation;                     // the step awaiting this one, if any
        std::shared_ptr<char> alive = std::make_shared<char>(0);  // expires with the coroutine frame

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Logs the exception; the step ends there.
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // True when the step ran to its end.
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a Task runs it as a sub-step of the awaiting one (same owner), resuming the caller at its end.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        handle_.promise().owner = caller.promise().owner;
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits a number of seconds of frame time.
struct WaitAwaiter {
    Ticks ticks = 0;
    ProcessMode mode = ProcessMode::inherit;  // inherit: the owner's mode
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Waits until a predicate holds; it is checked once per frame after processing (and at once).
struct PredicateAwaiter {
    std::function<bool()> done;
    bool await_ready() const { return !done || done(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Seconds that count while the owner node can process: a pausable owner's wait holds during a pause,
// an `always` owner's counts on. A wait started during a frame counts from the next frame; wait(0)
// resumes on the next frame.
WaitAwaiter wait(double seconds);
// Seconds of running game time, whatever the owner's mode: never advances while the game is paused.
WaitAwaiter wait_unpaused(double seconds);
// Seconds that count on through a pause, whatever the owner's mode.
WaitAwaiter wait_always(double seconds);
// A wait of exact ticks under a given mode.
WaitAwaiter wait_ticks(Ticks ticks, ProcessMode mode = ProcessMode::inherit);
// Resumes on the next frame, paused or not.
WaitAwaiter next_frame();
// Until the predicate is true (checked every frame, paused or not).
PredicateAwaiter wait_until(std::function<bool()> predicate);
// Until the tween finished, was killed or was freed (at once when it is not running).
PredicateAwaiter wait_tween(const std::shared_ptr<Tween>& tween);
// Until the player stops playing or is freed (at once when it is not playing).
PredicateAwaiter wait_animation(AnimationPlayer* player);
// Until every tween and animation running under `subtree` at this moment has ended (or was freed).
PredicateAwaiter wait_all_animations(Node* subtree);

// Awaits the next emission of a signal; the result is nothing, the one argument, or a tuple of them.
template <typename... Args>
class SignalAwaiter {
public:
    using Stored = std::tuple<std::decay_t<Args>...>;

    explicit SignalAwaiter(Signal<Args...>& signal) : signal_(&signal) {}
    SignalAwaiter(SignalAwaiter&& o) noexcept : signal_(o.signal_), result_(std::move(o.result_)) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    ~SignalAwaiter() {
        if (id_) Signal<Args...>::disconnect_token(state_, id_);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        state_ = signal_->state_token();
        id_ = signal_->connect_token(h.promise().alive, true, [this, h](Args... args) {
            Signal<Args...>::disconnect_token(state_, id_);
            id_ = 0;
            result_.emplace(args...);
            h.resume();
        });
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 0) {
            return;
        } else if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(std::move(*result_));
        } else {
            return std::move(*result_);
        }
    }

private:
    Signal<Args...>* signal_;
    std::weak_ptr<void> state_;
    ConnectionId id_ = 0;
    std::optional<Stored> result_;
};

// `co_await node->some_signal;` waits for its next emission.
template <typename... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}
// The same, spelled out.
template <typename... Args>
SignalAwaiter<Args...> next_emission(Signal<Args...>& signal) {
    return SignalAwaiter<Args...>(signal);
}

}  // namespace eng
