/*
 * Wires the machine screen into the application: it gathers the game's shared objects into one
 * services record, then registers controller factories that hand that record to each part the
 * layout creates. The callbacks in the record hide the scene flow, dialogue, music and notices
 * behind plain functions. Registration must happen before the layout is built, since the factories
 * are looked up by controller name.
 */
#include "screens/machine/orvane_install.h"

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "screens/machine/orvane.h"
#include "screens/machine/tutorial_scene.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/music_player.h"
#include "shell/scene_flow.h"
#include "shell/screen_context.h"
#include "shell/screen_paths.h"
#include "state/content.h"
#include "state/globals.h"

namespace orvane {

// Turns a short screen name into a scene path. The two special names are tested first; a name with
// a slash passes unchanged, and the rest get a prefix, so "shop" becomes "main/shop".
std::string machine_screen_path(const std::string& screen) {
    if (screen == "orvane") return std::string(paths::MACHINE);
    if (screen == "game_map") return std::string(paths::GAME_MAP);
    if (screen.find('/') != std::string::npos) return screen;
    return "main/" + screen;
}

void register_orvane_parts(eng::SceneTree& tree, const std::shared_ptr<MachineServices>& services,
                           const char* path) {
    eng::LayoutRegistry& reg = tree.layouts().registry();
    // Each factory holds a shared pointer, which keeps the services alive as long as the
    // registration; the controllers themselves receive only a raw pointer.
    reg.register_controller("Orvane", [services] { return std::make_unique<Orvane>(services.get()); });
    reg.register_controller("Dashboard", [services] { return std::make_unique<Dashboard>(services.get()); });
    reg.register_controller("Doors", [services] { return std::make_unique<Doors>(services.get()); });
    reg.register_controller("TutorialScene",
                            [services] { return std::make_unique<TutorialScene>(services.get()); });
    // A null or empty path registers the controllers without a scene.
    if (path && *path) tree.register_scene(path, "layouts/orvane.json");
}

// The record stores addresses of the context's members, and its callbacks capture raw pointers, so
// those objects must outlive every copy of the result.
std::shared_ptr<MachineServices> machine_services_of(const ScreenContext& context) {
    auto s = std::make_shared<MachineServices>();
    s->globals = &context.globals;
    s->save = &context.save;
    s->item_data = &context.item_data;
    s->content = &context.content;
    s->random = &context.random;
    Globals* g = &context.globals;
    SceneFlow* flow = &context.scene_flow;
    s->change_scene = [g, flow](const std::string& screen) {
        const std::string path = machine_screen_path(screen);
        // The HUD's map button asks for the map before the machine does: a second request for the
        // screen already on its way would record the map as the screen it was left from.
        if (flow->changing() && g->queue_path == path) return;
        // Reached when no change is under way, or when the one under way leads to a different
        // path.
        g->change_scene(path);
    };
    CutsceneManager* cm = &context.cutscene_manager;
    s->start_dialogue = [cm](const eng::Value& script, const std::string& arc, const std::string& key) {
        cm->start_dialogue(script, arc, key);
    };
    s->on_cutscene_finished = &cm->on_cutscene_finished;
    MusicPlayer* music = &context.music_player;
    s->play_song = [music](const std::string& track) { music->play_song(track); };
    s->notify_alt = [g](const std::string& title, const std::string& text) { g->notify_alt(title, text); };
    return s;
}

void register_orvane(const ScreenContext& context, eng::App& app) {
    register_orvane_parts(context.tree, machine_services_of(context), ORVANE_SCREEN);
    add_orvane_verbs(app, context.globals);
}

}  // namespace orvane
