#pragma once
// The node tree: named nodes with ordered children owned by their parent, paths, groups, visibility,
// process modes, deferred freeing, lifetime tokens for signals and waiting steps, and the hooks every
// node type overrides.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/math2d.h"

namespace eng {

class SceneTree;
class Controller;
class Task;
class Tween;
class PropertyTable;
struct NodeExtras;

// Frame-clock time in integer ticks, so that adding up frames never drifts.
using Ticks = int64_t;
// 600000 ticks a second: 1/60 s, 1 ms, 0.03 s and the usual video frame rates are whole numbers of ticks.
inline constexpr Ticks TICKS_PER_SECOND = 600000;
// One headless frame: exactly 1/60 s.
inline constexpr Ticks FRAME_TICKS_60 = TICKS_PER_SECOND / 60;
// Seconds to ticks, rounded to the nearest tick.
Ticks ticks_from_seconds(double seconds);
inline constexpr double seconds_from_ticks(Ticks t) {
    return static_cast<double>(t) / TICKS_PER_SECOND;
}

// How a node behaves while the game is paused. `inherit` takes the parent's mode; the root is `pausable`.
enum class ProcessMode { inherit, pausable, always };

// A property value for tweens, animation tracks and scripted reads: bool, real, vector, colour or text.
using PropertyValue = std::variant<std::monostate, bool, double, Vec2, Color, std::string>;

class Node {
public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity and hierarchy ---
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // The parent, or nullptr for a root or a detached node.
    Node* parent() const { return parent_; }
    // Children in order (drawing and processing follow this order).
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // The direct child with this name, or nullptr.
    Node* child_named(std::string_view name) const;

    // Adopts a child at the end (or before `index`); enters the tree if this node is in one. Returns the
    // child.
    template <typename T>
    T* add_child(std::unique_ptr<T> child, int index = -1) {
        static_assert(std::is_base_of_v<Node, T>);
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)), index);
        return raw;
    }
    // Builds a child in place: `auto* t = node->emplace_child<Timer>("RunTimer");`.
    template <typename T, typename... A>
    T* emplace_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    Node* add_child_node(std::unique_ptr<Node> child, int index = -1);
    // Detaches a child: its whole subtree sees exit_tree (while still intact) before it is handed back.
    // Returns nullptr when `child` is not a child of this node.
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves a child to a new index among its siblings (clamped).
    void move_child(Node* child, int index);
    // Index among the parent's children, -1 without a parent.
    int index_in_parent() const;
    // True when `other` is this node or below it.
    bool is_ancestor_of(const Node* other) const;

    // --- paths ---
    // Finds a node by path: relative "A/B", absolute "/A/B" (from the tree's root), "..", "." and
    // "**/NAME" (the single descendant of that name at any depth). nullptr on a miss, with the reason
    // in *error when given.
    Node* find(std::string_view path, std::string* error = nullptr) const;
    // The checked lookup: the node at path as T, or nullptr after logging an error naming the layout
    // file this node came from, this node's path and the path asked for.
    template <typename T = Node>
    T* get(std::string_view path) const {
        std::string why;
        Node* n = find(path, &why);
        if (!n) {
            report_missing(path, why);
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(n);
        if (!typed) report_missing(path, "it has another type");
        return typed;
    }
    // The silent typed lookup: nullptr on a miss or a type mismatch.
    template <typename T = Node>
    T* find_as(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    // "/A/B" when in a tree (the root is "/"), else names joined from the topmost ancestor ("Top/A/B").
    std::string path() const;
    // Path of `target` relative to this node using ".." steps; empty when they share no tree.
    std::string path_to(const Node* target) const;
    // The topmost ancestor (the tree's root when in a tree).
    Node* top() const;

    // --- layouts ---
    // The layout file this node was built from (set on layout roots), empty otherwise.
    const std::string& layout_file() const;
    void set_layout_file(std::string file);
    // The layout file of the nearest ancestor-or-self that has one (for error messages).
    const std::string& owning_layout_file() const;
    // The controller attached to this node (a layout root), or nullptr.
    Controller* controller() const;
    // Attaches a controller; it is told on_ready after this node's ready.
    void set_controller(std::unique_ptr<Controller> controller);

    // --- groups ---
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    // Every node at or under this one in the group, in tree order.
    std::vector<Node*> nodes_in_group(std::string_view group);

    // --- visibility and processing ---
    bool visible() const { return visible_; }
    virtual void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and every ancestor visible.
    bool is_visible_in_tree() const;
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode);
    // The mode after resolving `inherit` up the tree (`pausable` at the top).
    ProcessMode effective_process_mode() const;
    // True when in a tree and either the tree is not paused or this node resolves to `always`.
    // Input routing uses this too: during a pause only `always` controls take input.
    bool can_process() const;

    // --- node kinds (read in per-frame walks instead of a dynamic_cast) ---
    // True for drawn nodes (Node2D and everything built on it).
    bool is_drawn() const { return (kind_ & KIND_DRAWN) != 0; }
    // True for controls (Control and everything built on it).
    bool is_control() const { return (kind_ & KIND_CONTROL) != 0; }

    // --- tree membership and lifetime ---
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    // True once ready() has run (it runs once per node).
    bool is_ready() const { return ready_done_; }
    // Frees this node at the end of the current frame; safe from this node's own handlers.
    // A detached node with a parent outside any tree is removed and freed at once.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    // A token that expires when this node is freed (signals and waiting steps watch it).
    std::weak_ptr<void> lifetime() const { return alive_; }

    // --- waiting steps, tweens ---
    // Runs a coroutine step owned by this node until its first wait; freeing the node destroys it.
    void start(Task task);
    // Number of steps of this node still waiting.
    size_t running_task_count() const;
    // A new tween owned by this node; it runs from the next frame and is freed with the node.
    std::shared_ptr<Tween> create_tween();
    // Tweens of this node that are still running.
    std::vector<std::shared_ptr<Tween>> running_tweens() const;

    // Told when a child is added, removed, moved among its siblings, shown or hidden, or resized (a
    // control), so that a container lays its children out again only then.
    virtual void on_children_changed() {}

    // --- generic properties (tweens, animation tracks, scripted checks) ---
    // The properties of this node's class (and its bases): every named read and write goes through it.
    virtual const PropertyTable& properties() const;
    // The table of Node itself: visible, name, process_mode, groups.
    static const PropertyTable& property_table();
    // Sets a named property; false when this node type has no such property or the value type is wrong.
    virtual bool set_property(std::string_view name, const PropertyValue& value);
    // Reads a named property; monostate when unknown.
    virtual PropertyValue get_property(std::string_view name) const;

protected:
    static constexpr uint8_t KIND_DRAWN = 1;
    static constexpr uint8_t KIND_CONTROL = 2;
    // Set by the constructors of the drawn node types.
    void add_kind(uint8_t kind) { kind_ |= kind; }

    // Called when this node enters a tree (parents before children).
    virtual void enter_tree() {}
    // Called once, the first time the node is in a tree, after all its children are ready.
    virtual void ready() {}
    // Called every frame while can_process(); dt in seconds. A node type that does nothing per frame
    // leaves it alone: the tree then stops calling it.
    virtual void process(double dt);
    // Called when leaving the tree, parents before children, while the whole subtree is still intact.
    virtual void exit_tree() {}
    // Engine-internal tick-exact step (timers, animation players), before process(). Left alone, as
    // process() is, the tree stops calling it.
    virtual void advance_ticks(Ticks ticks);

private:
    friend class SceneTree;
    friend struct NodeAccess;

    void report_missing(std::string_view path, std::string_view why) const;
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void clear_tree();
    NodeExtras& extras();
    // Destroys waiting steps and tweens and expires the lifetime tokens of the whole subtree.
    void prepare_destroy();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<char> alive_;
    std::unique_ptr<NodeExtras> extras_;  // groups, controller, tasks, tweens, waits: only when used
    ProcessMode process_mode_ = ProcessMode::inherit;
    uint8_t kind_ = 0;
    bool process_idle_ = false;  // the base process() ran: this node type does nothing per frame
    bool advance_idle_ = false;  // the same for advance_ticks()
    bool visible_ = true;
    bool ready_done_ = false;
    bool queued_free_ = false;
};

// Parses "inherit" / "pausable" / "always".
std::optional<ProcessMode> process_mode_from_name(std::string_view name);
// The name of a mode, as layouts write it.
std::string_view process_mode_name(ProcessMode mode);

}  // namespace eng
