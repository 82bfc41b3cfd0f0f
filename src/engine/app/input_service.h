#pragma once
// Input as the game's nodes see it: a service node "/Input" in the tree that answers action queries
// and announces every input event, so screens need no SDL and no pointer to the app.
#include <functional>
#include <string>

#include "engine/app/input_map.h"
#include "engine/core/input_event.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class InputService : public Node {
public:
    explicit InputService(InputMap& map) : Node("Input"), map_(map) {}

    // The service of the tree a node is in, or nullptr (a detached node, a tree without the app).
    static InputService* of(const Node& node);

    InputMap& map() { return map_; }
    bool is_action_just_pressed(const std::string& action) const {
        return map_.is_action_just_pressed(action);
    }
    bool is_action_pressed(const std::string& action) const { return map_.is_action_pressed(action); }
    // Adds an action bound to keys by their names (see InputMap::add_action).
    bool add_action(const std::string& action, const std::vector<std::string>& keys) {
        return map_.add_action(action, keys);
    }

    // Asked at a fresh press of accept or an arrow before the focused control is pressed or the focus
    // moves: true when the game takes those keys itself (a running dialogue), so the focus keeps still.
    std::function<bool()> keys_claimed;

    // While set, every fresh key press (and typed text) goes here and nowhere else: no action goes
    // down and no control or signal sees it. A settings row waiting for the key to bind sets it and
    // clears it once it has its key.
    std::function<void(const InputEvent&)> capture_keys;

    // Every input event of the frame (keys, text, mouse), after controls had it.
    Signal<const InputEvent&> input_event;
    // A fresh press of an action.
    Signal<const std::string&> action_pressed;

private:
    InputMap& map_;
};

}  // namespace eng
