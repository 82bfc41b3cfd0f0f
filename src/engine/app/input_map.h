#pragma once
// Named input actions bound to keys, with fresh-press and held queries per frame. A binding is a key
// alone ("Tab") or with Shift ("Shift+Tab"); the player may rebind any action, and the defaults stay
// known so they can be restored.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

class InputMap {
public:
    // A key, alone or with Shift held.
    struct Chord {
        int32_t key = 0;
        bool shift = false;
        bool operator==(const Chord&) const = default;
        auto operator<=>(const Chord&) const = default;
    };

    // Starts with the engine's actions: accept (Return, keypad Enter, Space), right (Right, D),
    // left (Left, A), up (Up), down (Down), cancel (Escape), focus_next (Tab), focus_prev (Shift+Tab)
    // and screenshot (F12).
    InputMap();

    // Adds an action, or more keys to an existing one, and makes them its defaults. Keys are SDL key
    // names, optionally after "Shift+" ("Return", "F12", "Shift+Tab"). Returns false (and adds
    // nothing) when a name is not a key.
    bool add_action(const std::string& action, const std::vector<std::string>& key_names);
    // True when the action exists.
    bool has_action(const std::string& action) const { return bindings_.contains(action); }
    // Every action's name, in the order they were added.
    const std::vector<std::string>& actions() const { return order_; }

    // The chord a key name stands for, or nothing when it names no key.
    static std::optional<Chord> chord_of(const std::string& key_name);
    // The name of a chord as the settings show it and files store it ("Shift+Tab").
    static std::string name_of(const Chord& chord);
    // The action's keys by name (empty for an unknown action).
    std::vector<std::string> keys_of(const std::string& action) const;
    // The action's default keys by name.
    std::vector<std::string> default_keys_of(const std::string& action) const;
    // Replaces the action's keys. False (and nothing changes) for an unknown action or a name that
    // is no key. Held state is dropped so that no action stays down on a key it lost.
    bool set_keys(const std::string& action, const std::vector<std::string>& key_names);
    // Every action back to its default keys.
    void reset_to_defaults();
    // The actions other than `action` that a chord is bound to.
    std::vector<std::string> others_bound_to(const Chord& chord, const std::string& action) const;

    // Starts a frame: fresh presses of the last frame are forgotten.
    void begin_frame();
    // Feeds a key going down (repeats are ignored) or up; shift tells whether Shift is held.
    void key_down(int32_t keycode, bool repeat, bool shift = false);
    void key_up(int32_t keycode);
    // Presses or releases an action directly (the harness and scripts), as if by its first key.
    void press_action(const std::string& action);
    void release_action(const std::string& action);
    // Releases everything (focus lost).
    void release_all();

    // The action went down during this frame.
    bool is_action_just_pressed(const std::string& action) const;
    // The action is held down now.
    bool is_action_pressed(const std::string& action) const;
    // The actions a key belongs to with Shift held or not: a chord with Shift counts only with Shift
    // held, and a key alone does not count with Shift held when the same key with Shift is bound
    // elsewhere (Shift+Tab is not also Tab).
    std::vector<std::string> actions_of_key(int32_t keycode, bool shift = false) const;

private:
    bool matches(const Chord& chord, int32_t keycode, bool shift) const;
    bool shift_bound(int32_t keycode) const;
    void refresh(const std::string& action);

    std::map<std::string, std::vector<Chord>> bindings_;
    std::map<std::string, std::vector<Chord>> defaults_;
    std::vector<std::string> order_;
    std::set<std::string> held_;
    std::set<std::string> fresh_;
    std::map<int32_t, bool> keys_down_;  // held physical keys, with whether Shift was held at the press
    std::set<std::string> forced_;       // actions held by press_action
};

}  // namespace eng
