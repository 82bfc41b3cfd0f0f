#pragma once
// Acting on the running app as a player would: find a part, check that a click on it would land,
// and give the mouse and key events. The headless harness and the script runner both use it.
#include <optional>
#include <string>

#include "engine/core/control.h"
#include "engine/core/node.h"

namespace eng {

class App;

// The outcome of one act or check: ok, or the reason it failed.
struct [[nodiscard]] Check {
    bool ok = true;
    std::string message;  // what failed and why
    std::string expected;
    std::string found;

    static Check pass() { return {}; }
    static Check fail(std::string message, std::string expected = {}, std::string found = {}) {
        return {false, std::move(message), std::move(expected), std::move(found)};
    }
    explicit operator bool() const { return ok; }
};

// A property value as scripts write it: true/false, numbers, "x, y", "r, g, b, a", text.
std::string format_property(const PropertyValue& value);

class Player {
public:
    explicit Player(App& app) : app_(app) {}

    // A part by path: relative to the current screen, or absolute from the root ("/Input");
    // `**/NAME` steps allowed. nullptr with the reason in *error.
    Node* find(const std::string& path, std::string* error = nullptr) const;

    // Where a click on the control would land (canvas coordinates): its opaque pixel nearest its
    // centre, or the given local point. Fails when the part is missing, not a control, hidden,
    // disabled (when `need_enabled`), blocked by a pause, ignores the mouse, the point is outside its
    // rectangle or click mask, off the canvas, or another control takes the event there first.
    Check aim(const std::string& path, std::optional<Vec2> local, bool need_enabled, Vec2& canvas_point,
              Control** target = nullptr) const;

    // Moves the pointer onto the part, presses and releases the left button there.
    Check click(const std::string& path, std::optional<Vec2> local = std::nullopt);
    // Moves the pointer onto the part.
    Check hover(const std::string& path);
    // Presses on the part, moves by (dx, dy) canvas units in steps and releases.
    Check drag(const std::string& path, double dx, double dy);
    // Moves the pointer onto the part and turns the wheel there by `notches`, one event each (positive:
    // away from the user, up). Disabled parts may be aimed at: a turn over them still reaches their list.
    Check wheel(const std::string& path, int notches);
    // Presses or releases an input action (as its key would).
    Check key_down(const std::string& action);
    Check key_up(const std::string& action);
    // Presses or releases a physical key by name ("K", "Shift+Tab", "F12"), as the keyboard gives it:
    // the bindings decide what it does. Fails for a name that is no key.
    Check key_name_down(const std::string& key_name);
    Check key_name_up(const std::string& key_name);

    // Reads a property for checks: the table of README.md ("visible" is visibility in the tree,
    // "hovered" whether the pointer is over a control,
    // "global_position", "global_modulate", "name", "process_mode", "disabled" false where the type
    // has none), else the node's own get_property. Fails when the part or the property is missing.
    Check read(const std::string& path, const std::string& property, PropertyValue& out) const;
    // Compares a property with the text a script expects (reals within 0.01).
    Check expect(const std::string& path, const std::string& property, const std::string& expected) const;

private:
    void move_to(Vec2 canvas_point);
    App& app_;
};

}  // namespace eng
