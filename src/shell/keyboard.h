#pragma once
// The game's keys beyond the engine's: the dial's setting keys, the HUD's inventory, map and
// history keys, and what the cancel key closes.
namespace eng {
class InputMap;
class Node;
class Value;
}  // namespace eng

namespace orvane {

class Save;

// Title of the file the bindings are read from, and the key that holds them there: a map of action
// name to a list of key names ("Shift+Tab"), beside the file's other options.
inline constexpr const char* PREFERENCES_TITLE = "preferences";
inline constexpr const char* BINDINGS_KEY = "bindings";

// Adds the game's actions with their default keys: setting_1 .. setting_5 (1 .. 5), inventory (I),
// map (M) and history (H).
void add_game_actions(eng::InputMap& input);
// The cancel key's first job: presses the Close (or a box's Decline) of the topmost panel the
// keyboard can reach, notifications left out. False when there is none, so the key may open or
// close the pause menu instead.
bool press_topmost_close(eng::Node* root);
// Takes the player's bindings from a record's "bindings" map: each known action with a list of key
// names gets those keys; an unknown action, a list that is not one or a name that is no key is
// skipped with a log line, and that action keeps its defaults. Returns how many actions were bound.
int apply_bindings(const eng::Value& record, eng::InputMap& input);
// Start-up: the bindings of the preferences file, when it has any (a missing or unreadable file
// leaves the defaults; the preferences store reports its state).
void load_bindings(const Save& save, eng::InputMap& input);

}  // namespace orvane
