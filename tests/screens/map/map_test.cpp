// The facility map as a player uses it: the prompt for a location, travelling, declining and the
// zoom back, locations without screens, the end panel and the starter grant on arrival.
#include <cctype>
#include <fstream>
#include <iterator>

#include "../hud/hud_fixture.h"
#include "screens/hud/player_hud_bar.h"
#include "screens/map/game_map.h"

namespace orvane::testing {
namespace {

// Fixture for the map tests. Each test calls arrive() first, then drives the scene by node path
// through h() and reads the map's own state through map().
class MapTest : public GameTest {
protected:
    // The layout is registered under its path for the tree to open. The tests use prepare to set
    // levels and held items that the map's timed events after arrival, the end panel and the item
    // grants, depend on.
    eng::Harness& arrive(const std::function<void(TestGame&)>& prepare = nullptr) {
        return boot("main/game_map", prepare, [](eng::App& app, TestGame&) {
            app.tree().register_scene("main/game_map", std::string(GameMap::LAYOUT));
        });
    }
    // The cast gives null once another scene with its own controller is current, so whatever a
    // test needs from the map has to be read before it travels.
    GameMap* map() { return dynamic_cast<GameMap*>(h().scene()->controller()); }
    double zoom() { return map()->camera()->zoom().x; }
    // This is the centre asked for, which near an edge differs from the middle of the view shown,
    // because the camera holds the view on the picture.
    eng::Vec2 center() { return map()->camera()->center(); }
    std::string box_text(const char* part) { return h().text_of(std::string("action_box/") + part); }
};

// Comparing the whole music list, not just its last entry, also shows that nothing else was played
// on the way in.
TEST_F(MapTest, ArrivalPlaysTheMapMusicAndHidesTheHudsMapButton) {
    arrive();
    ASSERT_TRUE(map());
    EXPECT_EQ(game().shell->music, std::vector<std::string>{"bgm_3"});
    EXPECT_FALSE(h().is_visible("HUD/player_hud/Map"));
    EXPECT_TRUE(h().is_visible("HUD/player_hud/Inventory"));
    EXPECT_FALSE(h().is_visible("HUD/player_hud/Gauge/PowerNotice"));
}

// Moving straight from one location to another must clear the first outline as well as show the
// second, so no two stay lit.
TEST_F(MapTest, HoverShowsTheLocationsOutline) {
    arrive();
    EXPECT_FALSE(h().is_visible("camera/buttons/research_team/Outline"));
    ASSERT_OK(h().hover("camera/buttons/research_team"));
    EXPECT_TRUE(h().is_visible("camera/buttons/research_team/Outline"));
    ASSERT_OK(h().hover("camera/buttons/hallway"));
    EXPECT_FALSE(h().is_visible("camera/buttons/research_team/Outline"));
    EXPECT_TRUE(h().is_visible("camera/buttons/hallway/Outline"));
}

// Works with raw input events, since the point within the button matters here and a click by node
// path does not let the test choose it.
TEST_F(MapTest, OnlyAPressInsideTheLocationsShapeCounts) {
    arrive();
    auto* button = dynamic_cast<eng::TextureButton*>(h().find("camera/buttons/keltra_038"));
    ASSERT_TRUE(button);
    // A corner of the picture's box lies outside its rounded shape.
    eng::Vec2 outside{-1, -1};
    // (-1, -1) stands for "no corner found", and the assertion after the loop rejects it. If
    // several corners lie outside the shape, the last one tried is used.
    for (eng::Vec2 p : {eng::Vec2(1, 1), eng::Vec2(188, 1), eng::Vec2(1, 378), eng::Vec2(188, 378)})
        if (!button->has_point(p)) outside = p;
    ASSERT_NE(outside, eng::Vec2(-1, -1));
    // Events carry canvas positions, so points in the button's own coordinates go through
    // to_global first.
    auto press = [&](eng::Vec2 canvas, bool down) {
        eng::InputEvent e;
        e.type = eng::InputType::mouse_button;
        e.button = eng::MouseButton::left;
        e.pressed = down;
        e.position = canvas;
        h().app().inject(e);
    };
    const eng::Vec2 at = button->to_global(outside);
    press(at, true);
    press(at, false);
    h().frames(1);
    // An empty active_location means that no prompt is open; declining a prompt empties it again.
    EXPECT_FALSE(map()->active_location);
    // The right button inside the shape does nothing either; the left one starts the prompt.
    const eng::Vec2 middle = button->to_global(button->size() * 0.5);
    eng::InputEvent right;
    right.type = eng::InputType::mouse_button;
    right.button = eng::MouseButton::right;
    right.pressed = true;
    right.position = middle;
    h().app().inject(right);
    h().frames(1);
    EXPECT_FALSE(map()->active_location);
    // No release follows: the press alone must start the prompt.
    press(middle, true);
    h().frames(1);
    EXPECT_EQ(map()->active_location, "keltra_038");
}

// Follows a trip from question to new scene: the HUD gives way to the prompt, and Yes stores the
// power, writes one save and changes scene once.
TEST_F(MapTest, YesOnTheMachineSavesPowerAndOpensTheMachineScreen) {
    arrive();
    h().advance(2.0);
    ASSERT_OK(h().click("camera/buttons/orvane"));
    EXPECT_FALSE(h().is_visible("HUD"));
    EXPECT_EQ(map()->active_location, "orvane");
    EXPECT_EQ(h().text_of("action_box/Panel/Message"), "[center]Do you want to proceed to Orvane?[/center]");
    EXPECT_EQ(box_text("Info/Scene"), "[center]ORVANE[/center]");
    EXPECT_NE(box_text("Info/Scene2").find("It can 'refine' or alter objects placed within it"),
              std::string::npos);
    // The centre is already at its target right after the click, while the zoom still needs time
    // to reach 1.5.
    EXPECT_EQ(center(), eng::Vec2(550, 415));
    h().advance(1.6);  // the zoom runs on while the question holds the game
    EXPECT_DOUBLE_EQ(zoom(), 1.5);
    // Read before confirming, because the map and its HUD are no longer the current scene
    // afterwards. The stored power must equal exactly what the bar showed.
    const double shown = map()->hud()->power_bar()->value();
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_EQ(globals().power_real(), shown);
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_EQ(game().shell->scene_changes, std::vector<std::string>{"main/orvane"});
    EXPECT_EQ(h().tree().current_scene_path(), "main/orvane");
}

TEST_F(MapTest, NoZoomsBackOutOverTwoSecondsAndShowsTheHud) {
    arrive();
    ASSERT_OK(h().click("camera/buttons/hallway"));
    // Lets the zoom in finish, so that the way back starts from the full 1.5.
    h().advance(1.6);
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    EXPECT_TRUE(h().is_visible("HUD"));
    EXPECT_FALSE(map()->active_location);
    // The centre returns at once; the zoom alone takes the two seconds. It is checked halfway, at
    // 1.0 s, and just past the end, at 1.0 + 1.05 = 2.05 s.
    EXPECT_EQ(center(), GameMap::REST_CENTER);
    h().advance(1.0);
    EXPECT_GT(zoom(), 1.0);
    EXPECT_LT(zoom(), 1.5);
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(zoom(), 1.0);
    EXPECT_TRUE(game().shell->scene_changes.empty());
    EXPECT_EQ(game().save_writes, 0);
}

// Guards against two zooms running at once: one left over from declining would keep pulling the
// value down against the new one.
TEST_F(MapTest, ASecondLocationDuringTheZoomOutStopsItAndZoomsIn) {
    arrive();
    ASSERT_OK(h().click("camera/buttons/hallway"));
    h().advance(1.6);
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    h().advance(0.5);
    const double midway = zoom();
    ASSERT_LT(midway, 1.5);
    ASSERT_OK(h().click("camera/buttons/keltra_212"));
    EXPECT_EQ(center(), eng::Vec2(190, 415));
    h().advance(0.2);
    EXPECT_GT(zoom(), midway);  // rising again, not still falling
    // With the 0.2 s above this makes 1.6 s, the time the other tests also allow for a full zoom
    // in.
    h().advance(1.4);
    EXPECT_DOUBLE_EQ(zoom(), 1.5);
    EXPECT_EQ(map()->active_location, "keltra_212");
    EXPECT_EQ(box_text("Info/Scene"), "[center]KELTRA 212[/center]");
}

TEST_F(MapTest, LabWithEmptyDescriptionAndALocationWithoutAScreen) {
    arrive();
    ASSERT_OK(h().click("camera/buttons/materials_research_lab"));
    EXPECT_EQ(h().text_of("action_box/Panel/Message"),
              "[center]Do you want to proceed to Materials Research Lab?[/center]");
    EXPECT_EQ(box_text("Info/Scene"), "[center]MATERIALS RESEARCH LAB[/center]");
    EXPECT_EQ(box_text("Info/Scene2"), "");
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    // Waits out the two-second zoom back, so the next location is picked from the resting view.
    h().advance(2.1);

    ASSERT_OK(h().click("camera/buttons/keltra_291"));
    EXPECT_NE(box_text("Info/Scene2"), "");
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    // No screen: saved, and the map stays zoomed in on the location.
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_TRUE(game().shell->scene_changes.empty());
    // Yes was pressed right after the location, with the zoom in still under way; confirming must
    // let it run to its end.
    h().advance(1.6);
    EXPECT_DOUBLE_EQ(zoom(), 1.5);
    EXPECT_EQ(center(), eng::Vec2(190, 210));
    EXPECT_TRUE(h().is_visible("HUD"));
    EXPECT_EQ(h().tree().current_scene_path(), "main/game_map");
    // Another location in view can be picked from there.
    ASSERT_OK(h().click("camera/buttons/research_team"));
    EXPECT_EQ(map()->active_location, "research_team");
}

// Whatever room is zoomed on, every frame of the zoom in and back out shows the map picture only,
// never the ground around it (the hallway runs along the bottom edge, keltra_038 by the right one).
TEST_F(MapTest, EveryZoomedViewStaysOnTheMapPicture) {
    arrive();
    auto* picture = dynamic_cast<eng::Control*>(h().find("camera/Background"));
    ASSERT_TRUE(picture);
    // The picture's edges in map coordinates, the same space that view_to_world returns below.
    const eng::Vec2 lo = picture->position(), hi = picture->position() + picture->size();
    eng::Node* buttons = h().find("camera/buttons");
    ASSERT_TRUE(buttons);
    for (const auto& child : buttons->children()) {
        const std::string key = child->name();
        SCOPED_TRACE(key);
        ASSERT_OK(h().click("camera/buttons/" + key));
        auto inside = [&](const char* when) {
            // The view's corners, through the camera, in map coordinates.
            const eng::Vec2 a = map()->camera()->view_to_world(eng::Vec2(0, 0));
            const eng::Vec2 b = map()->camera()->view_to_world(map()->camera()->view_size());
            // Absorbs rounding when the view rests exactly on an edge of the picture.
            const double e = 1e-6;
            EXPECT_TRUE(a.x >= lo.x - e && a.y >= lo.y - e && b.x <= hi.x + e && b.y <= hi.y + e)
                << when << " at zoom " << zoom() << ": shows (" << a.x << ", " << a.y << ")-(" << b.x << ", "
                << b.y << ")";
            // HasFailure covers the whole test so far, so the first bad frame ends the loop
            // instead of being reported again for every later frame.
            return !::testing::Test::HasFailure();
        };
        // The check runs before each frame, so the starting view is covered too. The loop has to
        // outlast the zoom, or the 1.5 expected after it is not reached.
        for (int f = 0; f < 100 && inside("zooming in"); ++f) h().frames(1);
        EXPECT_DOUBLE_EQ(zoom(), 1.5);
        // The centre asked for is still the room's middle; only the view shown is held back.
        auto* button = dynamic_cast<MapButton*>(child->controller());
        ASSERT_TRUE(button);
        EXPECT_EQ(center(), button->zoom_target());
        ASSERT_OK(h().click("action_box/Panel/Decline"));
        for (int f = 0; f < 130 && inside("zooming out"); ++f) h().frames(1);
        EXPECT_DOUBLE_EQ(zoom(), 1.0);
        // Going on would mislead: after a failure inside() returns false at once, no frames would
        // run for the next room, and its zoom checks would fail as well.
        if (HasFailure()) return;
    }
}

// Each room's name plate (drawn in outlines, spelled out in the picture's title) reads what the
// prompt calls the room: its header in the map's texts, the prompt's name in capitals.
TEST_F(MapTest, EveryNamePlateReadsTheNameThePromptUses) {
    arrive();
    eng::Node* buttons = h().find("camera/buttons");
    ASSERT_TRUE(buttons);
    // Fixes the number of rooms, so the loop cannot pass by visiting too few. A new room has to be
    // counted here.
    ASSERT_EQ(buttons->children().size(), 8u);
    for (const auto& child : buttons->children()) {
        const std::string key = child->name();
        SCOPED_TRACE(key);
        // The button's node name is the key to everything compared here: the picture's file name,
        // the prompt's name and the entry in the map's texts.
        std::ifstream in(h().tree().layouts().root_dir() / "art/map" / (key + ".svg"));
        // The extra parentheses keep this from being parsed as a function declaration. A file that
        // cannot be opened gives an empty string, which then fails the title check.
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t open = svg.find("<title>"), close = svg.find("</title>");
        ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << "the plate has no title";
        // 7 is the length of "<title>". For "<title>ORVANE</title>" found at 0, the closing tag is
        // at 13, so 13 - 0 - 7 = 6 characters are taken from position 7.
        const std::string plate = svg.substr(open + 7, close - open - 7);
        std::string prompt = GameMap::prompt_name(key);
        // toupper is undefined for negative values, hence the cast to unsigned char. Digits and
        // spaces pass unchanged, so "Keltra 038" becomes "KELTRA 038".
        for (char& c : prompt) c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(plate, prompt);
        EXPECT_EQ(plate, map()->scene_info(key).get("header").as_text());
    }
}

TEST_F(MapTest, PromptNames) {
    EXPECT_EQ(GameMap::prompt_name("orvane"), "Orvane");
    EXPECT_EQ(GameMap::prompt_name("research_team"), "Research Team");
    EXPECT_EQ(GameMap::prompt_name("keltra_038"), "Keltra 038");
    EXPECT_EQ(GameMap::prompt_name("materials_research_lab"), "Materials Research Lab");
}

TEST_F(MapTest, EndPanelsCloseButtonStandsClearOfItsHeading) {
    arrive([](TestGame& g) {
        g.globals->set_research_level(4);
        g.globals->set_upgrade_level(9);
    });
    // The panel appears one second after arrival; the rest of the time lets it settle before its
    // parts are measured.
    h().advance(1.8);
    auto* title = dynamic_cast<eng::Control*>(h().find("game_end/Panel/Title"));
    auto* close = dynamic_cast<eng::Control*>(h().find("game_end/Panel/Close"));
    ASSERT_TRUE(title && close);
    const eng::Rect2 a = title->global_rect(), b = close->global_rect();
    // Two boxes are apart if one ends before the other begins on either axis. Touching edges count
    // as apart.
    const bool apart = a.position.x + a.size.x <= b.position.x || b.position.x + b.size.x <= a.position.x ||
                       a.position.y + a.size.y <= b.position.y || b.position.y + b.size.y <= a.position.y;
    EXPECT_TRUE(apart) << "the close button lies over the heading";
}

// The waits of 0.9 s and then 0.15 s bracket the one-second delay from both sides.
TEST_F(MapTest, EndPanelOneSecondAfterEveryArrivalOnceTheGameIsComplete) {
    arrive([](TestGame& g) {
        g.globals->set_research_level(4);
        g.globals->set_upgrade_level(9);
    });
    h().advance(0.9);
    EXPECT_FALSE(h().is_visible("game_end"));
    h().advance(0.15);
    EXPECT_TRUE(h().is_visible("game_end"));
    EXPECT_TRUE(map()->game_end()->is_shown());
    h().advance(0.6);
    EXPECT_NE(h().text_of("game_end/Panel/Text").find("Research Level 4"), std::string::npos);
    EXPECT_FAILS(h().click("camera/buttons/orvane"), "");  // the panel holds the pointer
    ASSERT_OK(h().click("game_end/Panel/Close"));
    h().advance(0.6);
    EXPECT_FALSE(h().is_visible("game_end"));
    // Leaves for another screen and comes back, to show that closing the panel does not keep it
    // away at the next arrival.
    ASSERT_OK(h().click("camera/buttons/orvane"));
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    h().advance(0.5);
    ASSERT_OK(h().goto_scene("main/game_map"));
    h().advance(1.05);
    EXPECT_TRUE(h().is_visible("game_end"));
}

// Research level 4 is enough, but upgrade level 8 is one short of the 9 that brings the panel up
// above. Two seconds is well past its delay.
TEST_F(MapTest, EndPanelNeedsBothConditions) {
    arrive([](TestGame& g) {
        g.globals->set_research_level(4);
        g.globals->set_upgrade_level(8);
    });
    h().advance(2.0);
    EXPECT_FALSE(h().is_visible("game_end"));
}

TEST_F(MapTest, ArrivalStocksTheMissingCategoriesASecondApart) {
    arrive([](TestGame& g) {
        g.globals->set_research_level(2);
        // A new game already holds one metal item, so the list is emptied to make both categories
        // missing.
        g.globals->item_list().map()->clear();
    });
    h().advance(0.9);
    EXPECT_TRUE(globals().item_list().map()->empty());
    h().advance(0.15);
    ASSERT_EQ(globals().item_list().map()->size(), 1u);
    EXPECT_EQ(game().item_data->find(globals().item_list().map()->keys()[0])->category, "metal");
    // 2.05 s after arrival the second grant is in. Keys are read by position, so metal must come
    // first and organic second, each with its own notification and save.
    h().advance(1.0);
    ASSERT_EQ(globals().item_list().map()->size(), 2u);
    EXPECT_EQ(game().item_data->find(globals().item_list().map()->keys()[1])->category, "organic");
    EXPECT_EQ(game().shell->notifications.size(), 2u);
    EXPECT_EQ(game().save_writes, 2);
}

TEST_F(MapTest, ArrivalWithOnlyMetalGrantsOneOrganicItem) {
    arrive([](TestGame& g) { g.globals->set_research_level(2); });
    // Long enough for a second grant to show up, so the single notification and save prove that
    // the metal already held is not granted again.
    h().advance(3.0);
    ASSERT_EQ(globals().item_list().map()->size(), 2u);
    const ItemRecord* granted = game().item_data->find(globals().item_list().map()->keys()[1]);
    EXPECT_EQ(granted->category, "organic");
    EXPECT_EQ(granted->type, "rough");
    EXPECT_EQ(game().shell->notifications.size(), 1u);
    EXPECT_EQ(game().save_writes, 1);
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// Pictures of the map for a person to look at; not run by CTest (DISABLED_).
// Run: ORVANE_SHOTS=DIR map_tests --gtest_also_run_disabled_tests --gtest_filter='*Look*'
TEST_F(MapTest, DISABLED_Look) {
    arrive([](TestGame& g) {
        g.globals->set_research_level(4);
        g.globals->set_upgrade_level(9);
    });
    // Without the variable the pictures go to /tmp.
    const char* env = std::getenv("ORVANE_SHOTS");
    const std::filesystem::path dir = env ? env : "/tmp";
    h().advance(1.8);
    ASSERT_OK(h().screenshot(dir / "map_end_panel.png"));
    // The open panel holds the pointer, so it must be closed before the hover and clicks below can
    // reach the map.
    ASSERT_OK(h().click("game_end/Panel/Close"));
    h().advance(0.6);
    ASSERT_OK(h().hover("camera/buttons/research_team"));
    ASSERT_OK(h().screenshot(dir / "map_rest.png"));
    ASSERT_OK(h().click("camera/buttons/keltra_212"));
    h().advance(1.6);
    ASSERT_OK(h().screenshot(dir / "map_zoomed_prompt.png"));
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    // Each location is left to zoom out fully before the next is chosen, and zoomed in for 1.6 s
    // before its picture, so no shot catches a zoom midway.
    h().advance(2.1);
    ASSERT_OK(h().click("camera/buttons/hallway"));
    h().advance(1.6);
    ASSERT_OK(h().screenshot(dir / "map_zoomed_hallway.png"));
    ASSERT_OK(h().click("action_box/Panel/Decline"));
    h().advance(2.1);
    ASSERT_OK(h().click("camera/buttons/materials_research_lab"));
    h().advance(1.6);
    ASSERT_OK(h().screenshot(dir / "map_zoomed_lab.png"));
}

}  // namespace
}  // namespace orvane::testing
