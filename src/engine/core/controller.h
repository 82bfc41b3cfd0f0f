#pragma once
// A controller is the code half of a screen or of a reusable part: a class attached to a layout's root,
// built by a registered factory, that looks its parts up by name once they are ready.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace eng {

class Controller {
public:
    virtual ~Controller() = default;

    // The layout root this controller is attached to.
    Node* root() const { return root_; }
    // The tree the root is in (nullptr while detached).
    SceneTree* tree() const { return root_ ? root_->tree() : nullptr; }
    // Checked lookup relative to the root (logs the layout file and path on a miss).
    template <typename T = Node>
    T* get(std::string_view path) const {
        return root_ ? root_->get<T>(path) : nullptr;
    }

    // The root's lifetime token, so `signal.connect(this, ...)` in a controller is bound to its screen.
    std::weak_ptr<void> lifetime() const { return root_ ? root_->lifetime() : std::weak_ptr<void>{}; }
    // Starts a waiting step owned by the root (destroyed with the screen).
    void start(Task task) {
        if (root_) root_->start(std::move(task));
    }

    // Called once, after the root and every node under it (sub-layout controllers included) are ready.
    virtual void on_ready() {}
    // Called every frame the root can process, after the root's own processing.
    virtual void on_process(double dt) { (void)dt; }
    // Called when the root leaves the tree, while its subtree is still intact.
    virtual void on_exit_tree() {}

private:
    friend class Node;
    Node* root_ = nullptr;
};

// Builds a controller; registered by name or given with a scene.
using ControllerFactory = std::function<std::unique_ptr<Controller>()>;

}  // namespace eng
