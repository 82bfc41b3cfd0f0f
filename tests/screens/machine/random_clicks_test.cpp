// Clicks the machine screen's parts at random, fast and out of order, for many simulated minutes with a
// fixed seed, and checks after every step that nothing was duplicated or lost, the power stayed sound and
// the screen is in one of its five states.
#include <random>

#include "machine_fixture.h"

namespace machine_test {
namespace {

int64_t ledger_total(orvane::Globals& g) {
    int64_t n = 0;
    for (const auto& [key, e] : g.item_list().map()->entries()) n += e.get("amount").as_int();
    return n;
}

TEST_F(MachineTest, RandomClicksKeepTheLedgerPowerAndStatesSound) {
    open(true, with_items({{"m3f", 2}, {"m1a", 3}, {"m5a", 1}, {"b2a", 2}}, 600));
    std::mt19937 rng(20261230);
    const std::vector<std::string> fixed = {INTAKE,
                                            OUTPUT,
                                            COLLECT,
                                            TAKE_BACK,
                                            POINTER,
                                            CONFIRM,
                                            CANCEL,
                                            ADD_POWER,
                                            "Doors/IntakeDoor",
                                            "Doors/OutputDoor",
                                            SELECT,
                                            CLOSE,
                                            "player_hud/Inventory"};
    orvane::Orvane& m = machine();
    int64_t expected = ledger_total(globals());
    double simulated = 0;
    int clicks_landed = 0;
    for (int step = 0; step < 1500; ++step) {
        // Snapshot what the step may change.
        const bool had_output = m.output.has_value();
        int64_t output_units = 0;
        if (had_output)
            for (const auto& line : *m.output) output_units += line.amount;
        const size_t notes_before = notes().size();
        const int converted_before = m.conversions_done();

        std::string target;
        if (rng() % 3 == 0) {
            // A tile of the panel, when the ledger has any.
            const auto& entries = globals().item_list().map()->entries();
            if (!entries.empty()) target = tile(entries[rng() % entries.size()].first);
        }
        if (target.empty()) target = fixed[rng() % fixed.size()];
        if (h().click(target)) ++clicks_landed;
        const double pause = double(rng() % 90) / 60.0;
        h().advance(pause);
        simulated += pause + 1.0 / 60;

        // Items: the ledger plus the item pictured on the intake.
        if (!had_output && m.output) expected -= 1;  // a run ended: the intake item became the output
        if (notes().size() > notes_before) expected += output_units;  // collected
        expected -= m.conversions_done() - converted_before;          // turned into power
        const int64_t held_now = ledger_total(globals()) + (m.item_to_be_refined ? 1 : 0);
        ASSERT_EQ(held_now, expected) << "step " << step << " after " << target;
        for (const auto& [key, e] : globals().item_list().map()->entries())
            ASSERT_GT(e.get("amount").as_int(), 0) << key << " at step " << step;

        // Power: never negative, never far above the maximum for longer than a tick.
        const double power = hud().power();
        ASSERT_GE(power, 0.0) << "step " << step;
        ASSERT_LE(power, double(hud().max_power()) + 900.0) << "step " << step;

        // One of the five states.
        const bool confirm = h().is_visible(CONFIRM), cancel = h().is_visible(CANCEL);
        ASSERT_FALSE(confirm && cancel) << "step " << step;
        if (m.is_refining) {
            ASSERT_TRUE(cancel && m.item_to_be_refined && m.active_item && m.active_setting)
                << "step " << step;
            ASSERT_FALSE(h().is_enabled(POINTER) || m.output) << "step " << step;
        } else if (m.output) {
            ASSERT_TRUE(m.output_item && !m.item_to_be_refined && m.active_item) << "step " << step;
            ASSERT_FALSE(cancel || confirm || h().is_enabled(POINTER)) << "step " << step;
        } else if (m.item_to_be_refined) {
            ASSERT_TRUE(m.active_item && h().is_enabled(POINTER)) << "step " << step;
            if (confirm) {
                ASSERT_TRUE(m.active_setting) << "step " << step;
                ASSERT_GE(power, double(game->item_data.refine_power(*m.active_setting))) << "step " << step;
            }
        } else {
            ASSERT_FALSE(m.active_item || confirm || cancel || h().is_enabled(POINTER)) << "step " << step;
        }
    }
    EXPECT_GT(simulated, 600.0);  // over ten minutes of play
    EXPECT_GT(clicks_landed, 300);
    EXPECT_FALSE(notes().empty());  // some runs were collected on the way
}

}  // namespace
}  // namespace machine_test
