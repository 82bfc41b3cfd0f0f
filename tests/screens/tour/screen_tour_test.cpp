// Every screen and panel of the game, reached as a player reaches it, walked by keyboard and pointer
// (screen_walk.h): the focus ring and the tooltips never leave the window, Tab reaches only what a
// player can press, and every item tile and every HUD or dashboard button explains itself.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/ui/containers.h"
#include "screen_walk.h"
#include "screens/gallery/item_gallery.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/orvane_install.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/game_app.h"
#include "shell/parts/item_base.h"
#include "shell/screen_paths.h"

namespace {

using orvane::Game;

// An inventory tile (the panel's, the editor's) or a gallery tile's button.
bool is_item_tile(const eng::Control& control) {
    // The const is cast away only because the lookups below need a mutable node; nothing here
    // changes the control.
    auto* node = const_cast<eng::Control*>(&control);
    if (orvane::item_base_of(node)) return true;
    eng::Node* tile = node->parent();
    // Climbs from the button's parent to find a gallery above it. Being inside the gallery isn't
    // enough: the parent must sit directly under Grid/Items. For Grid/Items/m3f/Button the parent
    // is m3f and passes, while a button under Filters or Categories does not.
    for (eng::Node* n = tile; n; n = n->parent())
        if (auto* gallery = dynamic_cast<orvane::ItemGallery*>(n->controller()))
            return tile->parent() && tile->parent() == gallery->root()->find("Grid/Items");
    return false;
}

// Item tiles, the HUD's own row of buttons and the machine's dashboard explain themselves; other
// buttons may.
bool must_have_tooltip(const eng::Control& control) {
    if (is_item_tile(control)) return true;
    eng::Node* parent = control.parent();
    // Only the direct parent is asked about the HUD, whereas the dashboard search below climbs
    // through all ancestors, so dashboard buttons count at any depth.
    if (parent && orvane::player_hud_of(parent)) return true;
    for (eng::Node* n = parent; n; n = n->parent())
        if (dynamic_cast<orvane::Dashboard*>(n->controller())) return true;
    return false;
}

// Every item tile of a list the player sees (nothing over the list's middle), scrolled into view or not.
std::vector<std::string> shown_tiles(eng::Harness& h) {
    // The result is compared with the focus walk, so it must hold only tiles that the keyboard
    // ought to reach; a tile counted here by mistake would be reported as never focused.
    std::vector<std::string> buttons, tiles;
    screens_test::collect_buttons(h.tree().root(), buttons);
    for (const std::string& path : buttons) {
        auto* c = dynamic_cast<eng::Control*>(h.find(path));
        // Leaves out tiles that a player can't use now: those that take no mouse input, can't hold
        // the focus or are faded almost to nothing.
        if (!c || !is_item_tile(*c) || !c->takes_mouse() || !c->focusable() || c->global_modulate().a < 0.05)
            continue;
        const eng::ui::ScrollContainer* list = nullptr;
        // Stops at the nearest scroll container above the tile. A tile outside any such list is
        // skipped.
        for (eng::Node* n = c->parent(); n && !list; n = n->parent())
            list = dynamic_cast<const eng::ui::ScrollContainer*>(n);
        if (!list) continue;
        // Tests the middle of the list, not the tile, because a tile scrolled out of view still
        // has to be reachable. If the topmost control there is neither the list nor something
        // inside it, another panel covers the list and its tiles don't count.
        const auto hits = eng::controls_at(h.tree().root(), list->to_global(list->size() * 0.5));
        if (!hits.empty() && (hits.front() == list || list->is_ancestor_of(hits.front())))
            tiles.push_back(path);
    }
    return tiles;
}

// Declared ahead because Stop's reach takes a ScreenTour, while ScreenTour is itself parameterised
// by Stop.
class ScreenTour;

// One place of the game: the screen the game boots on, what the record holds, and the steps a player
// takes from there.
struct Stop {
    const char* name;
    const char* boot_scene = "game/main_menu";
    // Runs after the boot and before the first screen has had time to fade in, so it can change
    // the record that the later steps rely on. Null means the midgame record is used as it is.
    std::function<void(Game&)> prepare = nullptr;
    // Null means that the boot scene itself is the place to check, as for MainMenu and the two
    // editors.
    std::function<void(ScreenTour&)> reach = nullptr;
};

class ScreenTour : public eng::HarnessTest, public ::testing::WithParamInterface<Stop> {
public:
    void SetUp() override {
        const Stop& stop = GetParam();
        boot({.scene = stop.boot_scene,
              .install =
                  [this](eng::App& app) {
                      // The installer fills game_, and midgame sets up the record straight after
                      // it, still within the install step. A stop's prepare comes later and can
                      // therefore undo part of it, as Tutorial does with the tutorial flag.
                      Game::installer(game_)(app);
                      if (game_) midgame(*game_);
                  },
              .test_screens = false});
        ASSERT_TRUE(game_);
        if (stop.prepare) stop.prepare(*game_);
        h().advance(1.2);  // the first screen fades in
    }
    void TearDown() override {
        // The screen is taken down while the game still exists, then the base class tears down the
        // harness, and the game is released last. Releasing it earlier would leave the screen's
        // code without the game it works on.
        if (game_) game_->take_down_screen();
        eng::HarnessTest::TearDown();
        game_.reset();
    }

    eng::Harness& harness() { return h(); }
    Game& game() { return *game_; }
    // The settle time lets a screen finish arriving before it is used. Slow arrivals pass a longer
    // one, such as 4.5 seconds for the research team.
    void go(const std::string& path, double settle = 1.5) {
        ASSERT_OK(h().goto_scene(path));
        h().advance(settle);
    }
    void press(const std::string& path, double settle = 0.6) {
        // A fatal assertion in a helper ends only that helper, so the remaining steps of a stop
        // still run. The test looks for such failures once reach has returned.
        ASSERT_OK(h().click(path));
        h().advance(settle);
    }
    // Steps through the dialogue showing with the accept key until it ends.
    void read_dialogue() {
        orvane::CutsceneManager& manager = game().context().cutscene_manager;
        h().advance(0.6);
        // The limit of 40 presses keeps a dialogue that never ends from hanging the test; the
        // assertion after the loop then reports it.
        for (int i = 0; i < 40 && manager.is_showing(); ++i) {
            ASSERT_OK(h().advance_until([&] { return !manager.dialogue_box().is_typing(); }, 10));
            ASSERT_OK(h().key("accept"));
        }
        ASSERT_FALSE(manager.is_showing()) << "the dialogue did not end";
        h().advance(0.6);
    }

    // A game under way: the tutorial behind, a few items held, a save on disk.
    static void midgame(Game& g) {
        g.globals.set_tutorial_done(true);
        eng::ValueMap& list = *g.globals.item_list().map();
        list.clear();
        // Naming std::pair on the first element fixes the type of the whole list, which lets the
        // others be plain braces. The amounts are deduced as int, hence the conversion to int64_t
        // when they are stored.
        for (const auto& [code, amount] : {std::pair{"m3f", 3}, {"m4b", 2}, {"m1a", 5}, {"b1a", 1}})
            list.set(code, eng::Value::map_of({{"item_code", code}, {"amount", int64_t(amount)}}));
        g.globals.set_power(450.0);
        EXPECT_TRUE(g.save.update_save());
    }

private:
    std::unique_ptr<Game> game_;  // goes before the harness the base class holds
};

void discover_everything(Game& g) {
    eng::ValueList& found = *g.globals.item_discovered().list();
    // Emptied first so that codes already discovered don't appear twice once every item is added.
    found.clear();
    for (const orvane::ItemRecord& item : g.item_data.arr()) found.push_back(eng::Value(item.code));
    // The name has to be set before saving, because the record must be written under the gallery's
    // own save name and not the one midgame used.
    g.save.save_name = std::string(orvane::ItemGallery::SAVE_NAME);
    EXPECT_TRUE(g.save.update_save());
}

// Places an item on the intake platform through the inventory panel, which brings up the
// dashboard. It depends on the m3f that midgame puts in the ledger; without it there would be no
// tile to press.
void machine_with_dashboard(ScreenTour& t) {
    t.go(orvane::ORVANE_SCREEN);
    t.press("Doors/IntakePlatform", 0.4);
    t.press("player_hud/item_manager/Panel/Scroll/Grid/m3f", 0.1);
    t.press("player_hud/item_manager/Panel/Select", 0.8);
}

// Each name becomes part of a test's name, so names must be unique and made of letters, digits or
// underscores. Every stop starts from its own boot, so none depends on another having run.
const Stop STOPS[] = {
    {.name = "MainMenu"},
    {.name = "Settings", .reach = [](ScreenTour& t) { t.press("settings_button", 1.0); }},
    {.name = "Statistics", .reach = [](ScreenTour& t) { t.press("Menu/Statistics", 1.0); }},
    {.name = "NewGameQuestion", .reach = [](ScreenTour& t) { t.press("Menu/NewGame", 0.5); }},
    {.name = "Machine", .reach = [](ScreenTour& t) { t.go(orvane::ORVANE_SCREEN); }},
    {.name = "MachineDashboard", .reach = machine_with_dashboard},
    {.name = "MachineDashboardAndInventory",
     .reach =
         [](ScreenTour& t) {
             machine_with_dashboard(t);
             t.press("player_hud/Inventory", 1.0);
         }},
    {.name = "PauseMenu",
     .reach =
         [](ScreenTour& t) {
             t.go(orvane::ORVANE_SCREEN);
             t.press("player_hud/Pause", 0.8);
         }},
    {.name = "PauseSettings",
     .reach =
         [](ScreenTour& t) {
             t.go(orvane::ORVANE_SCREEN);
             t.press("player_hud/Pause", 0.8);
             t.press("player_hud/Pausemenu/Panel/Settings", 1.0);
         }},
    {.name = "PauseStatistics",
     .reach =
         [](ScreenTour& t) {
             t.go(orvane::ORVANE_SCREEN);
             t.press("player_hud/Pause", 0.8);
             t.press("player_hud/Pausemenu/Panel/Statistics", 1.0);
         }},
    {.name = "NotificationHistory",
     .reach =
         [](ScreenTour& t) {
             t.go(orvane::ORVANE_SCREEN);
             // Raises a notice first so that the history has an entry to show when it opens.
             t.game().globals.notify_alt("Quest Completed!", "Reputation gained.");
             t.harness().advance(0.5);
             t.press("player_hud/History", 1.0);
         }},
    {.name = "Tutorial",
     .prepare = [](Game& g) { g.globals.set_tutorial_done(false); },
     .reach = [](ScreenTour& t) { t.go(orvane::ORVANE_SCREEN, 2.5); }},
    {.name = "Map", .reach = [](ScreenTour& t) { t.go(std::string(orvane::paths::GAME_MAP)); }},
    {.name = "HallwayBoard",
     .reach =
         [](ScreenTour& t) {
             t.go(std::string(orvane::paths::HALLWAY));
             t.press("quest_board", 0.5);
         }},
    {.name = "HallwayPicker",
     .reach =
         [](ScreenTour& t) {
             t.go(std::string(orvane::paths::HALLWAY));
             t.press("quest_board", 0.5);
             t.press("hallway_scene/QuestPanel/Submit", 0.6);
         }},
    {.name = "ResearchTeam", .reach = [](ScreenTour& t) { t.go("main/research_team", 4.5); }},
    {.name = "ResearchPicker",
     .reach =
         [](ScreenTour& t) {
             t.go("main/research_team", 4.5);
             t.press("buttons/researcher1", 0.1);
             // The picker opens only when the request has been read to its end, so the dialogue is
             // stepped through instead of being left on screen.
             t.read_dialogue();
         }},
    {.name = "TestingZone", .reach = [](ScreenTour& t) { t.go("main/testing_zone", 2.0); }},
    {.name = "GalleryEverythingFound",
     .prepare = discover_everything,
     .reach =
         [](ScreenTour& t) {
             t.go(std::string(orvane::paths::ITEM_GALLERY));
             t.press("Filters/All", 0.2);
             t.press("Categories/All", 1.0);
         }},
    {.name = "GalleryViewer",
     .prepare = discover_everything,
     .reach =
         [](ScreenTour& t) {
             t.go(std::string(orvane::paths::ITEM_GALLERY));
             t.press("Grid/Items/m3f/Button", 1.0);
         }},
    {.name = "InventoryEditor", .boot_scene = "misc/inventory_editor"},
    {.name = "SaveEditor", .boot_scene = "misc/save_editor"},
};

TEST_P(ScreenTour, FocusRingAndTooltipsStayInsideTheWindow) {
    const Stop& stop = GetParam();
    if (stop.reach) stop.reach(*this);
    // Without this stop, a failed step would leave the tour on the wrong screen and the walks
    // below would check that one instead.
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("Tab round the chain");
        // Gathered before the walk, since moving the focus can scroll the lists and change what is
        // on screen. The walk's result is then searched for each of these tiles.
        const std::vector<std::string> tiles = shown_tiles(harness());
        const std::vector<std::string> reached = screens_test::walk_focus(harness());
        // A screen without item lists has no tiles to compare, so this keeps the check from
        // passing when Tab reaches nothing at all.
        EXPECT_FALSE(reached.empty());
        // The keyboard reaches every tile, those scrolled out of view included.
        for (const std::string& tile : tiles)
            EXPECT_NE(std::find(reached.begin(), reached.end(), tile), reached.end())
                << tile << " is never focused";
    }
    {
        SCOPED_TRACE("resting on every button");
        // The predicate marks the buttons that must show a tooltip; a button outside it may go
        // without one.
        const std::vector<std::string> rested = screens_test::walk_tooltips(harness(), must_have_tooltip);
        EXPECT_FALSE(rested.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenTour, ::testing::ValuesIn(STOPS),
                         [](const ::testing::TestParamInfo<Stop>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
