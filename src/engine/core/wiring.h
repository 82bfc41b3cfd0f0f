#pragma once
// Wiring a signal to a handler in one line. The connection is bound to the lifetime of `receiver`
// (a node: a controller passes its root), so the handler never runs after that node is freed:
//
//   connect_handler(start->pressed, root(), this, &MainMenu::_on_start_pressed);
//   connect_handler(finder->text_changed, root(), this, &Editor::_on_finder_text_changed);
//
// A handler that takes no arguments ignores the signal's; one that takes them gets them.
#include <type_traits>

#include "engine/core/signal.h"

namespace eng {

// Connects signal to handler on target, bound to receiver's lifetime; returns the connection.
template <typename Receiver, typename Target, typename... SignalArgs, typename... HandlerArgs>
ConnectionId connect_handler(Signal<SignalArgs...>& signal, const Receiver* receiver, Target* target,
                             void (Target::*handler)(HandlerArgs...)) {
    static_assert(sizeof...(HandlerArgs) == 0 || sizeof...(HandlerArgs) == sizeof...(SignalArgs),
                  "a handler takes no arguments or those of its signal");
    return signal.connect(receiver, [target, handler](SignalArgs... args) {
        if constexpr (sizeof...(HandlerArgs) == 0)
            (target->*handler)();
        else
            (target->*handler)(args...);
    });
}

}  // namespace eng
