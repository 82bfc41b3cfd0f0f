/*
 * Connects the names that layouts use for the HUD's bar and for six HUD and map controllers to the
 * code that builds them, some built over the shared game services and some with no arguments.
 */
#include "engine/core/layout.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/hud/player_hud_bar.h"
#include "screens/map/game_map.h"
#include "shell/game_services.h"
#include "shell/parts/item_base.h"

namespace orvane {

void register_hud_parts(eng::LayoutRegistry& registry, const std::shared_ptr<GameServices>& services) {
    // Only the bar type is guarded against a second registration; the controllers below are
    // registered on each call.
    if (!registry.has_type("TextureProgressBar")) register_texture_progress_bar(registry);
    // The factory holds its own share of the services, so they stay alive as long as the registry
    // keeps the factory.
    registry.register_controller(std::string(PlayerHud::CONTROLLER),
                                 [services] { return std::make_unique<PlayerHud>(*services); });
    registry.register_controller(std::string(ItemManager::CONTROLLER),
                                 [services] { return std::make_unique<ItemManager>(*services); });
    registry.register_controller(std::string(ItemBase::CONTROLLER),
                                 [] { return std::make_unique<ItemBase>(); });
    registry.register_controller(std::string(MapButton::CONTROLLER),
                                 [] { return std::make_unique<MapButton>(); });
    registry.register_controller(std::string(GameEnd::CONTROLLER),
                                 [] { return std::make_unique<GameEnd>(); });
    registry.register_controller(std::string(GameMap::CONTROLLER),
                                 [services] { return std::make_unique<GameMap>(*services); });
}

}  // namespace orvane
