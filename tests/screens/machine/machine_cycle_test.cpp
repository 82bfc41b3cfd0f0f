// The machine screen played through the harness: a new game's screen, placing and settings, whole
// runs, cancelling, taking back, replacing the intake, split outcomes and the very fine costs.
#include <functional>
#include <map>

#include "machine_fixture.h"

namespace machine_test {
namespace {

using orvane::ItemData;

// Checks the idle state before time is advanced, then the doors once their one-second slide is
// over.
TEST_F(MachineTest, NewGameOpensIdleWithOneItem) {
    open();
    EXPECT_EQ(held("m3f"), 1);
    EXPECT_EQ(globals().item_list().map()->size(), 1u);
    EXPECT_FALSE(h().is_enabled(ADD_POWER));
    EXPECT_FALSE(h().is_enabled(POINTER));
    EXPECT_EQ(h().text_of(NOTICE), "NO ACTIVE ITEM");
    EXPECT_FALSE(h().is_visible(CONFIRM));
    EXPECT_FALSE(h().is_visible(CANCEL));
    EXPECT_FALSE(h().is_visible(TAKE_BACK));
    EXPECT_FALSE(h().is_visible("dashboard/setting_info"));
    EXPECT_NEAR(std::get<double>(h().property("dashboard/PointerPivot", "rotation")), -122.4, 1e-9);
    h().advance(1.05);
    // These x positions recur below: the intake door is open at -236 and shut at 58, the output
    // door shut at 901 and open at 1196.
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), -236.0);
    EXPECT_DOUBLE_EQ(door_x("OutputDoor"), 901.0);
}

TEST_F(MachineTest, PlacingEnablesThePointerAndSettingsShowReadiness) {
    ASSERT_TRUE(open_and_place("m3f"));
    EXPECT_EQ(held("m3f"), 0);
    EXPECT_NE(machine().item_to_be_refined, nullptr);
    EXPECT_TRUE(h().is_visible(TAKE_BACK));
    EXPECT_TRUE(h().is_enabled(POINTER));
    // An item alone does not change the notice; it speaks of power only once a setting is chosen
    // too.
    EXPECT_EQ(h().text_of(NOTICE), "NO ACTIVE ITEM");

    // Five presses step through the settings, the sixth comes back to rough.
    std::vector<std::string> raised;
    machine().dashboard()->update.connect(nullptr, [&](const std::string& s) { raised.push_back(s); });
    // The first press goes from no setting to rough, so six presses cover all five settings and
    // the wrap.
    for (int i = 0; i < 6; ++i) ASSERT_OK(h().click(POINTER));
    EXPECT_EQ(raised, (std::vector<std::string>{"rough", "coarse", "1:1", "fine", "veryfine", "rough"}));

    struct Case {
        std::string setting;
        bool confirm;
        std::string notice;
    };
    // 450 power (plus what a few ticks add) against each cost.
    for (const Case& c : {Case{"veryfine", false, "[color=red]INSUFFICIENT POWER[/color] (80% required)"},
                          Case{"1:1", true, "[color=green]READY[/color] (15% required)"}}) {
        // Power is put back for each case because it regenerates while time advances. Out of 1000,
        // 80% is 800, more than the 450 held, and 15% is 150, which is covered.
        hud().set_power(450);
        ASSERT_TRUE(turn_to(c.setting));
        h().advance(1.1);  // the requirement bar settles and a tick refreshes the notice
        EXPECT_EQ(h().is_visible(CONFIRM), c.confirm) << c.setting;
        EXPECT_EQ(h().text_of(NOTICE), c.notice) << c.setting;
    }
}

TEST_F(MachineTest, ConfirmAppearsOnceRegenerationCoversTheCost) {
    ASSERT_TRUE(open_and_place("m3f", with_items({{"m3f", 1}}, 797)));
    // Set again because opening and placing may have let power regenerate; the test needs to start
    // just under the 800 that veryfine costs.
    hud().set_power(797);
    ASSERT_TRUE(turn_to("veryfine"));
    h().frames(1);
    EXPECT_FALSE(h().is_visible(CONFIRM));
    // Nothing is clicked while waiting: regeneration alone has to bring up the button and the
    // READY notice.
    ASSERT_OK(h().advance_until([&] { return hud().power() >= 800; }, 3.0));
    EXPECT_TRUE(h().is_visible(CONFIRM));
    EXPECT_NE(h().text_of(NOTICE).find("READY"), std::string::npos);
}

// Follows one item from the press of Confirm to the collected result, then checks the same result
// in the ledger, the notification, the save file and the statistics.
TEST_F(MachineTest, WholeOneToOneCycleOnM3f) {
    ASSERT_TRUE(open_and_place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    const double before = hud().power();
    ASSERT_OK(h().click(CONFIRM));
    // The cost is taken at the press, 15% of 1000, and is compared before any time is advanced so
    // that regeneration does not blur it.
    EXPECT_DOUBLE_EQ(hud().power(), before - 150);
    EXPECT_TRUE(machine().is_refining);
    EXPECT_TRUE(h().is_visible(CANCEL));
    EXPECT_FALSE(h().is_visible(TAKE_BACK));
    EXPECT_FALSE(h().is_enabled(INTAKE));
    EXPECT_FALSE(h().is_enabled("Doors/IntakeDoor"));
    EXPECT_TRUE(has_sound("close_l") && has_sound("close_r") && has_sound("sfx_refiner_one"));
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), 58.0);
    EXPECT_DOUBLE_EQ(door_x("OutputDoor"), 901.0);
    EXPECT_TRUE(machine().get<eng::AnimationPlayer>("Cogs/Anim")->is_playing());

    // The run takes 5 seconds from the press.
    h().advance(3.8);
    // 1.05 + 3.8 = 4.85 s after the press there is no output yet; the next 0.3 s passes the
    // five-second mark at 5.15 s.
    EXPECT_FALSE(machine().output.has_value());
    h().advance(0.3);
    ASSERT_TRUE(machine().output.has_value());
    // A copy, because collecting empties machine().output and the codes are still needed
    // afterwards.
    const auto out = *machine().output;
    ASSERT_EQ(out.size(), 1u);
    const orvane::ItemRecord* rec = game->item_data.find(out[0].item_code);
    ASSERT_NE(rec, nullptr);
    // The outcome is picked from several items, so the test checks the rule and not a fixed code:
    // same category, same tier, but a different item.
    EXPECT_EQ(rec->category, "metal");
    EXPECT_EQ(rec->type, "1:1");
    EXPECT_NE(out[0].item_code, "m3f");
    EXPECT_EQ(out[0].amount, 1);
    EXPECT_NE(machine().output_item, nullptr);
    EXPECT_TRUE(machine().output_item->flip_h());
    EXPECT_EQ(machine().item_to_be_refined, nullptr);
    EXPECT_FALSE(machine().get<eng::AnimationPlayer>("Cogs/Anim")->is_playing());
    EXPECT_TRUE(has_sound("done"));
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(door_x("OutputDoor"), 1196.0);

    // Read just before collecting, to compare with the power that the collection writes to the
    // save file.
    const double power_now = hud().power();
    ASSERT_OK(h().click(OUTPUT));
    EXPECT_EQ(held(out[0].item_code), 1);
    EXPECT_EQ(held("m3f"), 0);
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0].first, "Item refined!");
    EXPECT_EQ(notes()[0].second, rec->title + " acquired.");
    EXPECT_FALSE(machine().output.has_value());
    EXPECT_FALSE(h().is_visible(COLLECT));
    EXPECT_EQ(h().text_of(NOTICE), "NO ACTIVE ITEM");

    // The save file holds the collection.
    const eng::Value saved = saved_record();
    ASSERT_TRUE(saved.is_map());
    EXPECT_EQ(saved.get("item_list").get(out[0].item_code).get("amount").as_int(), 1);
    // An item whose last piece is used up leaves the saved map altogether; it does not stay with
    // an amount of 0.
    EXPECT_FALSE(saved.get("item_list").map()->has("m3f"));
    const auto& discovered = *saved.get("item_discovered").list();
    EXPECT_NE(std::find(discovered.begin(), discovered.end(), eng::Value(out[0].item_code)),
              discovered.end());
    const auto& misc = *saved.get("misc_discovered").list();
    EXPECT_NE(std::find(misc.begin(), misc.end(), eng::Value("1:1")), misc.end());
    EXPECT_DOUBLE_EQ(saved.get("power").as_real(), power_now);
    EXPECT_EQ(saved.get("max_power").as_int(), 1000);
    // The statistics count the run, its cost and the item, and are saved with the record.
    const orvane::Statistics& stats = game->save.statistics;
    // The slots follow the dial's order, rough, coarse, 1:1, fine, veryfine, so a 1:1 run counts
    // in the third.
    EXPECT_EQ(stats.runs, (std::array<int64_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(stats.power_spent, 150);
    EXPECT_EQ(stats.refined[size_t(rec->tier_index)], 1);
    EXPECT_GT(stats.power_regenerated, 0);
    EXPECT_GT(stats.play_seconds, 5.0);
    const eng::Value stored = game->save._game_load(orvane::Statistics::TITLE);
    EXPECT_EQ(stored.get("runs"), stats.record().get("runs"));
    EXPECT_EQ(stored.get("refined"), stats.record().get("refined"));
    // Collecting swaps the doors back: the intake opens for the next item and the output shuts.
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), -236.0);
    EXPECT_DOUBLE_EQ(door_x("OutputDoor"), 901.0);
}

TEST_F(MachineTest, CancelRefundsAndLeavesTheIntakeDoorClosed) {
    ASSERT_TRUE(open_and_place("m3f"));
    ASSERT_TRUE(turn_to("1:1"));
    const double before = hud().power();
    ASSERT_OK(h().click(CONFIRM));
    h().advance(2.0);
    EXPECT_FALSE(h().is_visible(OPEN_HINT)) << "a running machine's doors cannot be opened";
    ASSERT_OK(h().click(CANCEL));
    EXPECT_EQ(held("m3f"), 1);
    EXPECT_FALSE(machine().is_refining);
    EXPECT_FALSE(h().is_visible(CANCEL));
    EXPECT_EQ(machine().item_to_be_refined, nullptr);
    // The refund: the paid 150 came back, on top of the ticks of the two seconds.
    EXPECT_GE(hud().power(), before);
    // The upper bound leaves 5 for regeneration, far below 150, so a refund paid twice would fail.
    EXPECT_LE(hud().power(), before + 5);
    // A cancelled run is no run, and its refunded power was not spent.
    EXPECT_EQ(game->save.statistics.total_runs(), 0);
    EXPECT_EQ(game->save.statistics.power_spent, 0);
    // Longer than the whole five-second run, so a run timer that outlived the cancel would have
    // produced an output by now.
    h().advance(6.0);
    EXPECT_FALSE(machine().output.has_value());
    // Unlike collecting, cancelling leaves the intake door shut until the player clicks it.
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), 58.0);
    EXPECT_TRUE(h().is_enabled(INTAKE));
    // The shut door says that a click opens it, until it does.
    EXPECT_TRUE(h().is_visible(OPEN_HINT));
    ASSERT_OK(h().click("Doors/IntakeDoor"));
    EXPECT_FALSE(h().is_visible(OPEN_HINT));
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), -236.0);
    // A run that ends on its own shows no hint: the intake door opens when the output is collected.
    ASSERT_TRUE(place("m3f"));
    // This run reuses the item that the cancel gave back. Rough is quicker than 1:1: its output is
    // there within 4 s.
    ASSERT_TRUE(turn_to("rough"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(4.0);
    ASSERT_TRUE(machine().output.has_value());
    EXPECT_FALSE(h().is_visible(OPEN_HINT));
}

TEST_F(MachineTest, TakingBackReturnsTheItemWithoutPower) {
    ASSERT_TRUE(open_and_place("m3f"));
    ASSERT_TRUE(turn_to("coarse"));
    const double before = hud().power();
    ASSERT_OK(h().click(TAKE_BACK));
    EXPECT_EQ(held("m3f"), 1);
    // Exact equality holds because nothing was paid yet, so there is no refund, and no time is
    // advanced in between.
    EXPECT_DOUBLE_EQ(hud().power(), before);
    EXPECT_EQ(machine().item_to_be_refined, nullptr);
    EXPECT_FALSE(h().is_visible(TAKE_BACK));
    EXPECT_FALSE(h().is_enabled(POINTER));
    EXPECT_FALSE(h().is_visible(CONFIRM));
    // -1 stands for no setting, so the next press of the dial starts at rough again.
    EXPECT_EQ(machine().dashboard()->idx, -1);
    EXPECT_EQ(h().text_of(NOTICE), "NO ACTIVE ITEM");
}

// The intake holds one item at a time. Placing m3a returns m3f to the ledger, 0 to 1, and takes
// one of the two m3a, 2 to 1.
TEST_F(MachineTest, PlacingASecondItemPutsTheFirstBack) {
    ASSERT_TRUE(open_and_place("m3f", with_items({{"m3f", 1}, {"m3a", 2}})));
    ASSERT_TRUE(turn_to("fine"));
    ASSERT_TRUE(place("m3a"));
    EXPECT_EQ(held("m3f"), 1);
    EXPECT_EQ(held("m3a"), 1);
    EXPECT_EQ(machine().active_item->get("item_code").as_text(), "m3a");
    EXPECT_EQ(machine().active_setting, "fine");  // the setting stays
    // A single child is left under the intake, so the first item's node was replaced and not
    // covered by the second.
    EXPECT_EQ(machine().item_to_be_refined->parent()->child_count(), 1u + 0u);
}

TEST_F(MachineTest, SplitOutcomeLinesAllReachTheInventory) {
    // A very fine metal item broken down at "coarse" yields one to three lines.
    const std::string code = "m5a";
    ASSERT_TRUE(open_and_place(code, with_items({{code, 1}}, 1000)));
    ASSERT_TRUE(turn_to("coarse"));
    EXPECT_OK(h().click(CONFIRM));
    h().advance(4.1);
    ASSERT_TRUE(machine().output.has_value());
    const auto out = *machine().output;
    h().advance(1.1);  // the output door opens
    EXPECT_OK(h().click(COLLECT));
    ASSERT_FALSE(out.empty());
    // Two lines may name the same item, so amounts are summed by code before they are compared
    // with the ledger.
    std::map<std::string, int64_t> expected;
    for (const auto& line : out) expected[line.item_code] += line.amount;
    for (const auto& [c, amount] : expected) EXPECT_EQ(held(c), amount) << c;
    // However many lines come out, there is one notification, and it names the first line's item.
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0].second, game->item_data.find(out[0].item_code)->title + " acquired.");
}

// The placed very fine item run at "veryfine": the very fine price and the ultra time; the outcome is
// handed to `check`.
void very_fine_run(eng::Harness& h, orvane::Orvane& m, orvane::MachineHud& hud,
                   const std::function<void(const orvane::OutputLine&)>& check) {
    // From no setting, index -1, five presses reach index 4, which is veryfine. The caller must
    // therefore pass a machine whose dial has not been turned.
    for (int i = 0; i < 5; ++i) ASSERT_OK(h.click(POINTER));
    ASSERT_EQ(m.active_setting, "veryfine");
    const double before = hud.power();
    ASSERT_OK(h.click(CONFIRM));
    EXPECT_DOUBLE_EQ(hud.power(), before - 800);
    // Brackets the 30 seconds: nothing at 29.8 s, an output at 30.1 s.
    h.advance(29.8);
    EXPECT_FALSE(m.output.has_value());
    h.advance(0.3);
    ASSERT_TRUE(m.output.has_value());
    // Only the first line is handed over, and by reference into the machine's output, so `check`
    // should not keep it.
    check(m.output->front());
}

// Starts with full power, since the run costs 800, and looks at the tier only because the exact
// item may vary.
TEST_F(MachineTest, VeryFineMetalAtVeryFineGivesUltraAfter30Seconds) {
    ASSERT_TRUE(open_and_place("m5a", with_items({{"m5a", 1}}, 1000)));
    very_fine_run(h(), machine(), hud(), [&](const orvane::OutputLine& line) {
        EXPECT_EQ(game->item_data.find(line.item_code)->type, "ultra");
    });
}

// The same price and time as for metal, but the organic item comes back as it went in, one b5a.
TEST_F(MachineTest, VeryFineOrganicAtVeryFineComesBackUnchanged) {
    ASSERT_TRUE(open_and_place("b5a", with_items({{"b5a", 1}}, 1000)));
    very_fine_run(h(), machine(), hud(), [](const orvane::OutputLine& line) {
        EXPECT_EQ(line.item_code, "b5a");
        EXPECT_EQ(line.amount, 1);
    });
}

}  // namespace
}  // namespace machine_test
