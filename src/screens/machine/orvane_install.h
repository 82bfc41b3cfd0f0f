#pragma once
// Registers the machine screen, its parts' controllers and the services they reach.
#include <memory>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "screens/machine/orvane_services.h"

namespace eng {
class App;
class Layouts;
class SceneTree;
}  // namespace eng

namespace orvane {

class Globals;
struct ScreenContext;

// The node that holds the machine screen's services in the tree ("/MachineServices").
class MachineServicesNode : public eng::Node {
public:
    static constexpr const char* NAME = "MachineServices";
    MachineServicesNode() : eng::Node(NAME) {}
    std::shared_ptr<MachineServices> services;
};

// The services node of a tree, or nullptr.
MachineServicesNode* machine_services_node(eng::SceneTree& tree);

// The path the machine screen is registered under.
inline constexpr const char* ORVANE_SCREEN = "main/orvane";

// Registers the controllers Orvane, Dashboard, Doors and TutorialScene over `services`,
// and the screen under `path` when it is not empty.
void register_orvane_parts(eng::SceneTree& tree, std::shared_ptr<MachineServices> services,
                           const char* path = ORVANE_SCREEN);

// The machine screen's services drawn from the context, and its registration (with the script
// verbs of the app).
std::shared_ptr<MachineServices> machine_services_of(const ScreenContext& context);
void register_orvane(const ScreenContext& context, eng::App& app);

// Adds the play-through verbs expect_machine and click_tile.
void add_orvane_verbs(eng::App& app, Globals& globals);

// The registered path of a screen the machine asks for by name ("game_map" -> "main/game_map").
std::string machine_screen_path(const std::string& screen);

}  // namespace orvane
