// Puts the HUD's parts into the running game and ties their services to the game object's.
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "screens/hud/player_hud.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/game_services.h"
#include "shell/music_player.h"
#include "shell/screen_context.h"
#include "state/content.h"
#include "state/globals.h"

namespace orvane {

std::shared_ptr<GameServices> install_hud(const ScreenContext& context) {
    auto services = std::make_shared<GameServices>();
    GameServices& s = *services;
    s.globals = &context.globals;
    s.save = &context.save;
    s.item_data = &context.item_data;
    s.game_data = &context.game_data;
    s.texts = &context.texts;
    s.content = &context.content;
    s.random = &context.random;
    const ScreenContext* c = &context;
    s.change_scene = [c](std::string_view path) { return c->globals.change_scene(path); };
    s.scene_exists = [c](std::string_view path) { return c->tree.scene_exists(path); };
    s.notify_alt = [c](const std::string& title, const std::string& text) {
        c->globals.notify_alt(title, text);
    };
    s.start_dialogue = [c](const eng::Value& script, const std::string& arc, const std::string& key) {
        c->cutscene_manager.start_dialogue(script, arc, key);
    };
    s.play_music = [c](std::string_view track) { c->music_player.play_song(track); };
    register_hud_parts(context.tree.layouts().registry(), services);

    // The unfinished-area notice plays through the shared dialogue box.
    context.globals.show_area_wip_notice = [c] {
        c->cutscene_manager.start_dialogue(c->content.script("wip"), "wip", "wip1");
    };
    return services;
}

}  // namespace orvane
