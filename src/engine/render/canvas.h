#pragma once
// Drawing order and mouse routing over the node tree. Each child of the root (the global services,
// the current screen, each overlay) is a layer drawn in the root's order; within a layer, drawn
// nodes go by their effective z-index and then by tree order. Mouse events go to the topmost
// control under the pointer, the reverse of that order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/control.h"
#include "engine/core/input_event.h"
#include "engine/core/node2d.h"

namespace eng {

class Renderer;

// The visible drawn nodes under `root` in drawing order (first is drawn first). A hidden node hides
// its whole subtree.
std::vector<Node2D*> draw_order(Node* root);

// Draws every visible node under root.
void draw_tree(Node* root, DrawContext& context);

// Whether a canvas point is inside every ancestor of `control` that clips its children (a Control
// whose property "clip_contents" reads true, such as a scroll container). A control whose property
// "top_level" reads true (an open drop-down list) is outside its ancestors' clipping, in drawing too.
bool inside_clipping_ancestors(const Control& control, Vec2 canvas_point);

// The controls that would receive a mouse event at a canvas point, topmost first: every control
// that takes the mouse and is hit, down to and including the first with filter `stop`.
std::vector<Control*> controls_at(Node* root, Vec2 canvas_point);

// Where a wheel turn over `hits` (as controls_at gives them) is offered, in order until a control
// accepts it: the hit controls, then the ancestors of each that take the mouse, up to a control drawn
// outside its ancestors' clipping (an open drop-down list keeps its wheel to itself).
std::vector<Control*> wheel_path(const std::vector<Control*>& hits);

// Routes mouse events to controls: hover enter/exit, presses, releases and motion while a button is
// held go to the control that took the press (the release also to the controls below a `pass`
// control that had the press with it); a wheel turn goes along wheel_path until a control uses it.
class MouseRouter {
public:
    // Routes one mouse event (canvas coordinates) under root. Returns the controls that received it.
    std::vector<Control*> route(Node* root, const InputEvent& event);
    // Recomputes hover after the tree changed under a still pointer (call once per frame); does nothing
    // when neither the pointer nor anything under it changed since the last call.
    void refresh_hover(Node* root);
    // The pointer left the canvas (into a bar or out of the window): everything hovered is exited.
    void pointer_left();
    // The last pointer position on the canvas (if any).
    bool has_pointer() const { return has_pointer_; }
    Vec2 pointer() const { return pointer_; }
    // The control that took the current press, if still alive.
    Control* captured() const;

private:
    struct Ref {
        Control* control = nullptr;
        std::weak_ptr<void> alive;
        Control* get() const { return alive.expired() ? nullptr : control; }
    };
    void set_hovered(const std::vector<Control*>& now);
    std::vector<Ref> hovered_;
    Ref capture_;               // the topmost control the press reached: motion goes to it
    std::vector<Ref> pressed_;  // every control the press reached: the release goes to them all
    MouseButton capture_button_ = MouseButton::none;
    Vec2 pointer_;
    bool has_pointer_ = false;
    // What the last hover look saw, so a resting pointer over an unchanged tree costs nothing.
    bool hover_known_ = false;
    const Node* hover_root_ = nullptr;
    Vec2 hover_pointer_;
    uint64_t hover_version_ = 0;
};

}  // namespace eng
