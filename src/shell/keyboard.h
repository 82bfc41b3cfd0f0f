#pragma once
// The game's keys beyond the engine's: the dial's setting keys, the HUD's inventory, map and
// history keys, and what the cancel key closes.
namespace eng {
class InputMap;
class Node;
}  // namespace eng

namespace orvane {

// Adds the game's actions with their default keys: setting_1 .. setting_5 (1 .. 5), inventory (I),
// map (M) and history (H).
void add_game_actions(eng::InputMap& input);
// The cancel key's first job: presses the Close (or a box's Decline) of the topmost panel the
// keyboard can reach, notifications left out. False when there is none, so the key may open or
// close the pause menu instead.
bool press_topmost_close(eng::Node* root);

}  // namespace orvane
