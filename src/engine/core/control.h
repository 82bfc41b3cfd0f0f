#pragma once
// Controls: drawn nodes with a rectangle that take mouse input. The platform routes each mouse event to
// the topmost visible control under the pointer whose filter takes it and that can_process() (so during
// a pause only `always` controls get input), then calls notify_hover / gui_input on it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/input_event.h"
#include "engine/core/node2d.h"
#include "engine/core/signal.h"

namespace eng {

// stop: takes the event and ends its routing; pass: takes it and lets the controls below see it too;
// ignore: never takes mouse events (children still may).
enum class MouseFilter { stop, pass, ignore };
std::optional<MouseFilter> mouse_filter_from_name(std::string_view name);
// The name of a filter, as layouts write it.
std::string_view mouse_filter_name(MouseFilter filter);

class Control : public Node2D {
public:
    explicit Control(std::string name = "Control");

    Vec2 size() const { return size_; }
    virtual void set_size(Vec2 s);
    // The local rectangle (0, 0, size).
    Rect2 rect() const { return Rect2(Vec2{}, size_); }
    // The rectangle's corners on the canvas as an axis-aligned box (exact without rotation).
    Rect2 global_rect() const;

    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f);

    // Whether the control cuts what is drawn under it to its rectangle and hit tests there only (a
    // scroll container).
    virtual bool clips_contents() const { return false; }
    // Whether the control stands outside the clipping of its ancestors, in drawing and in hit tests
    // (an open drop-down list).
    virtual bool is_top_level() const { return false; }

    // Whether a local point belongs to the control; the rectangle by default (picture buttons test their
    // click mask).
    virtual bool has_point(Vec2 local) const { return rect().has_point(local); }
    // Whether the canvas point hits this control, through its global transform (rotation, scale).
    bool hit_test(Vec2 canvas_point) const;
    // Whether the control takes a mouse event now: visible in the tree, processing (not blocked by a
    // pause) and with a filter other than ignore.
    bool takes_mouse() const;

    // Input routed to this control (mouse events with local_position filled; keys when focused).
    virtual void gui_input(const InputEvent& event) { (void)event; }
    // Called from gui_input: this control used the event. A wheel turn no control used travels on up
    // to the ancestors of the control under the pointer, so a list scrolls wherever its content is hit.
    void accept_event() { accepted_ = true; }
    // For the router: whether the event just delivered was accepted (and forgets it).
    bool take_accepted() { return std::exchange(accepted_, false); }
    // Called by the router as the pointer enters or leaves; raises mouse_entered / mouse_exited on change.
    void notify_hover(bool inside);
    bool is_hovered() const { return hovered_; }

    // Whether keyboard focus may rest here now: buttons, sliders and lists that are enabled.
    virtual bool focusable() const { return false; }
    // The keyboard's press of the focused control (the accept action): what a click on it does.
    virtual void activate() {}

    // Keyboard focus (one control per tree).
    void grab_focus();
    void release_focus();
    bool has_focus() const;

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;

    // The table of Control: size, size:x, size:y, mouse_filter and those of Node2D.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    Vec2 size_;
    MouseFilter mouse_filter_ = MouseFilter::stop;
    bool hovered_ = false;
    bool accepted_ = false;
};

}  // namespace eng
