#pragma once
// The boot scene's build settings: one data file installed with the game (assets/data/boot.json), so a
// packager sets them without recompiling.
#include <filesystem>
#include <string>
#include <vector>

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

    // Reads the file; a missing file gives the defaults, a broken one the defaults with one warning
    // line per fault. Fields of the wrong type keep their defaults.
    static BootSettings load(const std::filesystem::path& file);
    // Copies the settings into the services, as the boot scene does when it starts.
    void apply(Globals& globals, Save& save) const;
};

}  // namespace orvane
