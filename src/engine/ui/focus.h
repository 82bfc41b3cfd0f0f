#pragma once
// Keyboard focus: which controls the keyboard can reach now, moving the focus through them in
// order (Tab, Shift+Tab) or towards a side (the arrow keys in a list or grid), and the ring that
// marks the focused control.
#include <optional>
#include <vector>

#include "engine/core/math2d.h"

namespace eng {
class Control;
class DrawContext;
class Node;
class SceneTree;
}  // namespace eng

namespace eng::ui {

// The controls under root the keyboard can reach now, in tree order: focusable, visible, processing,
// taking the mouse, and not covered by anything at the point a click would use (so an open panel or
// box keeps the focus to itself). An entry of a scrolled list that is out of view counts while nothing
// covers the list: focusing it scrolls the list to it.
std::vector<Control*> focus_chain(Node* root);
// The part of the window the control can be seen in: the canvas, cut by every ancestor that clips
// its children (a scrolled list).
Rect2 visible_area(const Control& control);
// The canvas point the keyboard's press stands for: the point of the control nearest its centre that
// takes a click and can be seen; nothing when there is none.
std::optional<Vec2> focus_point(const Control& control);
// Whether control is among them.
bool can_take_focus(Node* root, const Control& control);
// Moves the focus to the next (step 1) or previous (step -1) control of the chain, wrapping around;
// from none, or from a control that left the chain, to the first (or the last). The control's list
// scrolls to show it whole. Returns the control focused, or nullptr when nothing can take it.
Control* move_focus(SceneTree& tree, int step);
// Moves the focus towards a side (direction: (1,0) right, (0,1) down, ...) to the nearest reachable
// control that way, when the focused control sits in a list or grid. Returns the control focused, or
// nullptr when the focus did not move.
Control* move_focus_towards(SceneTree& tree, Vec2 direction);
// Whether a control sits in a list or grid (a box, grid or scrolled container among its near
// ancestors), where the arrow keys move the focus.
bool in_list_or_grid(const Control& control);
// Draws the focus ring around dest (local units of control), kept inside the control's visible area.
void draw_focus_ring(DrawContext& context, const Control& control, const Rect2& dest);

}  // namespace eng::ui
