// Turning items into power, leaving the screen in the middle of things, and the intake's refusal while
// an output waits.
#include <functional>

#include "machine_fixture.h"

namespace machine_test {
namespace {

// Presses AddPower and chooses an item once the cover has slid up and the panel is open.
::testing::AssertionResult sacrifice(eng::Harness& h, const std::string& code) {
    if (auto c = h.click(ADD_POWER); !c) return eng::check_ok(c);
    h.advance(0.8);
    if (auto c = h.click(tile(code)); !c) return eng::check_ok(c);
    if (auto c = h.click(SELECT); !c) return eng::check_ok(c);
    return ::testing::AssertionSuccess();
}

TEST_F(MachineTest, ConvertingDuringARunAddsPowerAfterItsWaitsAndTheTickClamps) {
    open(true, with_items({{"m3f", 1}, {"m1a", 2}}));
    h().advance(1.1);
    EXPECT_TRUE(h().is_enabled(ADD_POWER));
    ASSERT_TRUE(place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    ASSERT_TRUE(sacrifice(h(), "m1a"));
    EXPECT_EQ(machine().pending_conversions(), 1);
    EXPECT_EQ(held("m1a"), 2);  // taken when the power comes

    // Find the frame where the power lands: the gain is 440, 550 or 660 (plus a tick's 1 at most).
    double gain = 0;
    for (int i = 0; i < 240 && machine().pending_conversions() > 0; ++i) {
        const double before = hud().power();
        h().frames(1);
        gain = hud().power() - before;
    }
    ASSERT_EQ(machine().pending_conversions(), 0);
    const int64_t whole = int64_t(gain) / 110 * 110;
    EXPECT_TRUE(whole == 440 || whole == 550 || whole == 660) << gain;
    EXPECT_LE(gain - double(whole), 1.0);
    EXPECT_EQ(held("m1a"), 1);
    EXPECT_FALSE(h().is_enabled(ADD_POWER));  // one item left in all besides the intake's
    EXPECT_TRUE(machine().is_refining);       // the run goes on
    EXPECT_FALSE(h().is_enabled(POINTER));

    // Above the maximum until the next tick.
    hud().set_power(990 + 440);
    h().advance(0.55);
    EXPECT_DOUBLE_EQ(hud().power(), 1000);
}

TEST_F(MachineTest, ConvertingWithAnEmptyIntakeLeavesThePointerDisabledAndAddsTheBonus) {
    open(true, [](orvane::Globals& g) {
        with_items({{"m1a", 3}})(g);
        g.set_base_energy_increase(100);
    });
    h().advance(1.1);
    ASSERT_TRUE(sacrifice(h(), "m1a"));
    const double start = hud().power();
    ASSERT_OK(h().advance_until([&] { return machine().pending_conversions() == 0; }, 5.0));
    const double gain = hud().power() - start;
    // The ticks of the waits add a few points on top of 540, 650 or 760.
    EXPECT_TRUE((gain >= 540 && gain < 550) || (gain >= 650 && gain < 660) || (gain >= 760 && gain < 770))
        << gain;
    EXPECT_EQ(held("m1a"), 2);
    EXPECT_FALSE(h().is_enabled(POINTER));
    EXPECT_TRUE(h().is_enabled(ADD_POWER));
    EXPECT_FALSE(machine().power_sacrifice_mode);
}

TEST_F(MachineTest, ClosingThePowerSlotsPanelSlidesTheCoverBack) {
    open(true, with_items({{"m1a", 2}}));
    h().advance(1.1);
    ASSERT_OK(h().click(ADD_POWER));
    EXPECT_FALSE(h().is_enabled(ADD_POWER));
    h().advance(0.8);
    EXPECT_NEAR(h().position_of("dashboard/AddPower/Slot/Inner/Cover").y, -230.0, 0.5);
    ASSERT_OK(h().click(CLOSE));
    h().advance(1.1);
    EXPECT_NEAR(h().position_of("dashboard/AddPower/Slot/Inner/Cover").y, 0.0, 0.5);
    EXPECT_TRUE(h().is_enabled(ADD_POWER));
    EXPECT_EQ(held("m1a"), 2);
}

TEST_F(MachineTest, AnItemPlacedMeanwhileIsNotAlsoTurnedIntoPower) {
    // The conversion's unit is taken when its power comes; a unit gone by then gives no power.
    open(true, with_items({{"m1a", 1}, {"m3f", 1}}));
    h().advance(1.1);
    ASSERT_TRUE(sacrifice(h(), "m1a"));
    h().advance(0.3);
    ASSERT_TRUE(place("m1a"));  // the panel is hidden again; the intake takes the only m1a
    const double before = hud().power();
    ASSERT_OK(h().advance_until([&] { return machine().pending_conversions() == 0; }, 5.0));
    EXPECT_LT(hud().power() - before, 10.0);
    EXPECT_EQ(held("m1a"), 0);
    EXPECT_EQ(machine().active_item->get("item_code").as_text(), "m1a");
    EXPECT_TRUE(h().logged("left the inventory"));
}

TEST_F(MachineTest, TheMapButtonDuringARunSavesTheItemBackAndThePowerSpent) {
    open();
    h().advance(1.1);
    ASSERT_TRUE(place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    const double paid = hud().power();
    h().advance(2.0);
    ASSERT_OK(h().click("player_hud/Map"));
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "game_map");
    const eng::Value saved = saved_record();
    ASSERT_TRUE(saved.is_map());
    EXPECT_EQ(saved.get("item_list").get("m3f").get("amount").as_int(), 1);
    EXPECT_LE(saved.get("power").as_real(), paid + 5);  // the 150 paid is not refunded
    EXPECT_FALSE(machine().is_refining);
    EXPECT_FALSE(machine().active_item.has_value());
    // Closing the screen afterwards gives nothing back twice.
    game->take_down_screen();
    EXPECT_EQ(globals().item_list().get("m3f").get("amount").as_int(), 1);
}

TEST_F(MachineTest, LeavingWithAnOutputWaitingReturnsTheIntakeItemAndDropsTheOutput) {
    open();
    h().advance(1.1);
    ASSERT_TRUE(place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(5.2);
    ASSERT_TRUE(machine().output.has_value());
    const std::string made = machine().output->front().item_code;
    game->take_down_screen();
    const eng::Value saved = saved_record();
    EXPECT_EQ(saved.get("item_list").get("m3f").get("amount").as_int(), 1);
    EXPECT_FALSE(saved.get("item_list").map()->has(made));
}

TEST_F(MachineTest, TheIntakeRefusesWhileAnOutputWaits) {
    open();
    h().advance(1.1);
    ASSERT_TRUE(place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(6.5);
    dialogues.clear();
    // The intake door stays shut over the emptied intake until clicked.
    ASSERT_OK(h().click("Doors/IntakeDoor"));
    h().advance(1.05);
    ASSERT_OK(h().click(INTAKE));
    ASSERT_EQ(dialogues.size(), 1u);
    EXPECT_EQ(dialogues[0].arc, "response");
    EXPECT_EQ(dialogues[0].key, "default");
    h().advance(0.5);
    EXPECT_FALSE(items().is_open());
}

}  // namespace
}  // namespace machine_test

namespace machine_test {
namespace {

TEST_F(MachineTest, EntriesOutsideTheCatalogueDoNotMakeTheLastItemConvertible) {
    // A hand-edited save: one real item, a made-up code and an empty entry.
    open(true, with_items({{"m3f", 1}, {"zz9", 5}, {"m1a", 0}}));
    h().advance(1.1);
    EXPECT_FALSE(h().is_enabled(ADD_POWER));
    ASSERT_TRUE(place("m3f"));
    EXPECT_EQ(held("zz9"), 5);  // kept as it was
}

// Every way of leaving mid-run puts the intake item back in the saved record; the power paid stays spent.
void leave_mid_run(MachineTest& t, eng::Harness& h, const std::function<void()>& leave,
                   const std::function<eng::Value()>& saved, const std::function<double()>& power) {
    (void)t;
    h.advance(1.1);
    ASSERT_OK(h.click(INTAKE));
    h.advance(0.3);
    ASSERT_OK(h.click(tile("m3f")));
    ASSERT_OK(h.click(SELECT));
    h.advance(0.3);
    for (int i = 0; i < 3; ++i) ASSERT_OK(h.click(POINTER));
    h.advance(1.2);
    ASSERT_OK(h.click(CONFIRM));
    const double paid = power();
    h.advance(1.0);
    leave();
    const eng::Value record = saved();
    ASSERT_TRUE(record.is_map());
    EXPECT_EQ(record.get("item_list").get("m3f").get("amount").as_int(), 1);
    EXPECT_LT(record.get("power").as_real(), paid + 10);
}

TEST_F(MachineTest, LeavingMidRunByThePauseMenusMainMenuSavesTheItemBack) {
    open();
    leave_mid_run(
        *this, h(),
        [&] {
            ASSERT_OK(h().click("player_hud/Pause"));
            h().advance(0.6);
            ASSERT_OK(h().click("player_hud/Pausemenu/Panel/Menu"));
            ASSERT_OK(
                h().advance_until([&] { return h().tree().current_scene_path() == "game/main_menu"; }, 10));
        },
        [&] { return saved_record(); }, [&] { return hud().power(); });
}

TEST_F(MachineTest, LeavingMidRunByClosingTheScreenSavesTheItemBack) {
    open();
    leave_mid_run(
        *this, h(), [&] { game->take_down_screen(); }, [&] { return saved_record(); },
        [&] { return hud().power(); });
}

}  // namespace
}  // namespace machine_test

namespace machine_test {
namespace {

TEST_F(MachineTest, TheMapIsAskedForOnceWhenTheHudAlreadyAskedForIt) {
    open();
    h().advance(1.1);
    const std::string before = globals().queue_path;
    ASSERT_OK(h().click("player_hud/Map"));  // the HUD's own handler asks for the map
    ASSERT_EQ(globals().queue_path, "main/game_map");
    orvane::machine_services_of(*game)->change_scene("game_map");  // the machine's request, as shipped
    EXPECT_EQ(globals().previous_scene, before);
    ASSERT_OK(h().advance_until([&] { return h().tree().current_scene_path() == "main/game_map"; }, 10));
}

}  // namespace
}  // namespace machine_test
