#pragma once
// Puts the hallway into a game: the controllers its layouts name and its screen.
namespace eng {
class LayoutRegistry;
}

namespace orvane {

class Game;

// Registers the controllers of the hallway screen, its quest board and the board's list entries.
void register_hallway_parts(eng::LayoutRegistry& registry);

// Registers the hallway's parts and its screen under the hallway's path.
void register_hallway(Game& game);

}  // namespace orvane
