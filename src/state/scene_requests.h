#pragma once
// SceneRequests: the game's side of a change of screen and of a notification. It keeps which screens
// were asked for and which show the loading screen, and hands the requests to the shell's scene flow
// (a SceneChanger) once one runs.
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class SceneChanger;

class SceneRequests {
public:
    // Path of the main menu screen.
    static constexpr std::string_view path_menu = "game/main_menu";

    // Screen paths whose change shows the loading screen; compared by exact text.
    std::vector<std::string> loader_scenes = {std::string(path_menu)};
    // The screen most recently asked for through change_scene; empty before the first change.
    std::string queue_path;
    // What queue_path held when the latest change was asked for; empty before the second change.
    std::string previous_scene;
    // The shell's scene flow, set by it once its overlay stands; null where no shell runs.
    SceneChanger* scene_changer = nullptr;

    // Starts a change of screen behind the overlay. False, with a log line and nothing paused, when no
    // screen is registered under the path or no shell runs.
    bool change_scene(std::string_view path);
    // Raises a notification panel in the current screen's notif_holder, else in the overlay's; only
    // logged where no shell runs.
    void notify_alt(const std::string& title, const std::string& text);
};

}  // namespace orvane
