#pragma once
// Registers the machine screen, its parts' controllers and the services they reach.
#include <memory>

#include "game/orvane_services.h"

namespace eng {
class Layouts;
class SceneTree;
}  // namespace eng

namespace orvane {

class Game;

// The path the machine screen is registered under.
inline constexpr const char* ORVANE_SCREEN = "main/orvane";

// Registers the controllers Orvane, Dashboard, Doors, TutorialScene and StandInHud over `services`,
// and the screen under `path` when it is not empty.
void register_orvane_parts(eng::SceneTree& tree, std::shared_ptr<MachineServices> services,
                           const char* path = ORVANE_SCREEN);

// The machine screen's services drawn from the game object, and its registration.
std::shared_ptr<MachineServices> machine_services_of(Game& game);
void register_orvane(Game& game);

// The registered path of a screen the machine asks for by name ("game_map" -> "main/game_map").
std::string machine_screen_path(const std::string& screen);

}  // namespace orvane
