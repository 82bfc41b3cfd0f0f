/*
 * Turns key events into held and freshly pressed named actions. key_down and key_up record
 * physical keys in keys_down_, press_action records an action in forced_, and refresh derives
 * held_ and fresh_ from both through bindings_. begin_frame has to run before a frame's events are
 * fed, since it wipes the fresh presses. order_ and bindings_ name the same actions, because
 * add_action alone grows them, so loops over order_ can call bindings_.at without a check.
 */
#include "engine/app/input_map.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace eng {

namespace {
constexpr std::string_view SHIFT_PREFIX = "Shift+";
}

InputMap::InputMap() {
    add_action("accept", {"Return", "Keypad Enter", "Space"});
    add_action("right", {"Right", "D"});
    add_action("left", {"Left", "A"});
    add_action("up", {"Up"});
    add_action("down", {"Down"});
    add_action("cancel", {"Escape"});
    add_action("focus_next", {"Tab"});
    add_action("focus_prev", {"Shift+Tab"});
    add_action("screenshot", {"F12"});
}

std::optional<InputMap::Chord> InputMap::chord_of(const std::string& key_name) {
    Chord chord;
    std::string_view name = key_name;
    // A bare "Shift+" fails the length test and goes to the key lookup whole, while "Shift+Tab"
    // becomes shift plus "Tab".
    if (name.size() > SHIFT_PREFIX.size() && name.substr(0, SHIFT_PREFIX.size()) == SHIFT_PREFIX) {
        chord.shift = true;
        name.remove_prefix(SHIFT_PREFIX.size());
    }
    const std::string key(name);
    chord.key = SDL_GetKeyFromName(key.c_str());
    if (chord.key == SDLK_UNKNOWN) return std::nullopt;
    return chord;
}

std::string InputMap::name_of(const Chord& chord) {
    const char* name = SDL_GetKeyName(chord.key);
    return (chord.shift ? std::string(SHIFT_PREFIX) : std::string()) + (name ? name : "");
}

bool InputMap::add_action(const std::string& action, const std::vector<std::string>& key_names) {
    // Names are all parsed before any member changes, so one bad name leaves the action as it was.
    std::vector<Chord> chords;
    for (const auto& name : key_names) {
        const auto chord = chord_of(name);
        if (!chord) return false;
        chords.push_back(*chord);
    }
    // Must be asked before bindings_[action] creates the entry, or a new action would never reach
    // order_.
    if (!has_action(action)) order_.push_back(action);
    auto& list = bindings_[action];
    list.insert(list.end(), chords.begin(), chords.end());
    auto& defaults = defaults_[action];
    defaults.insert(defaults.end(), chords.begin(), chords.end());
    return true;
}

std::vector<std::string> InputMap::keys_of(const std::string& action) const {
    std::vector<std::string> names;
    if (auto it = bindings_.find(action); it != bindings_.end())
        for (const Chord& c : it->second) names.push_back(name_of(c));
    return names;
}

std::vector<std::string> InputMap::default_keys_of(const std::string& action) const {
    std::vector<std::string> names;
    if (auto it = defaults_.find(action); it != defaults_.end())
        for (const Chord& c : it->second) names.push_back(name_of(c));
    return names;
}

bool InputMap::set_keys(const std::string& action, const std::vector<std::string>& key_names) {
    if (!has_action(action)) return false;
    std::vector<Chord> chords;
    for (const auto& name : key_names) {
        const auto chord = chord_of(name);
        if (!chord) return false;
        if (std::find(chords.begin(), chords.end(), *chord) == chords.end()) chords.push_back(*chord);
    }
    bindings_[action] = std::move(chords);
    release_all();
    return true;
}

void InputMap::reset_to_defaults() {
    bindings_ = defaults_;
    release_all();
}

std::vector<std::string> InputMap::others_bound_to(const Chord& chord, const std::string& action) const {
    std::vector<std::string> names;
    for (const auto& name : order_) {
        if (name == action) continue;
        const auto& chords = bindings_.at(name);
        if (std::find(chords.begin(), chords.end(), chord) != chords.end()) names.push_back(name);
    }
    return names;
}

void InputMap::begin_frame() {
    fresh_.clear();
}

bool InputMap::shift_bound(int32_t keycode) const {
    for (const auto& [name, chords] : bindings_)
        for (const Chord& c : chords)
            if (c.key == keycode && c.shift) return true;
    return false;
}

bool InputMap::matches(const Chord& chord, int32_t keycode, bool shift) const {
    if (chord.key != keycode) return false;
    if (chord.shift) return shift;
    // A key alone still counts under Shift unless some action binds it with Shift: by default
    // Shift+D matches right, but Shift+Tab does not match the plain Tab of focus_next.
    return !shift || !shift_bound(keycode);
}

// Shift is taken as saved at the press, so letting go of it later changes nothing. Only a change
// from up to down enters fresh_: a second key of a held action is no new press, and a quick tap
// stays fresh after its release, until begin_frame.
void InputMap::refresh(const std::string& action) {
    bool down = forced_.contains(action);
    for (const Chord& c : bindings_[action])
        if (auto it = keys_down_.find(c.key); it != keys_down_.end() && matches(c, c.key, it->second))
            down = true;
    const bool was = held_.contains(action);
    if (down && !was) {
        held_.insert(action);
        fresh_.insert(action);
    } else if (!down && was) {
        held_.erase(action);
    }
}

std::vector<std::string> InputMap::actions_of_key(int32_t keycode, bool shift) const {
    std::vector<std::string> names;
    for (const auto& name : order_)
        for (const Chord& c : bindings_.at(name))
            if (matches(c, keycode, shift)) {
                names.push_back(name);
                break;
            }
    return names;
}

void InputMap::key_down(int32_t keycode, bool repeat, bool shift) {
    if (repeat) return;
    keys_down_[keycode] = shift;
    for (const auto& a : order_) refresh(a);
}

void InputMap::key_up(int32_t keycode) {
    keys_down_.erase(keycode);
    // With Right and D both down, lifting D leaves right held through the other key.
    for (const auto& a : order_) refresh(a);
}

void InputMap::press_action(const std::string& action) {
    if (!has_action(action)) return;
    forced_.insert(action);
    refresh(action);
}

void InputMap::release_action(const std::string& action) {
    // Only the forced hold ends; a bound key still down keeps the action held.
    forced_.erase(action);
    if (has_action(action)) refresh(action);
}

// fresh_ is left alone, so a press from this frame still reads as just pressed. A key that stays
// down counts again only after a new key_down that is no repeat.
void InputMap::release_all() {
    keys_down_.clear();
    forced_.clear();
    held_.clear();
}

bool InputMap::is_action_just_pressed(const std::string& action) const {
    return fresh_.contains(action);
}
bool InputMap::is_action_pressed(const std::string& action) const {
    return held_.contains(action);
}

}  // namespace eng
