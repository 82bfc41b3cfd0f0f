// The machine at the top of the record's ranges: amounts and the power bonus as large as a save may hold
// them never wrap around in the machine's sums.
#include <cstdint>

#include "machine_fixture.h"

namespace machine_test {
namespace {

TEST_F(MachineTest, AmountsAtTheTopOfTheRangeStillOfferTheirPower) {
    open(true, with_items({{"m1a", INT64_MAX}, {"m1b", 5}}));
    h().advance(1.1);
    EXPECT_TRUE(h().is_enabled(ADD_POWER));
}

TEST_F(MachineTest, TheLargestPowerBonusFillsTheGaugeAndSavesItsMaximum) {
    open(true, [](orvane::Globals& g) {
        with_items({{"m1a", 3}})(g);
        g.set_base_energy_increase(INT64_MAX);
    });
    h().advance(1.1);
    ASSERT_OK(h().click(ADD_POWER));
    h().advance(0.8);
    ASSERT_OK(h().click(tile("m1a")));
    ASSERT_OK(h().click(SELECT));
    ASSERT_OK(h().advance_until([&] { return machine().pending_conversions() == 0; }, 5.0));
    EXPECT_GE(hud().power(), 1000.0);
    h().advance(1.1);  // the tick brings it back to the maximum, and the gauge follows
    EXPECT_DOUBLE_EQ(hud().power(), 1000.0);
    machine().update_save();
    EXPECT_EQ(saved_record().get("power").as_real(), 1000.0);
}

}  // namespace
}  // namespace machine_test
