/*
 * Turns a tester's acts on named parts into the input events a real player would cause, and reads
 * parts back as text. Pointer acts share one path: aim() finds the part, checks that it can take
 * the mouse and picks a canvas point, then move_to() brings the pointer there before any button or
 * wheel event. Nothing here runs a frame, so the caller must step the app after the events are
 * injected. Refusals come back as a failed Check with the reason, and a refused act injects
 * nothing.
 */
#include "engine/testing/player.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/app/input_map.h"
#include "engine/app/viewport.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/testing/script_text.h"

namespace eng {
namespace {

// Rounds to four decimals and drops what says nothing: 1.5 becomes "1.5000" and then "1.5", while
// 2 becomes "2.0000", "2." and then "2". The decimal point stops the stripping, so 100 keeps its
// zeros. A tiny negative such as -0.00001 would end as "-0" and is turned into "0".
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string describe(const Node* n) {
    return n ? n->path() : std::string("nothing");
}

// A part with no "disabled" property, or one that is not a bool, counts as enabled.
bool is_disabled(const Node& n) {
    const PropertyValue v = n.get_property("disabled");
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}

}  // namespace

// The text form that expect() compares and failure messages show. Strings come back without
// quotes, so the text "true" and the bool true look the same. A new kind of PropertyValue needs
// its own overload here.
std::string format_property(const PropertyValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "<none>"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return number(d); }
        std::string operator()(const Vec2& v) const { return number(v.x) + ", " + number(v.y); }
        std::string operator()(const Color& c) const {
            return number(c.r) + ", " + number(c.g) + ", " + number(c.b) + ", " + number(c.a);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

Node* Player::find(const std::string& path, std::string* error) const {
    SceneTree& tree = app_.tree();
    // An absolute path starts from the tree's root and so works with no current screen; a relative
    // one needs a screen.
    if (!path.empty() && path.front() == '/') return tree.root()->find(path, error);
    Node* base = tree.current_scene();
    if (!base) {
        if (error) *error = "no current screen";
        return nullptr;
    }
    if (path.empty() || path == ".") return base;
    return base->find(path, error);
}

// Works out where on the canvas to point for a part, or why a player could not. The checks run
// from the part itself to its surroundings, so the first reason reported is the most basic one.
// `local` is in the part's own coordinates and is never moved to a better spot: it passes or fails
// as given. `canvas_point` is written before the last two checks, so use it only when the Check
// passes.
Check Player::aim(const std::string& path, std::optional<Vec2> local, bool need_enabled, Vec2& canvas_point,
                  Control** target) const {
    std::string why;
    Node* n = find(path, &why);
    if (!n) return Check::fail("no part '" + path + "': " + why, "a part", "none");
    auto* c = dynamic_cast<Control*>(n);
    if (!c) return Check::fail("'" + path + "' is not a control", "a control", "a node that takes no mouse");
    if (!c->is_visible_in_tree()) return Check::fail("'" + path + "' is hidden", "visible", "hidden");
    if (need_enabled && is_disabled(*c))
        return Check::fail("'" + path + "' is disabled", "enabled", "disabled");
    if (!c->can_process())
        return Check::fail("'" + path + "' is blocked by a pause", "a control that takes input",
                           "paused (its process mode is not 'always')");
    if (c->mouse_filter() == MouseFilter::ignore)
        return Check::fail("'" + path + "' ignores the mouse", "mouse filter stop or pass", "ignore");
    const Vec2 size = c->size();
    Vec2 point;
    if (local) {
        if (!c->has_point(*local))
            return Check::fail(
                "the point " + format_property(*local) + " is outside the click area of '" + path + "'",
                "a point on the part", format_property(*local));
        point = *local;
    } else {
        // The opaque pixel nearest the centre, tried at pixel centres.
        const Vec2 centre = size * 0.5;
        bool found = false;
        double best = 0;
        // The centre is tried first, which spares most parts the scan over every pixel below.
        if (c->has_point(centre)) {
            point = centre;
            found = true;
        } else {
            // Rounded up so that a part-pixel at the right or bottom edge is tried too;
            // has_point() decides whether it counts.
            const int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Vec2 p{x + 0.5, y + 0.5};
                    const double d = (p - centre).length();
                    // `best` starts at 0, so `!found` is what lets the first hit in. Ties keep the
                    // earlier pixel in row order: in a 40 by 20 part centred on (20, 10), four
                    // pixel centres are equally near, and (19.5, 9.5) wins if it is opaque.
                    if ((!found || d < best) && c->has_point(p)) {
                        point = p;
                        best = d;
                        found = true;
                    }
                }
        }
        if (!found)
            return Check::fail(
                "'" + path + "' has no point that takes a click (empty click mask or zero size)",
                "an opaque pixel", "none");
    }
    canvas_point = c->to_global(point);
    // The left and top edges belong to the canvas, the right and bottom ones do not: x equal to
    // CANVAS_WIDTH is already off it.
    if (canvas_point.x < 0 || canvas_point.y < 0 || canvas_point.x >= CANVAS_WIDTH ||
        canvas_point.y >= CANVAS_HEIGHT)
        return Check::fail("'" + path + "' is off the canvas at " + format_property(canvas_point),
                           "on the canvas", format_property(canvas_point));
    const std::vector<Control*> hits = controls_at(app_.tree().root(), canvas_point);
    bool reached = false;
    // The part may stand anywhere in the list of hits, not just at its end. If it is absent, the
    // last hit is named as the cover.
    for (Control* h : hits) reached = reached || h == c;
    if (!reached) {
        const Control* cover = hits.empty() ? nullptr : hits.back();
        return Check::fail(
            "'" + path + "' is covered at " + format_property(canvas_point) + " by " + describe(cover), path,
            describe(cover));
    }
    if (target) *target = c;
    return Check::pass();
}

void Player::move_to(Vec2 canvas_point) {
    InputEvent e;
    e.type = InputType::mouse_motion;
    // Measured from the pointer's place before this event is injected. With no pointer yet there
    // is nothing to measure from, so the first motion is zero, not a jump from the corner.
    e.relative = app_.mouse().has_pointer() ? canvas_point - app_.mouse().pointer() : Vec2{};
    e.position = canvas_point;
    app_.inject(e);
}

Check Player::click(const std::string& path, std::optional<Vec2> local) {
    Vec2 p;
    // Clicks and drags need an enabled part; hover() and wheel() pass false here and work on
    // disabled ones too.
    if (Check c = aim(path, local, true, p); !c) return c;
    move_to(p);
    InputEvent e;
    e.type = InputType::mouse_button;
    e.button = MouseButton::left;
    e.position = p;
    // The press and the release go in back to back at the same point, with no frame between them.
    e.pressed = true;
    app_.inject(e);
    e.pressed = false;
    app_.inject(e);
    return Check::pass();
}

Check Player::hover(const std::string& path) {
    Vec2 p;
    if (Check c = aim(path, std::nullopt, false, p); !c) return c;
    move_to(p);
    return Check::pass();
}

Check Player::drag(const std::string& path, double dx, double dy) {
    Vec2 p;
    // Only the starting point is checked. The path and the end of the drag may lie over other
    // parts or off the canvas.
    if (Check c = aim(path, std::nullopt, true, p); !c) return c;
    move_to(p);
    InputEvent e;
    e.type = InputType::mouse_button;
    e.button = MouseButton::left;
    e.position = p;
    e.pressed = true;
    app_.inject(e);
    constexpr int STEPS = 10;
    // Moves in ten equal steps, so the parts on the way see motion: a dx of 100 gives points at
    // +10, +20 and so on to +100. The cast avoids integer division, which would make every step
    // but the last zero. The last step lands exactly where the button is released.
    for (int i = 1; i <= STEPS; ++i) move_to(p + Vec2{dx, dy} * (double(i) / STEPS));
    e.position = p + Vec2{dx, dy};
    e.pressed = false;
    app_.inject(e);
    return Check::pass();
}

Check Player::wheel(const std::string& path, int notches) {
    Vec2 p;
    if (Check c = aim(path, std::nullopt, false, p); !c) return c;
    move_to(p);
    InputEvent e;
    e.type = InputType::mouse_wheel;
    e.position = p;
    // One event per notch, each of size 1: -3 sends three events of -1. With 0 notches the pointer
    // still moves to the part but no wheel event follows.
    e.wheel = {0, notches > 0 ? 1.0 : -1.0};
    for (int i = 0; i < std::abs(notches); ++i) app_.inject(e);
    return Check::pass();
}

namespace {

// Sends an action by name, without a physical key, so the key bindings play no part. An unknown
// action is refused before anything is injected.
Check send_key(App& app, const std::string& action, bool pressed) {
    if (!app.input().has_action(action))
        return Check::fail("no input action '" + action + "'", "an action", action);
    InputEvent e;
    e.type = InputType::key;
    e.pressed = pressed;
    e.action = action;
    app.inject(e);
    return Check::pass();
}

}  // namespace

Check Player::key_down(const std::string& action) {
    return send_key(app_, action, true);
}

Check Player::key_up(const std::string& action) {
    return send_key(app_, action, false);
}

namespace {

// Sends the physical key itself, leaving it to the app to find what it means. "Shift+Tab" becomes
// the Tab key with the shift modifier set, on the release as well as on the press; no separate
// Shift key event is sent.
Check send_key_name(App& app, const std::string& key_name, bool down) {
    const auto chord = InputMap::chord_of(key_name);
    if (!chord) return Check::fail("'" + key_name + "' is not a key", "a key name", key_name);
    app.inject_key(chord->key, down, false, chord->shift ? uint32_t(MOD_SHIFT) : 0u);
    return Check::pass();
}

}  // namespace

Check Player::key_name_down(const std::string& key_name) {
    return send_key_name(app_, key_name, true);
}

Check Player::key_name_up(const std::string& key_name) {
    return send_key_name(app_, key_name, false);
}

// Reads the names below from the node's state and leaves the others to get_property(). The
// built-in names win over a property of the same name. A name that needs a Control or a Node2D
// falls through to get_property() on other nodes. `out` is left untouched when the part is not
// found.
Check Player::read(const std::string& path, const std::string& property, PropertyValue& out) const {
    std::string why;
    Node* n = find(path, &why);
    if (!n) return Check::fail("no part '" + path + "': " + why, "a part", "none");
    auto* d = dynamic_cast<Node2D*>(n);
    if (property == "visible") {
        // Whether the part really shows: a part inside a hidden parent reads false.
        out = n->is_visible_in_tree();
    } else if (property == "name") {
        out = n->name();
    } else if (property == "path") {
        out = n->path();
    } else if (property == "process_mode") {
        const ProcessMode m = n->effective_process_mode();
        out = std::string(m == ProcessMode::always ? "always" : "pausable");
    } else if (auto* c = dynamic_cast<Control*>(n); c && property == "hovered") {
        out = c->is_hovered();
    } else if (auto* c = dynamic_cast<Control*>(n); c && property == "focused") {
        out = c->has_focus();
    } else if (property == "global_position" && d) {
        out = d->global_position();
    } else if (property == "global_modulate" && d) {
        out = d->global_modulate();
    } else {
        out = n->get_property(property);
        // Lets a script expect "disabled" to be false on a part that has no such property, in line
        // with is_disabled().
        if (std::holds_alternative<std::monostate>(out) && property == "disabled") out = false;
    }
    if (std::holds_alternative<std::monostate>(out))
        return Check::fail("'" + path + "' has no property '" + property + "'", property, "no such property");
    return Check::pass();
}

Check Player::expect(const std::string& path, const std::string& property,
                     const std::string& expected) const {
    PropertyValue v;
    if (Check c = read(path, property, v); !c) return c;
    // Both sides are compared as text, so numbers have at most four decimals here: a position of
    // (10, 2.5) is matched as "10, 2.5".
    const std::string found = format_property(v);
    if (!script_values_match(expected, found))
        return Check::fail(path + " " + property + " is '" + found + "', not '" + expected + "'", expected,
                           found);
    return Check::pass();
}

}  // namespace eng
