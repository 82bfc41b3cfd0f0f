#include "screens/machine/orvane_install.h"

#include "state/content.h"
#include "shell/dialogue/cutscene_manager.h"
#include "state/globals.h"
#include "shell/scene_flow.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/log.h"
#include "engine/app/app.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "shell/game_app.h"
#include "screens/machine/orvane.h"
#include "shell/screen_paths.h"
#include "screens/machine/tutorial_scene.h"

namespace orvane {

std::string machine_screen_path(const std::string& screen) {
    if (screen == "orvane") return std::string(paths::MACHINE);
    if (screen == "game_map") return std::string(paths::GAME_MAP);
    if (screen.find('/') != std::string::npos) return screen;
    return "main/" + screen;
}

void register_orvane_parts(eng::SceneTree& tree, std::shared_ptr<MachineServices> services,
                           const char* path) {
    eng::LayoutRegistry& reg = tree.layouts().registry();
    reg.register_controller("Orvane", [services] { return std::make_unique<Orvane>(services.get()); });
    reg.register_controller("Dashboard", [services] { return std::make_unique<Dashboard>(services.get()); });
    reg.register_controller("Doors", [services] { return std::make_unique<Doors>(services.get()); });
    reg.register_controller("TutorialScene",
                            [services] { return std::make_unique<TutorialScene>(services.get()); });
    if (path && *path) tree.register_scene(path, "layouts/orvane.json");
}

std::shared_ptr<MachineServices> machine_services_of(Game& game) {
    auto s = std::make_shared<MachineServices>();
    s->globals = &game.globals;
    s->save = &game.save;
    s->item_data = &game.item_data;
    s->content = &game.content();
    s->random = &game.app.random();
    Globals* g = &game.globals;
    s->change_scene = [g, &game](const std::string& screen) {
        const std::string path = machine_screen_path(screen);
        // The HUD's map button asks for the map before the machine does: a second request for the
        // screen already on its way would record the map as the screen it was left from.
        SceneFlow* flow = game.scene_flow();
        if (flow && flow->changing() && g->queue_path == path) return;
        g->change_scene(path);
    };
    s->notify_alt = [g](const std::string& title, const std::string& text) { g->notify_alt(title, text); };
    return s;
}

MachineServicesNode* machine_services_node(eng::SceneTree& tree) {
    return tree.root()->find_as<MachineServicesNode>(std::string("/") + MachineServicesNode::NAME);
}

void register_orvane(Game& game) {
    std::shared_ptr<MachineServices> services = machine_services_of(game);
    auto node = std::make_unique<MachineServicesNode>();
    node->set_process_mode(eng::ProcessMode::always);
    MachineServicesNode* raw = node.get();
    raw->services = services;
    services->on_cutscene_finished = &raw->cutscene_finished;
    if (game.cutscene_manager) {
        CutsceneManager* cm = game.cutscene_manager;
        services->start_dialogue = [cm](const eng::Value& script, const std::string& arc,
                                        const std::string& key) { cm->start_dialogue(script, arc, key); };
        services->on_cutscene_finished = &cm->on_cutscene_finished;
    } else {
        services->start_dialogue = [](const eng::Value&, const std::string& arc, const std::string& key) {
            eng::log_warning("no dialogue box is installed; the dialogue " + arc + "/" + key +
                             " is not shown");
        };
    }
    if (game.play_song) services->play_song = [&game](const std::string& track) { game.play_song(track); };
    game.tree.add_service(std::move(node));
    register_orvane_parts(game.tree, services, ORVANE_SCREEN);
    add_orvane_verbs(game.app, game.globals);
}

}  // namespace orvane
