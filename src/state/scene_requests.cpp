// SceneRequests: changes of screen and notifications go through the shell's overlay.
#include "state/scene_requests.h"

#include "engine/core/log.h"
#include "state/scene_changer.h"

namespace orvane {

bool SceneRequests::change_scene(std::string_view path) {
    if (!scene_changer) {
        eng::log_warning("no overlay runs; the change of screen to '" + std::string(path) + "' is refused");
        return false;
    }
    return scene_changer->change_scene(path);
}

void SceneRequests::notify_alt(const std::string& title, const std::string& text) {
    if (!scene_changer) {
        eng::log_info("notification: " + title + " - " + text);
        return;
    }
    scene_changer->notify_alt(title, text);
}

}  // namespace orvane
