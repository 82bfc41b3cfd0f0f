#pragma once
// Typed signals. Callbacks run synchronously in connection order. A connection bound to a receiver
// (anything with a lifetime token, such as a Node) is skipped once the receiver is gone and pruned later,
// so a callback capturing a node never runs after that node was freed.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Identifies one connection of one signal; 0 is never a valid id.
using ConnectionId = int;

template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Connects a callback bound to a receiver's lifetime; it is never called after the receiver is freed.
    template <typename Receiver>
    ConnectionId connect(const Receiver* receiver, Callback callback) {
        if (!receiver) return connect_token({}, false, std::move(callback));
        return connect_token(receiver->lifetime(), true, std::move(callback));
    }
    // Connects a callback that is bound to nothing (it lives as long as the signal).
    ConnectionId connect(std::nullptr_t, Callback callback) {
        return connect_token({}, false, std::move(callback));
    }
    // Connects a callback bound to an explicit lifetime token. (The token is moved into the
    // connection; the check does not see the move inside a class template.)
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    ConnectionId connect_token(std::weak_ptr<void> token, bool bound, Callback callback) {
        auto conn = std::make_shared<Connection>();
        conn->id = state_->next_id++;
        conn->receiver = std::move(token);
        conn->bound = bound;
        conn->callback = std::move(callback);
        state_->connections.push_back(std::move(conn));
        return state_->connections.back()->id;
    }

    // Removes a connection; safe during emit (a removed callback that has not run yet does not run).
    // Returns false when no such live connection exists.
    bool disconnect(ConnectionId id) {
        for (auto& c : state_->connections) {
            if (c->id == id && c->active) {
                c->active = false;
                prune();
                return true;
            }
        }
        return false;
    }
    // Removes every connection.
    void disconnect_all() {
        for (auto& c : state_->connections) c->active = false;
        prune();
    }

    // Calls every live connection in connection order. Connections made during the emit are called
    // from the next emit on. The signal's owner may be freed by a callback; the emit then stops cleanly.
    template <typename... A>
    void emit(A&&... args) const {
        std::shared_ptr<State> state = state_;  // keeps the list alive if a callback frees our owner
        ++state->emitting;
        const size_t count = state->connections.size();
        for (size_t i = 0; i < count && i < state->connections.size(); ++i) {
            std::shared_ptr<Connection> conn = state->connections[i];
            if (!conn->active || state->dead) continue;
            if (conn->bound && conn->receiver.expired()) {
                conn->active = false;
                continue;
            }
            conn->callback(args...);
        }
        --state->emitting;
        prune_state(*state);
    }

    // Number of connections that would be called now.
    size_t connection_count() const {
        size_t n = 0;
        for (auto& c : state_->connections) n += (c->active && !(c->bound && c->receiver.expired())) ? 1 : 0;
        return n;
    }
    // Whether this id names a live connection.
    bool is_connected(ConnectionId id) const {
        for (auto& c : state_->connections)
            if (c->id == id) return c->active && !(c->bound && c->receiver.expired());
        return false;
    }

    ~Signal() { state_->dead = true; }

    // Internal: a weak handle that lets a waiting step disconnect itself even after the signal is gone.
    std::weak_ptr<void> state_token() const { return state_; }
    // Disconnects through a state token; does nothing when the signal's state is gone.
    static void disconnect_token(const std::weak_ptr<void>& state_token, ConnectionId id) {
        std::shared_ptr<void> locked = state_token.lock();
        if (!locked) return;
        State& s = *static_cast<State*>(locked.get());
        for (auto& c : s.connections)
            if (c->id == id) c->active = false;
        prune_state(s);
    }

private:
    struct Connection {
        ConnectionId id = 0;
        std::weak_ptr<void> receiver;
        bool bound = false;
        bool active = true;
        Callback callback;
    };
    struct State {
        std::vector<std::shared_ptr<Connection>> connections;
        ConnectionId next_id = 1;
        int emitting = 0;
        bool dead = false;
    };

    static void prune_state(State& s) {
        if (s.emitting > 0) return;
        std::erase_if(s.connections, [](const std::shared_ptr<Connection>& c) {
            return !c->active || (c->bound && c->receiver.expired());
        });
    }
    void prune() const { prune_state(*state_); }

    std::shared_ptr<State> state_;
};

}  // namespace eng
