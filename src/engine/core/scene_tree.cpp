/*
 * Drives the node tree frame by frame and owns what outlives a single screen: the root, the pause
 * state, the clocks, the focus and the scene registry. A step walks a cached list of working nodes
 * twice, first to process them and then to resume waits, and leaves freeing and screen changes to
 * the end, when neither walk is running. Handlers may free nodes at almost any point, so raw node
 * pointers are kept beside weak lifetime tokens that are tested before use. Requests made outside
 * a step change the screen at once.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/control.h"
#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/node_internal.h"

namespace eng {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->set_process_mode(ProcessMode::pausable);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Everything leaves the tree (exit handlers see it whole) before anything is destroyed.
    pending_node_.reset();
    root_->propagate_exit();
    root_->clear_tree();
    root_->prepare_destroy();
    root_.reset();
}

// Pre-order walk, so parents come before their children. A node without work is left out, but its
// children are still visited.
void SceneTree::collect(Node* n, std::vector<std::pair<Node*, std::weak_ptr<void>>>& out) {
    if (NodeAccess::steps(*n)) out.emplace_back(n, n->lifetime());
    for (auto& c : n->children()) collect(c.get(), out);
}

void SceneTree::step(Ticks ticks) {
    if (in_step_) {
        log_error("SceneTree::step called from inside a frame; ignored");
        return;
    }
    // A negative length becomes an empty frame: the frame counter still rises, the clocks stand
    // still.
    if (ticks < 0) ticks = 0;
    in_step_ = true;
    ++frame_;
    frame_ticks_ = ticks;
    time_ += ticks;
    if (!paused_) game_time_ += ticks;
    const double dt = seconds_from_ticks(ticks);

    // The nodes with work for the step, in tree order, kept while the tree's shape and their work
    // hold. Each pass walks the list it took at its start even if a handler changes the tree; a node
    // freed on the way reads as expired.
    auto working_nodes = [this] {
        if (!nodes_) {
            auto nodes = std::make_shared<std::vector<std::pair<Node*, std::weak_ptr<void>>>>();
            collect(root_.get(), *nodes);
            nodes_ = std::move(nodes);
        }
        return nodes_;
    };
    // This shared pointer keeps the list alive when a handler changes the tree and nodes_ is
    // dropped.
    const auto held = working_nodes();
    const auto& nodes = *held;

    // Processing: timers and animations, tweens, process(), controllers.
    std::vector<std::shared_ptr<Tween>> tweens;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto& [node, alive] = nodes[i];
        // Expiry must be tested first, because the raw pointer may dangle. A live node without a
        // tree was removed earlier in this pass.
        if (alive.expired() || !node->tree()) continue;
        const bool can = node->can_process();
        if (can) NodeAccess::advance(*node, ticks);
        // Advancing timers and animations can run callbacks that free this node, so the token is
        // tested again after each such call.
        if (alive.expired()) continue;
        if (NodeExtras* ex = NodeAccess::extras_if_any(*node); ex && !ex->tweens.empty()) {
            tweens = ex->tweens;  // a callback may add tweens to this node
            for (auto& tw : tweens) {
                // A tween born in this frame is passed over, so its first advance covers a whole
                // later frame.
                if (tw->is_running() && tw->born_frame() != frame_ && tw->should_advance())
                    tw->advance(ticks);
                if (alive.expired()) break;
            }
            if (alive.expired()) continue;
            // Prunes the node's own list rather than the copy, so running tweens added by
            // callbacks stay.
            std::erase_if(ex->tweens, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
        }
        // Both tests must hold: a callback above may have paused the node, and one that only now
        // became able to process waits for the next frame.
        if (!can || !node->can_process()) continue;
        NodeAccess::process(*node, dt);
        if (alive.expired()) continue;
        if (Controller* c = node->controller()) c->on_process(dt);
    }

    // Waiting steps, also those a node with no work before began during the processing above.
    const auto waiting = working_nodes();
    std::vector<PendingWait> due;
    for (size_t i = 0; i < waiting->size(); ++i) {
        const auto& [node, alive] = (*waiting)[i];
        if (alive.expired() || !node->tree()) continue;
        NodeExtras* ex = NodeAccess::extras_if_any(*node);
        if (!ex || ex->waits.empty()) continue;
        const bool can = node->can_process();
        due.clear();
        auto& waits = ex->waits;
        for (size_t k = 0; k < waits.size();) {
            PendingWait& w = waits[k];
            bool ready = false;
            // The wait's own token has expired, so it is dropped without resuming its handle.
            if (w.alive.expired()) {
                waits.erase(waits.begin() + static_cast<long>(k));
                continue;
            }
            if (w.timed) {
                // A pausable wait looks at the tree's pause alone, an always wait counts
                // regardless, and other modes follow whether the node can process.
                const bool counts =
                    w.mode == ProcessMode::always || (w.mode == ProcessMode::pausable ? !paused_ : can);
                // With 25 ticks left and frames of 10, the birth frame takes nothing and the next
                // three leave 15, 5 and -5, so the wait is ready on the third.
                if (w.born_frame != frame_ && counts) w.remaining -= ticks;
                ready = w.born_frame != frame_ && w.remaining <= 0;
            } else {
                // Untimed waits ignore pause and birth frame; without a predicate they are ready
                // on this first check.
                ready = !w.predicate || w.predicate();
            }
            if (ready) {
                due.push_back(std::move(w));
                waits.erase(waits.begin() + static_cast<long>(k));
            } else {
                ++k;
            }
        }
        // Resuming happens after the scan because resumed code may add waits to this node or free
        // it, which would invalidate the references the scan uses.
        for (auto& w : due) {
            if (alive.expired()) break;
            if (!w.alive.expired()) w.handle.resume();
        }
    }

    // Queued nodes go before the new screen is built; the second flush takes those queued by the
    // change itself. in_step_ stays true throughout, so a screen requested by these handlers waits
    // for the next frame's end.
    flush_deletes();
    if (change_pending_) perform_scene_change();
    flush_deletes();
    in_step_ = false;
}

void SceneTree::step_frames(int n) {
    for (int i = 0; i < n; ++i) step(FRAME_TICKS_60);
}

// Runs whole frames, so the clock may pass the target by less than one frame.
void SceneTree::advance(double seconds) {
    const Ticks target = time_ + ticks_from_seconds(seconds);
    while (time_ < target) step(FRAME_TICKS_60);
}

void SceneTree::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    mark_hit_changed();
    pause_changed.emit(paused);
}

std::shared_ptr<const std::vector<Node2D*>> SceneTree::draw_order() {
    if (!order_) {
        auto order = std::make_shared<std::vector<Node2D*>>();
        collect_draw_order(root_.get(), *order);
        order_ = std::move(order);
    }
    return order_;
}

// With a current screen the service takes its index and pushes it back by one. Without one, it
// goes before the first overlay: for children service, service, overlay the index is 2.
Node* SceneTree::add_service(std::unique_ptr<Node> node) {
    // Services sit before the screen, so the screen and the overlays draw above them.
    int index = scene_ ? scene_->index_in_parent() : -1;
    if (index < 0) {
        index = 0;
        for (auto& c : root_->children()) {
            if (c->is_in_group("__overlay")) break;
            ++index;
        }
    }
    return root_->add_child_node(std::move(node), index);
}

Node* SceneTree::add_overlay(std::unique_ptr<Node> node) {
    if (!node) return nullptr;
    node->add_to_group("__overlay");
    return root_->add_child_node(std::move(node));
}

void SceneTree::register_scene(std::string path, std::string layout_file, ControllerFactory controller) {
    scenes_[std::move(path)] = SceneEntry{std::move(layout_file), std::move(controller)};
}

bool SceneTree::scene_exists(std::string_view path) const {
    return scenes_.find(path) != scenes_.end();
}

// True means the request was accepted; a layout that fails to load later still leaves the old
// screen. Dropping pending_node_ keeps an earlier ready-made node from overriding this path.
bool SceneTree::change_scene(std::string_view path) {
    if (!scene_exists(path)) {
        log_error("change_scene: no screen registered under '" + std::string(path) + "'; staying on '" +
                  current_path_ + "'");
        return false;
    }
    change_pending_ = true;
    pending_path_ = std::string(path);
    pending_node_.reset();
    if (!in_step_) perform_scene_change();
    return true;
}

void SceneTree::change_scene_to_node(std::unique_ptr<Node> scene, std::string path) {
    if (!scene) return;
    change_pending_ = true;
    pending_path_ = std::move(path);
    pending_node_ = std::move(scene);
    if (!in_step_) perform_scene_change();
}

Node* SceneTree::current_scene() const {
    return scene_alive_.expired() ? nullptr : scene_;
}

void SceneTree::perform_scene_change() {
    // The request is cleared and moved out before anything is built, so one made by a handler
    // during the change is kept as a new request.
    change_pending_ = false;
    std::string path = std::move(pending_path_);
    std::unique_ptr<Node> next = std::move(pending_node_);
    if (!next) {
        auto it = scenes_.find(path);
        if (it == scenes_.end()) return;
        LayoutResult r = layouts_.load(it->second.layout_file, it->second.controller);
        // The old screen has not been touched yet, so a failed build can simply return.
        if (!r.root) {
            log_error("change_scene: screen '" + path + "' could not be built from '" +
                      it->second.layout_file + "'; staying on '" + current_path_ + "'");
            return;
        }
        next = std::move(r.root);
    }
    place_scene(std::move(next), std::move(path));
}

// The new screen takes the old one's index, which keeps it between services and overlays. The old
// one is destroyed before the new one enters.
void SceneTree::place_scene(std::unique_ptr<Node> scene, std::string path) {
    int index = -1;
    if (Node* old = current_scene()) {
        index = old->index_in_parent();
        std::unique_ptr<Node> gone = root_->remove_child(old);
        if (gone) gone->prepare_destroy();
        gone.reset();
    } else {
        // Below the overlays.
        index = 0;
        for (auto& c : root_->children()) {
            if (c->is_in_group("__overlay")) break;
            ++index;
        }
    }
    // Recorded before the node is moved into the tree, so its enter handlers already see it as the
    // current scene.
    scene_ = scene.get();
    scene_alive_ = scene->lifetime();
    current_path_ = std::move(path);
    root_->add_child_node(std::move(scene), index);
    scene_changed.emit(current_path_);
}

Control* SceneTree::focus_owner() const {
    if (focus_alive_.expired() || !focus_ || focus_->tree() != this) return nullptr;
    return focus_;
}

void SceneTree::set_focus(Control* control) {
    Control* old = focus_owner();
    if (old == control) return;
    // The new owner is stored before either signal, so focus_exited handlers already see it
    // through focus_owner.
    focus_ = control;
    focus_alive_ = control ? control->lifetime() : std::weak_ptr<void>{};
    if (old) old->focus_exited.emit();
    if (control) control->focus_entered.emit();
}

void SceneTree::queue_delete(Node* node) {
    delete_queue_.emplace_back(node, node->lifetime());
}

// Focus inside a departing subtree is cleared without emitting focus_exited.
void SceneTree::on_subtree_left(Node* subtree) {
    if (focus_ && !focus_alive_.expired() && subtree->is_ancestor_of(focus_)) {
        focus_ = nullptr;
        focus_alive_.reset();
    }
}

void SceneTree::flush_deletes() {
    // Freeing may queue more (exit handlers); loop until the queue stays empty.
    while (!delete_queue_.empty()) {
        // Walks a moved-out batch, since handlers may append to delete_queue_ meanwhile. A node
        // queued twice, or already freed with its parent, reads as expired and is skipped.
        auto queue = std::move(delete_queue_);
        delete_queue_.clear();
        for (auto& [node, alive] : queue) {
            if (alive.expired()) continue;
            Node* parent = node->parent();
            if (!parent) {
                if (node == root_.get()) log_error("queue_free on the root ignored");
                continue;
            }
            std::unique_ptr<Node> gone = parent->remove_child(node);
            if (gone) gone->prepare_destroy();
        }
    }
}

}  // namespace eng
