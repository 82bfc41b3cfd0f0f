#pragma once
// The game's keys beyond the engine's: the dial's setting keys, the HUD's inventory, map and
// history keys, what the cancel key closes, and the rules of changing a key in the settings.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/input_map.h"

namespace eng {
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
// The bindings table to store: each action the player may rebind whose keys are not its defaults
// (an empty list for one left with none), and the entries of `stored` that name an action this game
// does not have (a later version's), kept as they were. Empty when every key is the default.
eng::Value bindings_record(const eng::InputMap& input, const eng::Value& stored);
// Start-up: the bindings of the preferences file, when it has any (a missing or unreadable file
// leaves the defaults; the preferences store reports its state).
void load_bindings(const Save& save, eng::InputMap& input);

// The actions the settings let the player rebind, in the order they list them. The screenshot key
// stays the engine's.
inline constexpr std::array<std::string_view, 16> REBINDABLE_ACTIONS{
    "accept",    "cancel", "up",      "down",      "left",      "right",     "focus_next", "focus_prev",
    "inventory", "map",    "history", "setting_1", "setting_2", "setting_3", "setting_4",  "setting_5"};

// Whether an action must keep at least one key: without accept, cancel and the focus keys a player
// on the keyboard could no longer press, leave or reach anything.
bool needs_a_key(std::string_view action);

// What pressing a key for an action's row in the settings would do.
struct Rebind {
    enum class Kind {
        bind,     // the key is free (or already this action's): it becomes the action's key
        move,     // another action has it: asks, then moves it here
        refused,  // it cannot be: a key the game keeps, or the last key of an action that needs one
    };
    Kind kind = Kind::bind;
    std::string key;                // the key's name ("K", "Shift+Tab")
    std::vector<std::string> from;  // move: the actions that have the key now
    std::string holder;             // refused: the action that keeps the key
    bool reserved = false;          // refused: the key is kept by the game itself (not rebindable)
};
// Decides what binding `chord` to `action` does, changing nothing.
Rebind plan_rebind(const eng::InputMap& input, const std::string& action, const eng::InputMap::Chord& chord);
// Carries out a bind or a move: the action's keys become the one key, and the actions that had it
// keep their other keys, or none. A refused plan changes nothing; returns whether anything changed.
bool apply_rebind(eng::InputMap& input, const std::string& action, const Rebind& plan);

}  // namespace orvane
