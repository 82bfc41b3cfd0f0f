#include "engine/core/layout.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/hud/player_hud_bar.h"
#include "screens/map/game_map.h"
#include "shell/parts/item_base.h"
#include "shell/screen_context.h"

namespace orvane {

void register_hud_parts(eng::LayoutRegistry& registry, const ScreenContext& context) {
    const ScreenContext* c = &context;
    if (!registry.has_type("TextureProgressBar")) register_texture_progress_bar(registry);
    registry.register_controller(std::string(PlayerHud::CONTROLLER),
                                 [c] { return std::make_unique<PlayerHud>(*c); });
    registry.register_controller(std::string(ItemManager::CONTROLLER),
                                 [c] { return std::make_unique<ItemManager>(*c); });
    registry.register_controller(std::string(ItemBase::CONTROLLER),
                                 [c] { return std::make_unique<ItemBase>(c->texts); });
    registry.register_controller(std::string(MapButton::CONTROLLER),
                                 [] { return std::make_unique<MapButton>(); });
    registry.register_controller(std::string(GameEnd::CONTROLLER),
                                 [] { return std::make_unique<GameEnd>(); });
    registry.register_controller(std::string(GameMap::CONTROLLER),
                                 [c] { return std::make_unique<GameMap>(*c); });
}

}  // namespace orvane
