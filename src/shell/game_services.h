#pragma once
// What the gameplay parts (the HUD, the inventory, the facility map, the quest board) reach of the
// running game: the global services and the shell's calls, filled from the ScreenContext by the HUD's
// installer and handed to each part by its factory. Tests build their own with recorders in the hooks.
#include <functional>
#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace eng {
class Random;
}

namespace orvane {

class Content;
class GameData;
class Globals;
class ItemData;
class Save;
class Texts;

struct GameServices {
    Globals* globals = nullptr;
    Save* save = nullptr;
    ItemData* item_data = nullptr;
    GameData* game_data = nullptr;
    const Texts* texts = nullptr;
    // Every table under assets/data, checked at start (the map reads its location texts here).
    const Content* content = nullptr;
    eng::Random* random = nullptr;

    // Starts a change of screen (Globals.change_scene); false when the path names no screen.
    std::function<bool(std::string_view path)> change_scene;
    // Whether a screen is registered under the path.
    std::function<bool(std::string_view path)> scene_exists;
    // The pop-up notification (Globals.notify_alt).
    std::function<void(const std::string& title, const std::string& text)> notify_alt;
    // Plays one node of a dialogue script through the shared dialogue box (CutsceneManager).
    std::function<void(const eng::Value& script, const std::string& arc, const std::string& key)>
        start_dialogue;
    // Switches the background music to a track by name (MusicPlayer).
    std::function<void(std::string_view track)> play_music;
};

// The last part of a screen path ("main/orvane" -> "orvane"): the name the rules use for a screen.
std::string scene_name_of(std::string_view path);

}  // namespace orvane
