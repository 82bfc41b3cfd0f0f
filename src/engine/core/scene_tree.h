#pragma once
// The scene tree: the root node, the frame step, pause, deferred freeing, the scene registry and the
// change of screen. The root holds, in drawing order: global services, the current screen, overlays.
//
// One frame, step(ticks):
//   1. the clocks advance;
//   2. every node that can process (tree order, parents first): timers and animation players advance,
//      then its tweens, then process(dt), then its controller's on_process(dt);
//   3. waiting steps whose wait is over resume (tree order);
//   4. nodes queued for freeing leave the tree and are freed; a requested change of screen happens.
// Anything started during a frame (a timer, a tween, a wait) starts counting with the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/controller.h"
#include "engine/core/layout.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class Control;
class Node2D;

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The root node ("/"); it is pausable.
    Node* root() const { return root_.get(); }

    // --- time ---
    // Runs one frame of `ticks` (TICKS_PER_SECOND per second).
    void step(Ticks ticks);
    // Runs one frame of `seconds` (rounded to whole ticks).
    void step_seconds(double seconds) { step(ticks_from_seconds(seconds)); }
    // Runs n frames of exactly 1/60 s, as the headless loop does.
    void step_frames(int n);
    // Runs 1/60 s frames until at least `seconds` have passed.
    void advance(double seconds);
    // Frames run so far (the frame being run, during a step).
    int64_t frame() const { return frame_; }
    // Ticks run so far, paused or not.
    Ticks time() const { return time_; }
    // Ticks run while not paused.
    Ticks game_time() const { return game_time_; }
    // Length of the current (or last) frame in seconds.
    double frame_seconds() const { return seconds_from_ticks(frame_ticks_); }

    // --- pause ---
    // Stops processing of pausable nodes (timers, tweens, animations, pausable waits); `always` nodes go on.
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    Signal<bool> pause_changed;

    // --- layers ---
    // Adds a global service or layer below the screen (reached as "/Name").
    Node* add_service(std::unique_ptr<Node> node);
    // Adds an overlay drawn above the screen.
    Node* add_overlay(std::unique_ptr<Node> node);

    // --- screens ---
    // Registers a screen under a path ("main/orvane"): its layout file and, optionally, its controller
    // (when null, the layout root's "controller" names one).
    void register_scene(std::string path, std::string layout_file, ControllerFactory controller = nullptr);
    bool scene_exists(std::string_view path) const;
    // Asks for a change of screen at the end of this frame: the new screen is built, the old one leaves
    // the tree and is freed, then the new one enters. An unknown path is refused with a log line
    // (false) and the current screen stays. A later request in the same frame wins.
    bool change_scene(std::string_view path);
    // Puts a ready-made node in place as the screen at the end of the frame (tests, code-built screens).
    void change_scene_to_node(std::unique_ptr<Node> scene, std::string path = {});
    // The current screen's root, or nullptr.
    Node* current_scene() const;
    // The path the current screen was registered under.
    const std::string& current_scene_path() const { return current_path_; }
    // Raised with the path once a new screen is in the tree.
    Signal<const std::string&> scene_changed;

    // Layout loading (the registry of node types lives here).
    Layouts& layouts() { return layouts_; }

    // --- focus ---
    Control* focus_owner() const;
    void set_focus(Control* control);

    // --- drawing order and hit tests ---
    // The visible drawn nodes in drawing order (see collect_draw_order), kept until a node is added,
    // removed, moved among its siblings, shown, hidden or given another z-index. The list a caller
    // holds stays whole while the tree changes; it is rebuilt on the next call.
    std::shared_ptr<const std::vector<Node2D*>> draw_order();
    // Raised by the nodes: the drawing order is out of date (this also changes what the pointer hits).
    void mark_draw_order_changed() {
        order_ = nullptr;
        nodes_ = nullptr;
        ++hit_version_;
    }
    // Raised by the nodes: a node gained or lost work for the frame step (see NodeAccess::steps).
    void mark_steps_changed() { nodes_ = nullptr; }
    // Raised by the nodes: something a hit test reads changed (a transform, a size, a mouse filter, a
    // click mask, a process mode, the pause).
    void mark_hit_changed() { ++hit_version_; }
    // Counts changes that may change which control is under a resting pointer.
    uint64_t hit_version() const { return hit_version_; }

    // --- internal ---
    void queue_delete(Node* node);
    void on_subtree_left(Node* subtree);
    // Frees everything queued now (also run at the end of each frame).
    void flush_deletes();

private:
    struct SceneEntry {
        std::string layout_file;
        ControllerFactory controller;
    };
    void collect(Node* n, std::vector<std::pair<Node*, std::weak_ptr<void>>>& out);
    void perform_scene_change();
    void place_scene(std::unique_ptr<Node> scene, std::string path);

    Layouts layouts_;
    std::unique_ptr<Node> root_;
    std::map<std::string, SceneEntry, std::less<>> scenes_;
    // The nodes the frame step has work for, in tree order.
    std::shared_ptr<const std::vector<std::pair<Node*, std::weak_ptr<void>>>> nodes_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> delete_queue_;
    std::weak_ptr<void> scene_alive_;
    Node* scene_ = nullptr;
    std::string current_path_;
    bool change_pending_ = false;
    std::string pending_path_;
    std::unique_ptr<Node> pending_node_;
    Control* focus_ = nullptr;
    std::weak_ptr<void> focus_alive_;
    int64_t frame_ = 0;
    Ticks time_ = 0;
    Ticks game_time_ = 0;
    Ticks frame_ticks_ = FRAME_TICKS_60;
    bool paused_ = false;
    bool in_step_ = false;
    std::shared_ptr<const std::vector<Node2D*>> order_;
    uint64_t hit_version_ = 0;
};

}  // namespace eng
