// The shell's part of Globals: changes of screen and notifications go through the overlay.
#include "state/globals.h"
#include "shell/scene_flow.h"
#include "engine/core/log.h"

namespace orvane {

bool Globals::change_scene(std::string_view path) {
    if (!scene_flow) {
        eng::log_warning("no overlay runs; the change of screen to '" + std::string(path) + "' is refused");
        return false;
    }
    return scene_flow->change_scene(path);
}

void Globals::notify_alt(const std::string& title, const std::string& text) {
    if (!scene_flow) {
        eng::log_info("notification: " + title + " - " + text);
        return;
    }
    scene_flow->notify_alt(title, text);
}

}  // namespace orvane
