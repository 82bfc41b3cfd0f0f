#pragma once
// Puts the hallway into a game: the controllers its layouts name and its screen.

namespace orvane {

struct ScreenContext;

// Registers the controllers of the hallway screen, its quest board (which plays its all-done line from
// the content's "hallway_tasks") and the board's list entries, and the screen under the hallway's path.
void register_hallway(const ScreenContext& context);

}  // namespace orvane
