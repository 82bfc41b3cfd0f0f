/*
 * Turns a `co_await` on time or on a condition into a pending wait stored on the step's owner
 * node. The factory functions only build awaiters; nothing is registered until a `co_await`
 * suspends, when await_suspend fills a PendingWait and register_wait stamps it and files it. Waits
 * on tweens and players are predicates holding weak tokens, so freeing the watched object ends the
 * wait.
 */
#include "engine/core/task.h"

#include <exception>

#include "engine/core/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/node_internal.h"
#include "engine/core/scene_tree.h"

namespace eng {

// Runs while the exception is being handled, so the bare `throw` raises it again to sort it by
// type. Nothing is passed on: the coroutine goes to its final suspend, and a step awaiting this
// one resumes as after a normal end.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log_error(std::string("a waiting step of '") + (owner ? owner->path() : std::string("?")) +
                  "' threw: " + e.what());
    } catch (...) {
        log_error(std::string("a waiting step of '") + (owner ? owner->path() : std::string("?")) +
                  "' threw an unknown exception");
    }
}

namespace {

bool register_wait(Task::Handle h, PendingWait w) {
    Node* owner = h.promise().owner;
    if (!owner) {
        log_error("a waiting step was awaited without an owner node (start it with node->start)");
        return false;
    }
    w.handle = h;
    w.alive = h.promise().alive;
    w.born_frame = owner->tree() ? owner->tree()->frame() : -1;
    // Read before the push, so it describes the node without this wait; the tree is told only when
    // the node was not stepping already.
    const bool stepped = NodeAccess::steps(*owner);
    NodeAccess::extras(*owner).waits.push_back(std::move(w));
    if (SceneTree* t = owner->tree(); t && !stepped) t->mark_steps_changed();
    return true;
}

}  // namespace

void WaitAwaiter::await_suspend(Task::Handle h) {
    PendingWait w;
    w.timed = true;
    w.remaining = ticks;
    w.mode = mode;
    register_wait(h, std::move(w));
}

// Reached only after await_ready found the predicate false, so `done` can be moved out: the
// awaiter does not need it again.
void PredicateAwaiter::await_suspend(Task::Handle h) {
    PendingWait w;
    w.timed = false;
    w.predicate = std::move(done);
    register_wait(h, std::move(w));
}

WaitAwaiter wait(double seconds) {
    return WaitAwaiter{ticks_from_seconds(seconds), ProcessMode::inherit};
}
WaitAwaiter wait_unpaused(double seconds) {
    return WaitAwaiter{ticks_from_seconds(seconds), ProcessMode::pausable};
}
WaitAwaiter wait_always(double seconds) {
    return WaitAwaiter{ticks_from_seconds(seconds), ProcessMode::always};
}
WaitAwaiter wait_ticks(Ticks ticks, ProcessMode mode) {
    return WaitAwaiter{ticks, mode};
}
WaitAwaiter next_frame() {
    return WaitAwaiter{1, ProcessMode::always};
}

PredicateAwaiter wait_until(std::function<bool()> predicate) {
    return PredicateAwaiter{std::move(predicate)};
}

PredicateAwaiter wait_tween(const std::shared_ptr<Tween>& tween) {
    // A weak reference keeps the wait from prolonging the tween's life. A null tween gives one
    // that never locks, so the wait is over at once.
    std::weak_ptr<Tween> weak = tween;
    return PredicateAwaiter{[weak] {
        auto t = weak.lock();
        return !t || !t->is_running();
    }};
}

namespace {

struct PlayerWatch {
    AnimationPlayer* player;
    std::weak_ptr<void> alive;
    uint64_t serial;
    // `alive` must be tested first, as `player` is a raw pointer. A changed serial ends the watch
    // even if the player is playing again.
    bool over() const { return alive.expired() || !player->is_playing() || player->play_serial() != serial; }
};

}  // namespace

PredicateAwaiter wait_animation(AnimationPlayer* player) {
    // An awaiter without a predicate is ready at once, so the step does not suspend.
    if (!player) return PredicateAwaiter{};
    PlayerWatch w{player, player->lifetime(), player->play_serial()};
    return PredicateAwaiter{[w] { return w.over(); }};
}

// Walks the subtree with an explicit stack and records what runs at the time of the call, not of
// the `co_await`. Tweens and plays started later are not in the lists and do not prolong the wait.
PredicateAwaiter wait_all_animations(Node* subtree) {
    if (!subtree) return PredicateAwaiter{};
    std::vector<std::weak_ptr<Tween>> tweens;
    std::vector<PlayerWatch> players;
    std::vector<Node*> stack{subtree};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& t : n->running_tweens()) tweens.push_back(t);
        if (auto* p = dynamic_cast<AnimationPlayer*>(n); p && p->is_playing())
            players.push_back(PlayerWatch{p, p->lifetime(), p->play_serial()});
        for (auto& c : n->children()) stack.push_back(c.get());
    }
    if (tweens.empty() && players.empty()) return PredicateAwaiter{};
    return PredicateAwaiter{[tweens = std::move(tweens), players = std::move(players)] {
        for (auto& w : tweens) {
            auto t = w.lock();
            if (t && t->is_running()) return false;
        }
        for (auto& p : players)
            if (!p.over()) return false;
        return true;
    }};
}

}  // namespace eng
