// Puts the HUD's parts into the running game over its context.
#include "engine/core/scene_tree.h"
#include "screens/hud/player_hud.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/screen_context.h"
#include "state/content.h"
#include "state/globals.h"

namespace orvane {

void install_hud(const ScreenContext& context) {
    register_hud_parts(context.tree.layouts().registry(), context);

    // The unfinished-area notice plays through the shared dialogue box.
    const ScreenContext* c = &context;
    context.globals.show_area_wip_notice = [c] {
        c->cutscene_manager.start_dialogue(c->content.script("wip"), "wip", "wip1");
    };
}

}  // namespace orvane
