#include "screens/hallway/hallway_install.h"

#include <memory>

#include "engine/core/scene_tree.h"
#include "screens/hallway/hallway.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/content.h"

namespace orvane {

void register_hallway(const ScreenContext& context) {
    eng::LayoutRegistry& registry = context.tree.layouts().registry();
    registry.register_controller(std::string(Hallway::CONTROLLER),
                                 [] { return std::make_unique<Hallway>(); });
    const ScreenContext* c = &context;
    registry.register_controller(std::string(QuestBoard::CONTROLLER), [c] {
        return std::make_unique<QuestBoard>(*c, c->content.script(QuestBoard::ALL_DONE_SCRIPT));
    });
    registry.register_controller(std::string(QuestItem::CONTROLLER),
                                 [] { return std::make_unique<QuestItem>(); });
    context.tree.register_scene(std::string(paths::HALLWAY), std::string(Hallway::LAYOUT));
}

}  // namespace orvane
