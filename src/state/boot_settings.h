#pragma once
// The boot scene's build settings: one data file installed with the game (assets/data/boot.json), so a
// packager sets them without recompiling. Content reads and checks the file at start.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/value.h"
#include "rules/catalogue.h"

namespace orvane {

class Globals;
class Save;

// Which opening the boot scene leads to.
enum class Opening { intro, disclaimer };

struct BootSettings {
    std::string version_code;  // empty in the file: the project's version
    std::string save_name = "save_data";
    bool dev_mode = false;
    std::vector<std::string> loader_paths = {"game/main_menu"};
    std::string discord, patreon, itch, x, steam, substar;
    Opening opening = Opening::intro;

    // Reads the settings from boot.json's object into out; a field the file leaves out keeps its
    // default. An unknown field, a value of the wrong type or a save name the game cannot use is an
    // error naming boot.json and the field, and out is left as it was.
    static std::optional<ContentError> read(const eng::Value& doc, BootSettings& out);
    // Copies the settings into the services, as the boot scene does when it starts.
    void apply(Globals& globals, Save& save) const;
};

}  // namespace orvane
