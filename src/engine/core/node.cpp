/*
 * Carries a node through its life in the scene tree: parents own their children, adding a child
 * inside a tree runs enter from the top down and then ready from the bottom up, and removal runs
 * the exit handlers while the subtree is still attached. Handlers may free or move nodes, so code
 * that follows one often rechecks a lifetime token, tree_ or the child list. Groups, tasks,
 * tweens, the controller and the layout file sit in an extras block made on first use.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node2d.h"
#include "engine/core/node_internal.h"
#include "engine/core/property.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"

namespace eng {

Ticks ticks_from_seconds(double seconds) {
    // The negated comparison sends NaN here too, along with zero and negative times.
    if (!(seconds > 0.0)) return 0;
    const double t = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    // Checked before the cast, since converting a double beyond the integer's range is undefined;
    // infinity also ends here.
    if (t >= 9.0e18) return INT64_MAX / 2;
    return static_cast<Ticks>(t);
}

std::optional<ProcessMode> process_mode_from_name(std::string_view name) {
    if (name == "inherit") return ProcessMode::inherit;
    if (name == "pausable") return ProcessMode::pausable;
    if (name == "always") return ProcessMode::always;
    return std::nullopt;
}

std::string_view process_mode_name(ProcessMode mode) {
    switch (mode) {
        case ProcessMode::inherit:
            return "inherit";
        case ProcessMode::pausable:
            return "pausable";
        case ProcessMode::always:
            return "always";
    }
    return "inherit";
}

// The table is a local static, built on the first call, so the references handed out stay good.
const PropertyTable& Node::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("Node");
        t.add<Node>(
            "visible", PropertyType::boolean, "true", "hidden nodes and their children are not drawn",
            [](const Node& n) -> PropertyValue { return n.visible(); },
            [](Node& n, const PropertyValue& v) {
                bool b = false;
                if (!property_bool(v, b)) return false;
                n.set_visible(b);
                return true;
            });
        t.add<Node>(
            "name", PropertyType::text, "", "the part's name (read only)",
            [](const Node& n) -> PropertyValue { return n.name(); }, nullptr);
        PropertyInfo& mode = t.add<Node>(
            "process_mode", PropertyType::choice, "\"inherit\"", "`inherit`, `pausable` or `always`",
            [](const Node& n) -> PropertyValue { return std::string(process_mode_name(n.process_mode())); },
            [](Node& n, const PropertyValue& v) {
                const std::string* s = std::get_if<std::string>(&v);
                const auto m = s ? process_mode_from_name(*s) : std::nullopt;
                if (m) n.set_process_mode(*m);
                return m.has_value();
            });
        (void)mode;
        PropertyInfo groups;
        groups.name = "groups";
        groups.type = PropertyType::texts;
        groups.summary = "groups the node joins";
        groups.read_layout = [](Node& n, const Value& v, LayoutContext&) {
            const ValueList* names = v.list();
            if (!names) return false;
            // The whole list is checked before any group is joined, so one entry that is not text
            // leaves the node's groups unchanged.
            for (const auto& g : *names)
                if (!g.is_text()) return false;
            for (const auto& g : *names) n.add_to_group(g.as_text());
            return true;
        };
        t.add_info(std::move(groups));
        return t;
    }();
    return table;
}

const PropertyTable& Node::properties() const {
    return property_table();
}

bool Node::set_property(std::string_view name, const PropertyValue& value) {
    const PropertyInfo* p = properties().find(name);
    return p && p->set && p->set(*this, value);
}

PropertyValue Node::get_property(std::string_view name) const {
    const PropertyInfo* p = properties().find(name);
    return p && p->get ? p->get(*this) : PropertyValue{};
}

// The byte behind alive_ carries no data; lifetime tokens watch it and expire when prepare_destroy
// drops it.
Node::Node(std::string name) : name_(std::move(name)), alive_(std::make_shared<char>(0)) {}

Node::~Node() {
    prepare_destroy();
    // Children go first and in reverse order, as a stack unwinds.
    while (!children_.empty()) children_.pop_back();
}

// Expires the token first, so that code run by the clean-up already sees this node as gone.
// Running it again does no harm: queue_free can call it ahead of the destructor.
void Node::prepare_destroy() {
    alive_.reset();
    if (extras_) {
        extras_->waits.clear();
        // Destroying a frame may run destructors that touch the task list; move it out first.
        std::vector<Task> tasks = std::move(extras_->tasks);
        extras_->tasks.clear();
        tasks.clear();
        for (auto& t : extras_->tweens) t->kill();
        extras_->tweens.clear();
    }
    for (auto& c : children_) c->prepare_destroy();
}

NodeExtras& Node::extras() {
    if (!extras_) extras_ = std::make_unique<NodeExtras>();
    return *extras_;
}

// Running this base version shows that the node has no work of its own here. Once advance_ticks
// has set its flag as well, whichever of the two came second tells the tree. An override that
// called this would flag its node too.
void Node::process(double) {
    if (process_idle_) return;
    process_idle_ = true;
    if (tree_ && advance_idle_) tree_->mark_steps_changed();  // the step may leave this node out now
}

void Node::advance_ticks(Ticks) {
    if (advance_idle_) return;
    advance_idle_ = true;
    if (tree_ && process_idle_) tree_->mark_steps_changed();
}

Node* Node::child_named(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Takes ownership of the child. With three children present, index 1 makes the new one second,
// while -1 or 3 puts it last.
Node* Node::add_child_node(std::unique_ptr<Node> child, int index) {
    if (!child) return nullptr;
    if (child->parent_) {
        log_error("add_child: node '" + child->name_ + "' already has a parent");
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    invalidate_global_transforms(raw);
    if (tree_) tree_->mark_draw_order_changed();
    on_children_changed();
    if (index < 0 || static_cast<size_t>(index) >= children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    if (tree_) {
        // Enter handlers may free the child or take it out again; the token is tested first
        // because raw->tree_ can be read only while the child exists.
        std::weak_ptr<void> alive = raw->lifetime();
        raw->propagate_enter(tree_);
        if (!alive.expired() && raw->tree_) raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (child->tree_) {
        // Every exit handler runs while the whole subtree is still attached and intact.
        SceneTree* t = child->tree_;
        // The order matters: handlers can still use tree_, which clear_tree then resets, so the
        // tree is told through the pointer saved above.
        child->propagate_exit();
        child->clear_tree();
        t->on_subtree_left(child);
    }
    // The exit handlers may have moved things around; look the child up again.
    it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    invalidate_global_transforms(out.get());
    if (tree_) tree_->mark_draw_order_changed();
    on_children_changed();
    return out;
}

// The child never leaves the tree, so no enter or exit handlers run. The index counts the list
// without the child: moving A to 1 in A, B, C gives B, A, C.
void Node::move_child(Node* child, int index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> held = std::move(*it);
    children_.erase(it);
    const size_t at = index < 0 ? children_.size() : std::min(static_cast<size_t>(index), children_.size());
    children_.insert(children_.begin() + at, std::move(held));
    if (tree_) tree_->mark_draw_order_changed();
    on_children_changed();
}

void Node::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    if (tree_) tree_->mark_draw_order_changed();
    if (parent_) parent_->on_children_changed();
}

void Node::set_process_mode(ProcessMode mode) {
    if (mode == process_mode_) return;
    process_mode_ = mode;
    if (tree_) tree_->mark_hit_changed();
}

int Node::index_in_parent() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

// A node counts as its own ancestor, which lets path_to stop climbing at once when the target lies
// at or below the start.
bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Node* Node::top() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return const_cast<Node*>(n);
}

namespace {

// Walks depth first and goes on below a match, so nested namesakes are found too. The start node
// itself is not tested.
void collect_named(const Node* under, std::string_view name, std::vector<Node*>& out) {
    for (auto& c : under->children()) {
        if (c->name() == name) out.push_back(c.get());
        collect_named(c.get(), name, out);
    }
}

}  // namespace

// A leading '/' starts at the top node, '.' and empty steps stay put, '..' climbs, and '**' lets
// the next name match at any depth. For "a/b" the first slash is at 1; the second step takes the
// length, 3, as its slash, so pos becomes 4 and the loop ends.
Node* Node::find(std::string_view path, std::string* error) const {
    auto fail = [&](std::string why) -> Node* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (path.empty()) return fail("empty path");
    const Node* cur = this;
    size_t pos = 0;
    if (path[0] == '/') {
        cur = top();
        pos = 1;
    }
    bool any_depth = false;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view step = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (step.empty() || step == ".") {
            if (slash == path.size()) break;
            continue;
        }
        if (step == "**") {
            any_depth = true;
            if (slash == path.size()) return fail("'**' must be followed by a name");
            continue;
        }
        if (step == "..") {
            if (!cur->parent_) return fail("'..' above the top node");
            cur = cur->parent_;
            continue;
        }
        if (any_depth) {
            any_depth = false;
            std::vector<Node*> found;
            collect_named(cur, step, found);
            if (found.empty()) return fail("no node named '" + std::string(step) + "' at any depth");
            // An ambiguous name is an error that lists the matches, so the result does not hang on
            // child order.
            if (found.size() > 1) {
                std::string why = "several nodes named '" + std::string(step) + "':";
                for (Node* f : found) why += " " + f->path();
                return fail(why);
            }
            cur = found.front();
            continue;
        }
        const Node* next = cur->child_named(step);
        if (!next) return fail("no child '" + std::string(step) + "' under '" + cur->path() + "'");
        cur = next;
    }
    return const_cast<Node*>(cur);
}

void Node::report_missing(std::string_view path, std::string_view why) const {
    const std::string& file = owning_layout_file();
    log_error((file.empty() ? std::string("(no layout)") : file) + ": part '" + std::string(path) +
              "' looked up from '" + this->path() + "' not found: " + std::string(why));
}

// Inside a tree the top node's name is left out: Top, Menu, Ok gives "/Menu/Ok", a form find()
// reads from any node. Outside a tree the same chain gives "Top/Menu/Ok".
std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string out;
    if (tree_) {
        // The root is "/", its children "/Name".
        if (chain.size() == 1) return "/";
        for (size_t i = chain.size() - 1; i-- > 0;) out += "/" + chain[i]->name_;
        return out;
    }
    for (size_t i = chain.size(); i-- > 0;) {
        out += chain[i]->name_;
        if (i) out += "/";
    }
    return out;
}

// Climbs to the nearest node that holds the target, then walks down: from /Menu/A to /Menu/B/C
// gives "../B/C", and a node to itself gives ".". The check for a shared top ensures that the
// climb ends before parent_ is null.
std::string Node::path_to(const Node* target) const {
    if (!target || top() != target->top()) return {};
    std::string out;
    const Node* common = this;
    while (!common->is_ancestor_of(target)) {
        common = common->parent_;
        out += out.empty() ? ".." : "/..";
    }
    std::vector<const Node*> down;
    for (const Node* n = target; n != common; n = n->parent_) down.push_back(n);
    for (size_t i = down.size(); i-- > 0;) {
        if (!out.empty()) out += "/";
        out += down[i]->name_;
    }
    return out.empty() ? "." : out;
}

const std::string& Node::layout_file() const {
    // The method returns a reference, so a node without extras needs a string that outlives the
    // call.
    static const std::string empty;
    return extras_ ? extras_->layout_file : empty;
}

void Node::set_layout_file(std::string file) {
    extras().layout_file = std::move(file);
}

const std::string& Node::owning_layout_file() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->extras_ && !n->extras_->layout_file.empty()) return n->extras_->layout_file;
    return layout_file();
}

Controller* Node::controller() const {
    return extras_ ? extras_->controller.get() : nullptr;
}

// Null removes the current controller. on_ready runs here only if the node is already ready;
// otherwise it is left to propagate_ready.
void Node::set_controller(std::unique_ptr<Controller> controller) {
    if (controller) controller->root_ = this;
    // Taken before the change, so that the tree is told only when the node had no step work until
    // now.
    const bool stepped = NodeAccess::steps(*this);
    extras().controller = std::move(controller);
    if (tree_ && !stepped) tree_->mark_steps_changed();
    if (ready_done_ && extras_->controller) extras_->controller->on_ready();
}

void Node::add_to_group(std::string_view group) {
    if (!is_in_group(group)) extras().groups.emplace_back(group);
}

void Node::remove_from_group(std::string_view group) {
    if (extras_) std::erase(extras_->groups, std::string(group));
}

bool Node::is_in_group(std::string_view group) const {
    if (!extras_) return false;
    return std::find(extras_->groups.begin(), extras_->groups.end(), group) != extras_->groups.end();
}

// Includes this node and lists parents before children. Children are pushed in reverse so that the
// first child is popped first.
std::vector<Node*> Node::nodes_in_group(std::string_view group) {
    std::vector<Node*> out;
    std::vector<Node*> stack{this};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->is_in_group(group)) out.push_back(n);
        for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
    }
    return out;
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// The nearest setting other than inherit wins, so an always node keeps working under a pausable
// parent; a chain of only inherit counts as pausable.
ProcessMode Node::effective_process_mode() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->process_mode_ != ProcessMode::inherit) return n->process_mode_;
    return ProcessMode::pausable;
}

bool Node::can_process() const {
    if (!tree_) return false;
    if (!tree_->is_paused()) return true;
    return effective_process_mode() == ProcessMode::always;
}

void Node::queue_free() {
    if (queued_free_) return;
    if (tree_) {
        queued_free_ = true;
        tree_->queue_delete(this);
        return;
    }
    if (parent_) {
        // Outside any tree no frame ends; a detached subtree is freed at once.
        std::unique_ptr<Node> self = parent_->remove_child(this);
        // self owns this node, which is destroyed as the branch returns, so no member may be
        // touched after it.
        if (self) self->prepare_destroy();
        return;
    }
    log_warning("queue_free on the unowned node '" + name_ + "' ignored: its owner frees it");
}

// The handle is copied before the move, and the task is stored before it first runs. resume()
// comes last because the body may free this node, after which neither its members nor ex may be
// used.
void Node::start(Task task) {
    if (!task.valid() || task.done()) return;
    const bool stepped = NodeAccess::steps(*this);
    auto& ex = extras();
    std::erase_if(ex.tasks, [](const Task& t) { return t.done(); });
    Task::Handle h = task.handle();
    h.promise().owner = this;
    ex.tasks.push_back(std::move(task));
    if (tree_ && !stepped) tree_->mark_steps_changed();  // the step had no work for this node
    h.resume();
}

// Finished tasks can stay listed until the next start() sweeps them, so they are not counted.
size_t Node::running_task_count() const {
    if (!extras_) return 0;
    return static_cast<size_t>(
        std::count_if(extras_->tasks.begin(), extras_->tasks.end(), [](const Task& t) { return !t.done(); }));
}

// The node keeps a share of the tween, so it lives on when the caller drops the result. Ended
// tweens are swept before the new one joins.
std::shared_ptr<Tween> Node::create_tween() {
    auto tw = std::make_shared<Tween>(this);
    const bool stepped = NodeAccess::steps(*this);
    auto& ex = extras();
    std::erase_if(ex.tweens, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
    ex.tweens.push_back(tw);
    if (tree_ && !stepped) tree_->mark_steps_changed();
    return tw;
}

std::vector<std::shared_ptr<Tween>> Node::running_tweens() const {
    std::vector<std::shared_ptr<Tween>> out;
    if (!extras_) return out;
    for (auto& t : extras_->tweens)
        if (t->is_running()) out.push_back(t);
    return out;
}

// Parents enter before their children. The loop goes by index because handlers may add children
// and reallocate the list; such a child has already entered through add_child_node, and its tree_
// keeps it from entering twice.
void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    std::weak_ptr<void> alive = lifetime();
    enter_tree();
    if (alive.expired()) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c->tree_) c->propagate_enter(tree);
    }
}

// Children become ready before their parent, so ready() can use them. While ready_done_ stays set,
// a subtree taken out and added again does not run ready() a second time.
void Node::propagate_ready() {
    std::weak_ptr<void> alive = lifetime();
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (c->tree_) c->propagate_ready();
        if (alive.expired()) return;
    }
    if (ready_done_ || !tree_) return;
    ready_done_ = true;
    ready();
    // ready() may have freed this node or taken it out of the tree, so the token is tested before
    // any member.
    if (alive.expired() || !tree_) return;
    if (extras_ && extras_->controller) extras_->controller->on_ready();
}

// Leaves tree_ set, so handlers anywhere in the subtree can still reach the tree; remove_child
// clears it in a separate pass afterwards.
void Node::propagate_exit() {
    exit_tree();
    if (extras_ && extras_->controller) extras_->controller->on_exit_tree();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_exit();
}

void Node::clear_tree() {
    tree_ = nullptr;
    for (auto& c : children_) c->clear_tree();
}

}  // namespace eng
