#pragma once
// Registers the machine screen, its parts' controllers and the services they reach.
#include <memory>
#include <string>

#include "screens/machine/orvane_services.h"

namespace eng {
class App;
class Layouts;
class SceneTree;
}  // namespace eng

namespace orvane {

class Globals;
struct ScreenContext;

// The path the machine screen is registered under.
inline constexpr const char* ORVANE_SCREEN = "main/orvane";

// Registers the controllers Orvane, Dashboard, Doors and TutorialScene over `services`, each factory
// handing them on, and the screen under `path` when it is not empty. A second call replaces the
// factories (tests put recorders in the services that way).
void register_orvane_parts(eng::SceneTree& tree, const std::shared_ptr<MachineServices>& services,
                           const char* path = ORVANE_SCREEN);

// The machine screen's services drawn from the context: the shell's calls go to the context's
// Globals, dialogue box and music player.
std::shared_ptr<MachineServices> machine_services_of(const ScreenContext& context);
// Registers the machine screen over services drawn from the context, and the app's script verbs.
void register_orvane(const ScreenContext& context, eng::App& app);

// Adds the play-through verbs expect_machine and click_tile.
void add_orvane_verbs(eng::App& app, Globals& globals);

// The registered path of a screen the machine asks for by name ("game_map" -> "main/game_map").
std::string machine_screen_path(const std::string& screen);

}  // namespace orvane
