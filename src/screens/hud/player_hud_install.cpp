// Puts the HUD's parts into the running game and ties their services to the game object's.
#include "shell/dialogue/cutscene_manager.h"
#include "engine/core/scene_tree.h"
#include "engine/core/log.h"
#include "engine/app/app.h"
#include "shell/game_app.h"
#include "shell/game_services.h"
#include "screens/hud/player_hud.h"

namespace orvane {

void install_hud(Game& game) {
    register_hud_parts(game.tree.layouts().registry());

    auto node = std::make_unique<GameServicesNode>();
    GameServices& s = node->services;
    s.globals = &game.globals;
    s.save = &game.save;
    s.item_data = &game.item_data;
    s.game_data = &game.game_data;
    s.texts = &game.texts;
    s.random = &game.app.random();
    s.change_scene = [&game](std::string_view path) { return game.globals.change_scene(path); };
    s.scene_exists = [&game](std::string_view path) { return game.tree.scene_exists(path); };
    s.notify_alt = [&game](const std::string& title, const std::string& text) {
        game.globals.notify_alt(title, text);
    };
    s.start_dialogue = [&game](const eng::Value& script, const std::string& arc, const std::string& key) {
        if (game.cutscene_manager) game.cutscene_manager->start_dialogue(script, arc, key);
    };
    s.play_music = [&game](std::string_view track) {
        if (game.play_song) game.play_song(track);
    };
    game.tree.add_service(std::move(node));

    // The unfinished-area notice plays through the shared dialogue box.
    game.globals.show_area_wip_notice = [&game] {
        if (!game.cutscene_manager) {
            eng::log_warning("unfinished area: no dialogue box to show the notice in");
            return;
        }
        game.cutscene_manager->start_dialogue(game.content().script("wip"), "wip", "wip1");
    };
}

}  // namespace orvane
