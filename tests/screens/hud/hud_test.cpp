// The player HUD as a player meets it: regeneration, the gauge texts, the buttons each screen shows,
// the pause menu, the power save and the unfinished-area notice.
#include "engine/ui/button.h"
#include "hud_fixture.h"
#include "screens/hud/player_hud_bar.h"

namespace orvane::testing {
namespace {

// Plays the HUD through clicks and simulated time, and checks what it shows against what it writes
// to the record. Each test boots a screen, takes the PlayerHud from the tree and advances the
// clock, where power regenerates in half-second ticks. Power and reputation live in the HUD while
// a screen is open and reach Globals when the HUD saves or updates. Changes of screen, save writes
// and unfinished-area notices are counted by the fixture, so leaving through a button can be
// checked from the recorder.
class HudTest : public GameTest {};

TEST_F(HudTest, FreshGameRegeneratesTwoPowerASecond) {
    boot("main/orvane");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->power, 450);
    EXPECT_EQ(p->max_power, 1000);
    // 450 of 1000 is 45%.
    EXPECT_EQ(h().text_of("player_hud/Gauge/Percentage"), "45%");
    h().advance(0.5);
    EXPECT_EQ(p->power, 451);
    h().advance(0.5);
    EXPECT_EQ(p->power, 452);
    // The bar follows within one tick; the percentage follows the bar.
    h().advance(0.5);
    // At 1.5 s the third tick has just made power 453, while the bar still stands near 452, the
    // level of the tick before.
    EXPECT_NEAR(p->power_bar()->value(), 452.0, 0.6);
    EXPECT_EQ(p->power, 453);
}

TEST_F(HudTest, RegenerationRateAndClampAtTheMaximum) {
    struct Case {
        double start;
        int64_t regen;
        double after_tick;
    };
    // Regeneration of 2 gives 450 + 1 + 2 = 453. From 998.5 a gain of 1 + 1 would pass 1000, so
    // the clamp decides the result.
    const Case cases[] = {
        {450, 2, 453},     // 1 + energy_regen_rate per tick
        {1000, 0, 1000},   // at the maximum it stays
        {1240, 0, 1000},   // lifted above by an item: cut back at the next tick
        {998.5, 1, 1000},  // a real level from an old save becomes whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        boot("main/orvane", [&](TestGame& g) { g.globals->set_energy_regen_rate(c.regen); });
        PlayerHud* p = hud();
        ASSERT_TRUE(p);
        p->power = c.start;
        h().advance(0.5);
        EXPECT_EQ(p->power, c.after_tick);
        // Ends this case's game by hand, because boot() replaces game_ before harness_, the
        // reverse of the order that TearDown keeps. The framework's own call after the last case
        // finds no harness and returns at once.
        TearDown();
    }
}

TEST_F(HudTest, PowerNoticeReadsReadyWhenPowerCoversTheCost) {
    boot("main/orvane");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    // The bar runs to 1000, so a cost of 200 reads as 20%. Power equal to the cost already counts
    // as ready; 199 does not.
    p->requirement_bar()->set_value(200);
    p->power = 200;
    p->update_power_notice("fine");
    auto* notice = p->powernotice();
    EXPECT_EQ(notice->text(), "[color=green]READY[/color] (20% required)");
    EXPECT_EQ(notice->get_parsed_text(), "READY (20% required)");
    p->power = 199;
    p->update_power_notice("fine");
    EXPECT_EQ(notice->text(), "[color=red]INSUFFICIENT POWER[/color] (20% required)");
    // 333 of 1000 is 33.3%, which shows that the notice keeps a fraction where 200 gave a plain
    // 20.
    p->requirement_bar()->set_value(333);
    p->update_power_notice("veryfine");
    EXPECT_EQ(notice->get_parsed_text(), "INSUFFICIENT POWER (33.3% required)");
}

TEST_F(HudTest, EachScreenShowsItsOwnButtons) {
    struct Case {
        const char* scene;
        bool dev;
        bool notice, map, editor, backing;
        const char* leftmost;  // the backing starts just left of this button
    };
    const Case cases[] = {
        {"main/orvane", false, true, true, false, false, "History"},
        {"main/hallway", false, false, true, false, false, "History"},
        {"main/research_team", true, false, true, true, true, "InventoryEditor"},
        {"main/testing_zone", false, false, true, false, true, "History"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        boot(c.scene, [&](TestGame& g) { g.globals->dev_mode = c.dev; });
        EXPECT_EQ(h().is_visible("player_hud/Gauge/PowerNotice"), c.notice);
        EXPECT_EQ(h().is_visible("player_hud/Map"), c.map);
        EXPECT_EQ(h().is_visible("player_hud/InventoryEditor"), c.editor);
        EXPECT_EQ(h().is_visible("player_hud/bg_black"), c.backing);
        // The position is checked even where the backing is hidden: its left edge belongs 30 to
        // the left of the leftmost button, which is the editor button only on the developer's
        // screen.
        EXPECT_NEAR(h().position_of("player_hud/bg_black").x,
                    h().position_of(std::string("player_hud/") + c.leftmost).x - 30, 0.01);
        TearDown();
    }
}

TEST_F(HudTest, ARaisedMaximumIsAdoptedAtOnceAndNeverSavedBackOlder) {
    boot("main/research_team");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    globals().set_max_power(1200);  // an upgrade completed on this screen
    h().frames(1);
    EXPECT_EQ(p->max_power, 1200);
    EXPECT_EQ(p->power_bar()->max_value(), 1200);
    EXPECT_EQ(p->requirement_bar()->max_value(), 1200);
    p->power = 1190;  // above the old maximum of 1000
    h().advance(1.0);
    EXPECT_EQ(p->power, 1192);  // two ticks of one each, past the old maximum
    // Even a save right after the raise, before a frame ran, keeps the new maximum.
    globals().set_max_power(1400);
    ASSERT_OK(h().click("player_hud/Map"));
    EXPECT_EQ(globals().max_power(), 1400);
    // This second Save works on the same Globals, so after continue_save the maximum checked below
    // is the one read from the file.
    Save reread(*game().globals, h().data_dir());
    ASSERT_TRUE(reread.continue_save());
    EXPECT_EQ(globals().max_power(), 1400);
}

TEST_F(HudTest, MapButtonSavesThePowerStateAndLeavesForTheMap) {
    boot("main/orvane");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    h().advance(2.0);
    // The bar's value is kept, not p->power, because the bar may lag by a tick and the record must
    // match what the player saw.
    const double shown = p->power_bar()->value();
    ASSERT_OK(h().click("player_hud/Map"));
    EXPECT_EQ(game().shell->scene_changes, std::vector<std::string>{"main/game_map"});
    EXPECT_EQ(globals().power_real(), shown);
    // Leaving for the map writes the save file exactly once; the fixture counts a write each time
    // the store asks for the time.
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_TRUE(game().save->exists());
}

TEST_F(HudTest, PauseMenuPausesBlocksClicksBeneathAndResumes) {
    boot("main/orvane");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    int beneath = 0;
    auto* button = dynamic_cast<eng::ui::Button*>(h().find("Beneath"));
    ASSERT_TRUE(button);
    button->pressed.connect(nullptr, [&] { ++beneath; });
    ASSERT_OK(h().click("Beneath"));
    EXPECT_EQ(beneath, 1);

    ASSERT_OK(h().click("player_hud/Pause"));
    h().advance(0.5);
    EXPECT_TRUE(h().tree().is_paused());
    EXPECT_TRUE(p->pausemenu_open());
    const double power = p->power;
    // Two seconds would be four ticks in a running game, so an unchanged value shows that
    // regeneration stands still.
    h().advance(2.0);
    EXPECT_EQ(p->power, power);  // regeneration holds with the game
    // The open menu must keep clicks from the screen and from the HUD's other buttons, so the
    // counter stays at 1.
    EXPECT_FAILS(h().click("Beneath"), "");
    EXPECT_FAILS(h().click("player_hud/Inventory"), "");
    EXPECT_EQ(beneath, 1);

    // The settings panel opens over the paused game and still answers.
    ASSERT_OK(h().click("player_hud/Pausemenu/Panel/Settings"));
    Settings* settings = Settings::of(h().find("player_hud/settings"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->is_open());
    h().advance(0.6);
    ASSERT_OK(h().click("player_hud/settings/Panel/Close"));
    h().advance(0.6);
    EXPECT_FALSE(settings->is_open());
    // Closing the settings must not resume the game; that is left to the Resume button.
    EXPECT_TRUE(h().tree().is_paused());

    ASSERT_OK(h().click("player_hud/Pausemenu/Panel/Resume"));
    h().advance(0.5);
    EXPECT_FALSE(h().tree().is_paused());
    EXPECT_FALSE(h().is_visible("player_hud/Pausemenu"));
    ASSERT_OK(h().click("Beneath"));
    EXPECT_EQ(beneath, 2);
}

TEST_F(HudTest, MainMenuFromThePauseMenuSavesPowerFirst) {
    boot("main/hallway");
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    h().advance(3.0);
    ASSERT_OK(h().click("player_hud/Pause"));
    h().advance(0.4);
    // Read while the game is paused, so no tick can raise the power between this line and the
    // press.
    const double shown = p->power_bar()->value();
    ASSERT_OK(h().click("player_hud/Pausemenu/Panel/Menu"));
    EXPECT_EQ(game().shell->scene_changes, std::vector<std::string>{"game/main_menu"});
    EXPECT_EQ(globals().power_real(), shown);
    EXPECT_EQ(game().save_writes, 1);
}

TEST_F(HudTest, ReputationIsShownAndWrittenIntoTheRecord) {
    boot("main/hallway", [](TestGame& g) { g.globals->set_reputation(35); });
    PlayerHud* p = hud();
    ASSERT_TRUE(p);
    EXPECT_EQ(h().text_of("player_hud/Reputation"), "[center]35");
    // The HUD works on its own reputation value; update_hud carries it to both the label and the
    // record, here 35 + 10 = 45.
    p->reputation += 10;
    p->update_hud();
    EXPECT_EQ(h().text_of("player_hud/Reputation"), "[center]45");
    EXPECT_EQ(globals().reputation(), 45);
}

TEST_F(HudTest, UnfinishedAreaNoticeAfterOneSecondOfRunningTime) {
    boot("main/testing_zone");
    h().advance(0.5);
    EXPECT_EQ(game().wip_notices, 0);
    // A second of paused time does not count.
    h().tree().set_paused(true);
    h().advance(1.0);
    EXPECT_EQ(game().wip_notices, 0);
    h().tree().set_paused(false);
    // 0.5 s before the pause and 0.6 s after it make 1.1 s of running time, enough for the notice.
    h().advance(0.6);
    EXPECT_EQ(game().wip_notices, 1);
    h().advance(5.0);
    EXPECT_EQ(game().wip_notices, 1);  // once a visit
    // Every visit greets again; a finished area never does.
    ASSERT_OK(h().goto_scene("main/testing_zone"));
    h().advance(1.1);
    EXPECT_EQ(game().wip_notices, 2);
    ASSERT_OK(h().goto_scene("main/hallway"));
    h().advance(3.0);
    EXPECT_EQ(game().wip_notices, 2);
}

TEST(HudFormat, PercentagesRoundToHundredths) {
    EXPECT_EQ(format_percent(45.0), "45");
    EXPECT_EQ(format_percent(45.1), "45.1");
    EXPECT_EQ(format_percent(33.3333), "33.33");
    EXPECT_EQ(format_percent(66.666), "66.67");
    EXPECT_EQ(format_percent(0.0), "0");
    EXPECT_EQ(format_percent(100.0), "100");
}

}  // namespace
}  // namespace orvane::testing
