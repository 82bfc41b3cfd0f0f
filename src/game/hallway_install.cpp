/*
 * Hands the layout registry a factory for each of the hallway's controllers, then registers the
 * screen's layout under its path.
 */
#include "game/hallway_install.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "game/game_app.h"
#include "game/hallway.h"
#include "game/screen_paths.h"

namespace orvane {

// Needs only a registry, so the parts can be registered without a Game. Each factory call makes a
// new controller, so instances share no object.
void register_hallway_parts(eng::LayoutRegistry& registry) {
    registry.register_controller(std::string(Hallway::CONTROLLER),
                                 [] { return std::make_unique<Hallway>(); });
    registry.register_controller(std::string(QuestBoard::CONTROLLER),
                                 [] { return std::make_unique<QuestBoard>(); });
    registry.register_controller(std::string(QuestItem::CONTROLLER),
                                 [] { return std::make_unique<QuestItem>(); });
}

void register_hallway(Game& game) {
    register_hallway_parts(game.tree.layouts().registry());
    game.tree.register_scene(std::string(paths::HALLWAY), std::string(Hallway::LAYOUT));
}

}  // namespace orvane
