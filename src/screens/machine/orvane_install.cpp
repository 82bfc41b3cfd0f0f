#include "screens/machine/orvane_install.h"

#include <memory>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "screens/machine/orvane.h"
#include "screens/machine/orvane_sounds.h"
#include "screens/machine/tutorial_scene.h"
#include "shell/scene_flow.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/content.h"
#include "state/globals.h"

namespace orvane {

std::string machine_screen_path(const std::string& screen) {
    if (screen == "orvane") return std::string(paths::MACHINE);
    if (screen == "game_map") return std::string(paths::GAME_MAP);
    if (screen.find('/') != std::string::npos) return screen;
    return "main/" + screen;
}

bool request_screen(const ScreenContext& context, const std::string& screen) {
    const std::string path = machine_screen_path(screen);
    // The HUD's map button asks for the map before the machine does: a second request for the
    // screen already on its way would record the map as the screen it was left from.
    if (context.scene_flow.changing() && context.globals.queue_path == path) return true;
    return context.globals.change_scene(path);
}

void register_orvane(const ScreenContext& context, eng::App& app) {
    eng::LayoutRegistry& reg = context.tree.layouts().registry();
    auto sounds = std::make_shared<MachineSounds>();
    const ScreenContext* c = &context;
    reg.register_controller("Orvane", [c, sounds] { return std::make_unique<Orvane>(*c, *sounds); });
    reg.register_controller("Dashboard", [sounds] { return std::make_unique<Dashboard>(*sounds); });
    reg.register_controller("Doors", [sounds] { return std::make_unique<Doors>(*sounds); });
    reg.register_controller("TutorialScene", [c] { return std::make_unique<TutorialScene>(*c); });
    context.tree.register_scene(ORVANE_SCREEN, "layouts/orvane.json");
    add_orvane_verbs(app, context.globals);
}

}  // namespace orvane
