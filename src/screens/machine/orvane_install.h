#pragma once
// Registers the machine screen and its parts' controllers, and the machine's way to ask for a screen.
#include <string>

namespace eng {
class App;
}  // namespace eng

namespace orvane {

class Globals;
struct ScreenContext;

// The path the machine screen is registered under.
inline constexpr const char* ORVANE_SCREEN = "main/orvane";

// Registers the controllers Orvane, Dashboard, Doors and TutorialScene over the context (the three
// machine parts sharing one MachineSounds), the screen under ORVANE_SCREEN, and the app's script verbs.
void register_orvane(const ScreenContext& context, eng::App& app);

// Adds the play-through verbs expect_machine and click_tile.
void add_orvane_verbs(eng::App& app, Globals& globals);

// The registered path of a screen the machine asks for by name ("game_map" -> "main/game_map").
std::string machine_screen_path(const std::string& screen);

// Asks Globals for the screen the machine names ("orvane", "game_map", ...); false when refused. A
// request for the screen a change already under way is taking the game to is not repeated.
bool request_screen(const ScreenContext& context, const std::string& screen);

}  // namespace orvane
