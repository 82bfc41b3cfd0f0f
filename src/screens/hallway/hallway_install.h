#pragma once
// Puts the hallway into a game: the controllers its layouts name and its screen.
#include <memory>

#include "engine/data/value.h"

namespace eng {
class LayoutRegistry;
}

namespace orvane {

struct GameServices;
struct ScreenContext;

// Registers the controllers of the hallway screen, its quest board and the board's list entries; the
// board plays its all-done line from all_done_script (the content's "hallway_tasks").
void register_hallway_parts(eng::LayoutRegistry& registry, const std::shared_ptr<GameServices>& services,
                            const eng::Value& all_done_script);

// Registers the hallway's parts and its screen under the hallway's path.
void register_hallway(const ScreenContext& context, const std::shared_ptr<GameServices>& services);

}  // namespace orvane
