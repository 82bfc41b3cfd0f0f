/*
 * Registers one factory per controller name, so that a hallway layout can build its controllers
 * when it is instanced, and then ties the hallway's path to its layout.
 */
#include "screens/hallway/hallway_install.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "screens/hallway/hallway.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/content.h"

namespace orvane {

void register_hallway_parts(eng::LayoutRegistry& registry, const std::shared_ptr<GameServices>& services,
                            const eng::Value& all_done_script) {
    registry.register_controller(std::string(Hallway::CONTROLLER),
                                 [] { return std::make_unique<Hallway>(); });
    // The captured shared_ptr keeps the services alive as long as this factory exists, which
    // matters because the board stores its context as a reference. The deep copy gives each board
    // a script separate from the captured one.
    registry.register_controller(std::string(QuestBoard::CONTROLLER), [services, all_done_script] {
        return std::make_unique<QuestBoard>(*services, all_done_script.deep_copy());
    });
    registry.register_controller(std::string(QuestItem::CONTROLLER),
                                 [] { return std::make_unique<QuestItem>(); });
}

void register_hallway(const ScreenContext& context, const std::shared_ptr<GameServices>& services) {
    register_hallway_parts(context.tree.layouts().registry(), services,
                           context.content.script(QuestBoard::ALL_DONE_SCRIPT));
    context.tree.register_scene(std::string(paths::HALLWAY), std::string(Hallway::LAYOUT));
}

}  // namespace orvane
