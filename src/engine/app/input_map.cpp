#include "engine/app/input_map.h"

#include <SDL.h>

namespace eng {

InputMap::InputMap() {
    add_action("accept", {"Return", "Keypad Enter", "Space"});
    add_action("right", {"Right", "D"});
    add_action("left", {"Left", "A"});
    add_action("screenshot", {"F12"});
}

bool InputMap::add_action(const std::string& action, const std::vector<std::string>& key_names) {
    std::vector<int32_t> codes;
    for (const auto& name : key_names) {
        const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
        if (k == SDLK_UNKNOWN) return false;
        codes.push_back(k);
    }
    auto& list = bindings_[action];
    list.insert(list.end(), codes.begin(), codes.end());
    return true;
}

std::vector<std::string> InputMap::actions() const {
    std::vector<std::string> names;
    for (const auto& [name, keys] : bindings_) names.push_back(name);
    return names;
}

void InputMap::begin_frame() {
    fresh_.clear();
}

void InputMap::refresh(const std::string& action) {
    bool down = forced_.contains(action);
    for (int32_t k : bindings_[action]) down = down || keys_down_.contains(k);
    const bool was = held_.contains(action);
    if (down && !was) {
        held_.insert(action);
        fresh_.insert(action);
    } else if (!down && was) {
        held_.erase(action);
    }
}

std::vector<std::string> InputMap::actions_of_key(int32_t keycode) const {
    std::vector<std::string> names;
    for (const auto& [name, keys] : bindings_)
        for (int32_t k : keys)
            if (k == keycode) {
                names.push_back(name);
                break;
            }
    return names;
}

void InputMap::key_down(int32_t keycode, bool repeat) {
    if (repeat) return;
    keys_down_[keycode] = 1;
    for (const auto& a : actions_of_key(keycode)) refresh(a);
}

void InputMap::key_up(int32_t keycode) {
    keys_down_.erase(keycode);
    for (const auto& a : actions_of_key(keycode)) refresh(a);
}

void InputMap::press_action(const std::string& action) {
    if (!has_action(action)) return;
    forced_.insert(action);
    refresh(action);
}

void InputMap::release_action(const std::string& action) {
    forced_.erase(action);
    if (has_action(action)) refresh(action);
}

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
