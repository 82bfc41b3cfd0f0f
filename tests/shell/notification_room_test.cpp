// Where notifications land in the real game: on every screen a notification can reach, and with every
// panel that opens over one, four notifications raised the way a research-level raise raises them stack
// in the room that screen or panel leaves for them, none over its controls or the text the player is
// reading; each still leaves on its own after its four seconds.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../shell/on_screen.h"
#include "engine/testing/harness_gtest.h"
#include "shell/game_app.h"
#include "shell/prompts/notification.h"
#include "state/globals.h"

namespace {

// A screen, what is opened on it, and the parts of it that must stay in sight.
struct Room {
    const char* name;
    const char* scene;
    // Opens the panel the row is about (nothing for the bare screen).
    std::function<void(eng::Harness&)> open;
    std::vector<std::string> parts;
    // A control that a click must still reach with four notifications on screen.
    std::string clickable;
    // Whether `open` itself brings the four, by answering a quest that raises the research level.
    bool raises_them = false;
};

void PrintTo(const Room& room, std::ostream* os) {
    *os << room.name;
}

std::vector<std::string> with_prefix(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(prefix + n);
    return out;
}
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The HUD every gameplay screen carries (the map keeps it one level down, and hides its map button).
std::vector<std::string> hud(const std::string& at = "player_hud/") {
    return with_prefix(at, {"Gauge", "ReputationPlate", "Inventory", "Pause"});
}
const std::string INVENTORY = "player_hud/item_manager/Panel/";
std::vector<std::string> inventory(const std::string& at = INVENTORY) {
    return with_prefix(at, {"Scroll", "Viewer/Picture", "Viewer/Title", "Viewer/Amount", "Viewer/Description",
                            "SettingLine", "Close"});
}
// Opens the HUD's inventory and shows the first item in its viewer.
void open_inventory(eng::Harness& h, const std::string& hud_at = "player_hud/") {
    ASSERT_OK(h.click(hud_at + "Inventory"));
    h.advance(0.4);
    ASSERT_OK(h.click(hud_at + "item_manager/Panel/Scroll/Grid/m4a"));
}
// Opens the settings, from the main menu (`at` empty) or from the pause menu of the HUD at `at`, and
// then their controls section when `controls`.
void open_settings(eng::Harness& h, const std::string& at, bool controls) {
    if (at.empty()) {
        ASSERT_OK(h.click("settings_button"));
    } else {
        ASSERT_OK(h.click(at + "Pause"));
        h.advance(0.5);
        ASSERT_OK(h.click(at + "Pausemenu/Panel/Settings"));
    }
    h.advance(0.6);
    if (!controls) return;
    ASSERT_OK(h.click(at + "settings/Panel/Controls"));
    h.advance(0.4);
}
// Every row and button of the settings panel, and its frame.
std::vector<std::string> settings_panel(const std::string& at) {
    return with_prefix(at + "settings/Panel/",
                       {"Frame", "Close", "Master", "BGM", "SFX", "Mute", "TextSpeed", "WindowMode",
                        "Resolution", "VSync", "Reset", "Confirm", "Controls"});
}
// Both columns of key rows, the status line and the buttons of the controls section.
std::vector<std::string> controls_section(const std::string& at) {
    return with_prefix(at + "settings/controls/Panel/",
                       {"Frame", "Close", "Left", "Right", "Hint", "Reset", "Back"});
}
const std::string BOARD = "hallway_scene/QuestPanel/";
const std::string BOX = "/CutsceneManager/dialogue_box/UI/";

std::vector<Room> rooms() {
    const std::string map_hud = "HUD/player_hud/";
    const auto map_buttons =
        with_prefix("camera/buttons/", {"keltra_291", "research_team", "materials_research_lab", "keltra_038",
                                        "keltra_212", "orvane", "testing_zone", "hallway"});
    const auto machine = with_prefix(
        "", {"Doors/IntakePlatform", "Doors/OutputPlatform", "Doors/IntakeDoor", "Doors/OutputDoor",
             "dashboard/PointerPivot/pointer", "dashboard/AddPower", "dashboard/labels/0",
             "dashboard/labels/1", "dashboard/labels/2", "dashboard/labels/3", "dashboard/labels/4",
             "dashboard/setting_info", "player_hud/Gauge/PowerNotice"});
    const auto team =
        with_prefix("", {"buttons/researcher1", "buttons/researcher2", "buttons/researcher3",
                         "plates/researcher1_plate", "plates/researcher2_plate", "plates/researcher3_plate"});
    return {
        {"MainMenu", "game/main_menu", nullptr,
         with_prefix("", {"Menu/NewGame", "Menu/LoadGame", "Menu/Gallery", "Menu/QuitGame", "settings_button",
                          "VersionLabel", "external_links/Bar"}),
         "Menu/Gallery"},
        {"MainMenuStatistics", "game/main_menu",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("Menu/Statistics"));
             h.advance(0.6);
         },
         with_prefix("statistics/Panel/", {"Frame", "Body", "Close"}), "statistics/Panel/Close"},
        {"MainMenuSettings", "game/main_menu", [](eng::Harness& h) { open_settings(h, "", false); },
         settings_panel(""), "settings/Panel/Confirm"},
        {"MainMenuControls", "game/main_menu", [](eng::Harness& h) { open_settings(h, "", true); },
         controls_section(""), "settings/controls/Panel/Back"},
        {"Map", "main/game_map", nullptr, join(map_buttons, hud(map_hud)), "camera/buttons/keltra_038"},
        {"MapQuestion", "main/game_map",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("camera/buttons/hallway"));
             h.advance(0.3);
         },
         with_prefix("action_box/",
                     {"Panel/Message", "Panel/Confirm", "Panel/Decline", "Info/Scene", "Info/Scene2"}),
         "action_box/Panel/Decline"},
        {"MapInventory", "main/game_map", [map_hud](eng::Harness& h) { open_inventory(h, map_hud); },
         inventory(map_hud + "item_manager/Panel/"), map_hud + "item_manager/Panel/Close"},
        {"Machine", "main/orvane",
         [](eng::Harness& h) { ASSERT_OK(h.hover("dashboard/labels/4")); },  // shows that setting's info
         join(machine, hud()), "Doors/IntakePlatform"},
        // Opened from the intake, the inventory offers its select button as well.
        {"MachineInventory", "main/orvane",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("Doors/IntakePlatform"));
             h.advance(0.4);
             ASSERT_OK(h.click(INVENTORY + "Scroll/Grid/m4a"));
         },
         join(inventory(), {INVENTORY + "Select"}), INVENTORY + "Select"},
        // The pause menu's statistics page, over the machine.
        {"MachineStatistics", "main/orvane",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("player_hud/Pause"));
             h.advance(0.5);
             ASSERT_OK(h.click("player_hud/Pausemenu/Panel/Statistics"));
             h.advance(0.6);
         },
         with_prefix("player_hud/statistics/Panel/", {"Frame", "Body", "Close"}),
         "player_hud/statistics/Panel/Close"},
        // The pause menu's settings, and their controls section, over the machine.
        {"MachineSettings", "main/orvane", [](eng::Harness& h) { open_settings(h, "player_hud/", false); },
         settings_panel("player_hud/"), "player_hud/settings/Panel/Confirm"},
        {"MachineControls", "main/orvane", [](eng::Harness& h) { open_settings(h, "player_hud/", true); },
         controls_section("player_hud/"), "player_hud/settings/controls/Panel/Back"},
        {"Hallway", "main/hallway", nullptr, join({"quest_board"}, hud()), "quest_board"},
        {"HallwayBoard", "main/hallway",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("quest_board"));
             h.advance(0.3);
         },
         with_prefix(BOARD, {"Close", "Title", "DescScroll", "List", "Submit"}), BOARD + "Close"},
        // The real thing: the correct item for the first quest takes the reputation to the next level.
        {"HallwayLevelRaise", "main/hallway",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("quest_board"));
             h.advance(0.3);
             ASSERT_OK(h.click(BOARD + "Submit"));
             h.advance(0.3);
             ASSERT_OK(h.click(INVENTORY + "Scroll/Grid/m4a"));
             ASSERT_OK(h.click(INVENTORY + "Select"));
             ASSERT_OK(h.click("action_box/Panel/Confirm"));
         },
         with_prefix(BOARD, {"Close", "Title", "DescScroll", "List", "Completed"}), BOARD + "Close", true},
        {"HallwayInventory", "main/hallway", [](eng::Harness& h) { open_inventory(h); }, inventory(),
         INVENTORY + "Close"},
        {"ResearchTeam", "main/research_team", nullptr, join(team, hud()), "buttons/researcher3"},
        {"ResearchRequest", "main/research_team",
         [](eng::Harness& h) {
             ASSERT_OK(h.click("buttons/researcher3"));
             h.advance(0.6);
         },
         with_prefix(BOX, {"Panel", "Content"}), ""},
        {"ResearchInventory", "main/research_team", [](eng::Harness& h) { open_inventory(h); }, inventory(),
         INVENTORY + "Close"},
        {"TestingZone", "main/testing_zone", nullptr,
         join(with_prefix("Buttons/", {"Platform", "Girl"}), hud()), "Buttons/Girl"},
        {"TestingZoneInventory", "main/testing_zone", [](eng::Harness& h) { open_inventory(h); }, inventory(),
         INVENTORY + "Close"},
        {"Gallery", "main/item_gallery", nullptr,
         with_prefix("", {"Categories", "Overall", "CategoryProgress", "Filters", "Grid", "Viewer/Picture",
                          "Viewer/Name", "Viewer/Tier", "Viewer/Desc", "Close"}),
         "Close"},
    };
}

class NotificationRoomTest : public eng::HarnessTest, public ::testing::WithParamInterface<Room> {
protected:
    void SetUp() override {
        boot({.scene = "game/main_menu",
              .install = [this](eng::App& app) { orvane::Game::installer(game_)(app); },
              .test_screens = false});
        ASSERT_TRUE(game_);
        orvane::Globals& g = game_->globals;
        g.set_tutorial_done(true);
        g.set_reputation(900);
        // One item of the one open category, so the map grants no starter of its own.
        eng::ValueMap& items = *g.item_list().map();
        items.clear();
        items.set("m4a", eng::Value::map_of({{"item_code", "m4a"}, {"amount", int64_t{1}}}));
        h().advance(1.0);  // the main menu is in and its own notices, if any, have settled
    }
    size_t on_screen_count() { return on_screen::notifications(h()).size(); }
    void notify(const char* title, const char* text) { game_->globals.notify_alt(title, text); }

    std::unique_ptr<orvane::Game> game_;  // goes before the harness the base class holds
};

TEST_P(NotificationRoomTest, FourNotificationsStackClearOfWhatTheScreenShows) {
    const Room& room = GetParam();
    if (std::string(room.scene) != "game/main_menu") {
        ASSERT_OK(h().goto_scene(room.scene));
    }
    h().advance(0.5);
    if (room.open) room.open(h());
    if (HasFatalFailure()) return;
    for (const std::string& part : room.parts) ASSERT_TRUE(h().is_visible(part)) << part << " is not shown";

    // As a research-level raise brings them: one at once, one a second later, two a second after that.
    auto check_all = [&](const char* when) {
        for (const std::string& part : room.parts)
            EXPECT_TRUE(on_screen::clear_of_notifications(h(), part)) << when;
    };
    if (!room.raises_them) notify("Quest Completed!", "Reputation gained.");
    for (int i = 0; i < 10; ++i, h().advance(0.1)) check_all("with one");
    if (!room.raises_them) notify("Research Level Increased!", "You have unlocked a new category of items!");
    for (int i = 0; i < 10; ++i, h().advance(0.1)) check_all("with two");
    if (!room.raises_them) {
        notify("Research Level Increased!", "You have unlocked new tasks in the hallway!");
        notify("New Item!", "You have received a new item in your Inventory.");
    }
    for (int i = 0; i < 10; ++i, h().advance(0.1)) check_all("with four");
    ASSERT_EQ(on_screen_count(), 4u);
    if (room.raises_them) {
        EXPECT_EQ(game_->globals.research_level(), 2);
    }
    // ORVANE_SHOTS=DIR keeps a picture of each row with its four, for a person to look at.
    if (const char* dir = std::getenv("ORVANE_SHOTS")) {
        EXPECT_OK(h().screenshot(std::filesystem::path(dir) /
                                 ("notifications_" + std::string(room.name) + ".png")));
    }
    if (!room.clickable.empty()) {
        eng::Vec2 at;
        EXPECT_OK(h().player().aim(room.clickable, std::nullopt, false, at));
    }

    // Each leaves after its own four seconds (and its way in and out): the first by five seconds from
    // its raising, the last two, raised two seconds later, by seven.
    h().advance(orvane::Notification::LIFE - 2.0);
    EXPECT_EQ(on_screen_count(), 3u);
    check_all("after the first left");
    h().advance(2.0);
    EXPECT_EQ(on_screen_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, NotificationRoomTest, ::testing::ValuesIn(rooms()),
                         [](const ::testing::TestParamInfo<Room>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
