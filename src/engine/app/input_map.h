#pragma once
// Named input actions bound to keys, with fresh-press and held queries per frame.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class InputMap {
public:
    // Starts with the engine's actions: accept (Return, keypad Enter, Space), right (Right, D),
    // left (Left, A) and screenshot (F12).
    InputMap();

    // Adds an action, or more keys to an existing one. Keys are SDL key names ("Return", "F12", "A").
    // Returns false (and adds nothing) when a name is not a key.
    bool add_action(const std::string& action, const std::vector<std::string>& key_names);
    // True when the action exists.
    bool has_action(const std::string& action) const { return bindings_.contains(action); }
    // Every action's name.
    std::vector<std::string> actions() const;

    // Starts a frame: fresh presses of the last frame are forgotten.
    void begin_frame();
    // Feeds a key going down (repeats are ignored) or up.
    void key_down(int32_t keycode, bool repeat);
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
    // The actions a key belongs to.
    std::vector<std::string> actions_of_key(int32_t keycode) const;

private:
    std::map<std::string, std::vector<int32_t>> bindings_;
    std::set<std::string> held_;
    std::set<std::string> fresh_;
    std::map<int32_t, int> keys_down_;  // held physical keys
    std::set<std::string> forced_;      // actions held by press_action
    void refresh(const std::string& action);
};

}  // namespace eng
