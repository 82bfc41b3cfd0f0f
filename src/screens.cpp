// Every screen of the game and every controller its layouts name, one registration a line. This file
// sits at the top of src/, beside main.cpp, because it alone includes every screen and editor. Factories
// capture the context or the Game's services, which outlive every screen.
#include <memory>

#include "editors/inventory_editor.h"
#include "editors/save_editor.h"
#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "screens/gallery/item_gallery.h"
#include "screens/hallway/hallway_install.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/orvane_install.h"
#include "screens/research/research_team.h"
#include "screens/testing_zone/testing_zone.h"
#include "shell/game_app.h"
#include "shell/intro_scene.h"
#include "shell/link_bar.h"
#include "shell/loading_screen.h"
#include "shell/main_menu.h"
#include "shell/opening.h"
#include "shell/prompts/action_box.h"
#include "shell/prompts/notification.h"
#include "shell/prompts/notification_history.h"
#include "shell/prompts/notification_holder.h"
#include "shell/scene_flow.h"
#include "shell/screen_paths.h"
#include "shell/settings.h"
#include "shell/statistics_page.h"

namespace orvane {

namespace {

// Builds a factory that creates a new T from args on each call. The arguments are taken as lvalue
// references and captured by reference, so the factory points at the caller's objects and not at
// copies; whatever is passed must still exist when the factory runs, long after the registering
// function has returned.
template <typename T, typename... A>
eng::ControllerFactory make(A&... args) {
    return [&args...] { return std::make_unique<T>(args...); };
}

}  // namespace

// Registers the controllers of the overlay parts. Names are matched as text, so renaming one here
// means renaming it in the layouts that use it.
void register_overlay_parts(Game& game) {
    eng::LayoutRegistry& registry = game.tree.layouts().registry();
    registry.register_controller("SceneFlow", make<SceneFlow>(game.globals));
    registry.register_controller("LoadingScreen", make<LoadingScreen>(game.globals, game.app.random()));
    // These three need no services, so their factories capture nothing.
    registry.register_controller("ActionBox", [] { return std::make_unique<ActionBox>(); });
    registry.register_controller("Notification", [] { return std::make_unique<Notification>(); });
    registry.register_controller("NotificationHolder", [] { return std::make_unique<NotificationHolder>(); });
    registry.register_controller(std::string(NotificationHistory::CONTROLLER),
                                 make<NotificationHistory>(game.texts));
}

// The calls to make build no screen; they only bind the services that a screen receives once its
// factory runs.
void register_screens(Game& game) {
    // Held by reference because the factories below keep its address: a copy would die with this
    // function and leave them dangling.
    const ScreenContext& context = game.context();
    eng::SceneTree& tree = game.tree;
    eng::Layouts& layouts = tree.layouts();

    // ---- parts that layouts name with "controller" ----
    layouts.registry().register_controller("LinkBar", make<LinkBar>(game.save, context.shell));
    // The arguments follow the order of the controller's constructor; a mismatch fails to compile
    // inside make and not at this call.
    layouts.registry().register_controller("Settings",
                                           make<Settings>(game.globals, game.preferences, game.texts));
    layouts.registry().register_controller(
        "StatisticsPage", make<StatisticsPage>(game.save, game.globals, game.item_data, game.texts));
    install_hud(context);
    layouts.registry().register_controller("ItemGallery", make<ItemGallery>(context));
    layouts.registry().register_controller("TestingZone", make<TestingZone>(context));

    // ---- screens ----
    tree.register_scene(std::string(paths::BOOT), "layouts/intro_scene.json", make<IntroScene>(context));
    tree.register_scene(std::string(paths::MAIN_INTRO), "layouts/main_intro.json",
                        make<MainIntro>(game.globals, game.texts));
    tree.register_scene(std::string(paths::DISCLAIMER), "layouts/disclaimer.json",
                        make<Disclaimer>(game.globals));
    tree.register_scene(std::string(paths::MAIN_MENU), "layouts/main_menu.json", make<MainMenu>(context));
    tree.register_scene(std::string(paths::GAME_MAP), "layouts/game_map.json");
    // No factory is passed for this scene or the next: their controllers, ItemGallery and
    // TestingZone, are registered by name above.
    tree.register_scene(std::string(paths::ITEM_GALLERY), std::string(ItemGallery::LAYOUT));
    tree.register_scene(std::string(TestingZone::PATH), std::string(TestingZone::LAYOUT));
    register_orvane(context, game.app);
    register_hallway(context);
    tree.register_scene(std::string(ResearchTeam::PATH), std::string(ResearchTeam::LAYOUT),
                        make<ResearchTeam>(context));
    register_inventory_editor(context, game.app.options());
    register_save_editor(context, game.app.options());
}

}  // namespace orvane
