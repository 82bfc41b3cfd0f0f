// Turning items into power, leaving the screen in the middle of things, and the intake's refusal while
// an output waits.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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

// AddPower, the intake, Cancel, take-back and the HUD's inventory pressed in every order around the
// cover's slide: each panel keeps the purpose it was opened for, and only an item chosen in a panel
// opened for power is turned into power.
class CoverRaceTest;
using Step = std::function<void(CoverRaceTest&)>;
struct CoverRace {
    const char* id;
    const char* name;
    Step setup;  // before the race (its sounds are not counted)
    Step race;
    std::string intake;  // the item on the intake at the end, "" for none
    int64_t m3f, m1a;    // held at the end
    int conversions;
    bool refused_click;  // a press was refused with the dial's click
    bool add_power_enabled;
};

void PrintTo(const CoverRace& c, std::ostream* os) {
    *os << c.name;
}

class CoverRaceTest : public MachineTest, public ::testing::WithParamInterface<CoverRace> {
public:
    static std::vector<CoverRace> cases();
};

std::vector<CoverRace> CoverRaceTest::cases() {
    auto click = [](std::string part) { return [part](CoverRaceTest& t) { ASSERT_OK(t.h().click(part)); }; };
    auto blocked = [](const char* part) {
        return [part](CoverRaceTest& t) { EXPECT_FAILS(t.h().click(part), "") << part; };
    };
    auto wait = [](double s) { return [s](CoverRaceTest& t) { t.h().advance(s); }; };
    auto choose = [](const char* code) { return [code](CoverRaceTest& t) { ASSERT_TRUE(t.choose(code)); }; };
    auto panel = [](bool open, bool select) {
        return [open, select](CoverRaceTest& t) {
            EXPECT_EQ(t.items().is_open(), open);
            if (open) {
                EXPECT_EQ(t.h().is_visible(SELECT), select);
            }
        };
    };
    auto steps = [](std::vector<Step> list) {
        return [list](CoverRaceTest& t) {
            for (size_t i = 0; i < list.size() && !::testing::Test::HasFatalFailure(); ++i) {
                SCOPED_TRACE("step " + std::to_string(i));
                list[i](t);
            }
        };
    };
    const Step none = [](CoverRaceTest&) {};
    const Step loaded = [](CoverRaceTest& t) { ASSERT_TRUE(t.place("m3f")); };
    const Step running = [](CoverRaceTest& t) {
        ASSERT_TRUE(t.place("m3f"));
        ASSERT_TRUE(t.turn_to("1:1"));
        ASSERT_OK(t.h().click(CONFIRM));
    };
    return {
        {"IntakeDuringTheSlide",
         "AddPower, then the intake during the slide: refused; the panel opens for power", none,
         steps({click(ADD_POWER), wait(0.3), click(INTAKE), panel(false, false), wait(0.6), panel(true, true),
                choose("m1a")}),
         "", 1, 1, 1, true, true},
        {"IntakeTwiceDuringTheSlide", "AddPower, then the intake twice during the slide, then Close", none,
         steps({click(ADD_POWER), wait(0.2), click(INTAKE), wait(0.2), click(INTAKE), panel(false, false),
                wait(0.5), panel(true, true), click(CLOSE)}),
         "", 1, 2, 0, true, true},
        {"AddPowerBehindTheIntakePanel", "the intake, then AddPower behind the open panel", none,
         steps({click(INTAKE), wait(0.3), blocked(ADD_POWER), choose("m1a")}), "m1a", 1, 1, 0, false, true},
        {"AddPowerAsTheIntakePanelHides", "the intake's choice, then AddPower as the panel hides", none,
         steps({click(INTAKE), wait(0.3), click(tile("m1a")), click(SELECT), wait(0.25), click(ADD_POWER),
                wait(0.8), panel(true, true), choose("m3f")}),
         "m1a", 0, 1, 1, false, false},
        {"AddPowerTwice", "AddPower twice: the second press finds it disabled", none,
         steps({click(ADD_POWER), wait(0.3), blocked(ADD_POWER), wait(0.6), panel(true, true), click(CLOSE)}),
         "", 1, 2, 0, false, true},
        {"CancelDuringTheSlide",
         "Cancel during the slide: the item comes back, AddPower stays shut meanwhile", running,
         steps({click(ADD_POWER), wait(0.3), click(CANCEL), blocked(ADD_POWER), wait(0.6), panel(true, true),
                click(CLOSE)}),
         "", 1, 2, 0, false, true},
        {"TakeBackDuringTheSlide", "take-back during the slide: the same", loaded,
         steps({click(ADD_POWER), wait(0.3), click(TAKE_BACK), blocked(ADD_POWER), wait(0.6),
                panel(true, true), choose("m3f")}),
         "", 0, 2, 1, false, true},
        {"BrowsingDuringTheSlide", "the HUD's inventory opened during the slide is not taken over", none,
         steps({click(ADD_POWER), wait(0.3), click("player_hud/Inventory"), wait(0.6), panel(true, false),
                click(CLOSE)}),
         "", 1, 2, 0, false, true},
        {"IntakeAsTheCoverSlidesBack", "Close of the power panel, then the intake as the cover slides back",
         none,
         steps({click(ADD_POWER), wait(0.8), click(CLOSE), wait(0.3), click(INTAKE), panel(true, true),
                choose("m1a")}),
         "m1a", 1, 1, 0, false, true},
    };
}

TEST_P(CoverRaceTest, ThePanelKeepsItsPurposeAndOnlyAChoiceForPowerIsSpent) {
    const CoverRace& c = GetParam();
    SCOPED_TRACE(c.name);
    open(true, with_items({{"m3f", 1}, {"m1a", 2}}));
    h().advance(1.1);
    c.setup(*this);
    if (HasFatalFailure()) return;
    clear_sounds();
    c.race(*this);
    if (HasFatalFailure()) return;
    h().advance(3.0);  // every wait of a conversion and every slide is over
    const std::string intake =
        machine().active_item ? machine().active_item->get("item_code").as_text() : std::string();
    EXPECT_EQ(intake, c.intake);
    EXPECT_EQ(held("m3f"), c.m3f);
    EXPECT_EQ(held("m1a"), c.m1a);
    EXPECT_EQ(machine().conversions_done(), c.conversions);
    EXPECT_EQ(machine().pending_conversions(), 0);
    EXPECT_EQ(has_sound("sfx"), c.refused_click);
    EXPECT_EQ(h().is_enabled(ADD_POWER), c.add_power_enabled);
    EXPECT_FALSE(items().is_open());
    EXPECT_NEAR(h().position_of("dashboard/AddPower/Slot/Inner/Cover").y, 0.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Orders, CoverRaceTest, ::testing::ValuesIn(CoverRaceTest::cases()),
                         [](const ::testing::TestParamInfo<CoverRace>& info) { return info.param.id; });

TEST_F(MachineTest, TheMapButtonDuringARunSavesTheItemBackAndThePowerSpent) {
    open();
    h().advance(1.1);
    ASSERT_TRUE(place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    const double paid = hud().power();
    h().advance(2.0);
    ASSERT_OK(h().click("player_hud/Map"));
    ASSERT_FALSE(scenes().empty());
    EXPECT_EQ(scenes().back(), "main/game_map");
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
    dialogues().clear();
    // The intake door stays shut over the emptied intake until clicked.
    ASSERT_OK(h().click("Doors/IntakeDoor"));
    h().advance(1.05);
    ASSERT_OK(h().click(INTAKE));
    ASSERT_EQ(dialogues().size(), 1u);
    EXPECT_EQ(dialogues()[0].arc, "response");
    EXPECT_EQ(dialogues()[0].key, "default");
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
    globals().scene_changer = scene_flow;  // the menu opens through the real scene flow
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
    globals().scene_changer = scene_flow;  // the real scene flow takes the requests
    const std::string before = globals().queue_path;
    ASSERT_OK(h().click("player_hud/Map"));  // the HUD's own handler asks for the map
    ASSERT_EQ(globals().queue_path, "main/game_map");
    EXPECT_TRUE(orvane::request_screen(game->context(), "game_map"));  // the machine's request
    EXPECT_EQ(globals().previous_scene, before);
    ASSERT_OK(h().advance_until([&] { return h().tree().current_scene_path() == "main/game_map"; }, 10));
}

}  // namespace
}  // namespace machine_test
