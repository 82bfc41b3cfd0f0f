#pragma once
// Engine-internal parts of a node that only the core's own sources touch.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/controller.h"
#include "engine/core/node.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

namespace eng {

// A suspended step waiting on its owner node: for time (timed) or for a predicate.
struct PendingWait {
    std::coroutine_handle<> handle;
    std::weak_ptr<void> alive;  // the coroutine frame's token
    Ticks remaining = 0;
    bool timed = true;
    ProcessMode mode = ProcessMode::inherit;  // inherit: counts while the owner can process
    int64_t born_frame = -1;                  // a wait made during a frame counts from the next one
    std::function<bool()> predicate;
};

struct NodeExtras {
    std::vector<std::string> groups;
    std::unique_ptr<Controller> controller;
    std::vector<Task> tasks;
    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<PendingWait> waits;
    std::string layout_file;
};

// Lets the tree and the awaitables reach a node's private parts.
struct NodeAccess {
    static NodeExtras& extras(Node& n) { return n.extras(); }
    static NodeExtras* extras_if_any(const Node& n) { return n.extras_.get(); }
    static void advance(Node& n, Ticks t) { n.advance_ticks(t); }
    static void process(Node& n, double dt) { n.process(dt); }
    // Whether the frame step has anything to do for this node: it has a controller, steps, tweens or
    // waits, or a per-frame hook that has not shown itself idle. (Groups and a layout file alone are
    // no work.) Whatever gives a node such work when it had none tells the tree
    // (SceneTree::mark_steps_changed): a node with work is always in the tree's kept list.
    static bool steps(const Node& n) {
        const NodeExtras* ex = n.extras_.get();
        if (ex && (ex->controller || !ex->tasks.empty() || !ex->tweens.empty() || !ex->waits.empty()))
            return true;
        return !n.process_idle_ || !n.advance_idle_;
    }
};

}  // namespace eng
