#include "shell/game_services.h"

#include "engine/core/scene_tree.h"
#include "engine/core/log.h"

namespace orvane {

GameServices* game_services(const eng::Node* any) {
    if (!any || !any->tree()) {
        eng::log_error("game services: asked from a part outside the tree");
        return nullptr;
    }
    auto* node = dynamic_cast<GameServicesNode*>(any->tree()->root()->child_named(GameServicesNode::NAME));
    if (!node) {
        eng::log_error("game services: none installed in this tree");
        return nullptr;
    }
    return &node->services;
}

std::string scene_name_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace orvane
