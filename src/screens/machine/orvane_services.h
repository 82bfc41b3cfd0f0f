#pragma once
// What the machine screen needs from the rest of the game: the global services and the shell's calls.
// The screen installer fills it once; the machine, its dashboard, doors and tutorial read it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/value.h"

namespace eng {
class Random;
}

namespace orvane {

class Globals;
class Save;
class ItemData;
class Content;

struct MachineServices {
    Globals* globals = nullptr;
    Save* save = nullptr;
    ItemData* item_data = nullptr;
    const Content* content = nullptr;
    eng::Random* random = nullptr;

    // Asks for another screen by its name ("orvane", "game_map", ...).
    std::function<void(const std::string& screen)> change_scene;
    // The short notification with a title and a text.
    std::function<void(const std::string& title, const std::string& text)> notify_alt;
    // Plays a dialogue script from an arc and a story key in the shared dialogue box.
    std::function<void(const eng::Value& script, const std::string& arc, const std::string& key)>
        start_dialogue;
    // Raised at the end of every dialogue of the shared box.
    eng::Signal<>* on_cutscene_finished = nullptr;
    // Starts a background music track by name.
    std::function<void(const std::string& track)> play_song;
    // When set, the name of every sound the screen plays is appended (tests and the script's checks).
    std::vector<std::string>* sound_log = nullptr;
};

}  // namespace orvane
