// Pictures of every state of the machine screen, for looking at. Run on demand:
//   ORVANE_SHOTS=/tmp/shots ./machine_tests --gtest_also_run_disabled_tests --gtest_filter='*Look*'
#include <cstdlib>
#include <filesystem>

#include "machine_fixture.h"

namespace machine_test {
namespace {

class MachineLook : public MachineTest {
protected:
    void shot(const std::string& name) {
        const char* dir = std::getenv("ORVANE_SHOTS");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : "machine-shots") / (name + ".png");
        std::filesystem::create_directories(out.parent_path());
        EXPECT_OK(h().screenshot(out));
    }
};

TEST_F(MachineLook, DISABLED_EveryState) {
    open(true, with_items({{"m3f", 1}, {"m5a", 1}, {"m1a", 3}, {"b2a", 2}}, 450));
    h().advance(1.2);
    shot("01_idle");
    ASSERT_OK(h().click(INTAKE));
    h().advance(0.4);
    ASSERT_OK(h().click(tile("m3f")));
    h().frames(2);
    shot("02_inventory_panel");
    ASSERT_OK(h().click(SELECT));
    h().advance(0.4);
    shot("03_loaded");
    ASSERT_TRUE(turn_to("1:1"));
    h().advance(1.2);
    shot("04_set_ready");
    ASSERT_TRUE(turn_to("veryfine"));
    h().advance(1.2);
    ASSERT_OK(h().hover("dashboard/labels/4"));
    shot("05_set_insufficient_with_info");
    ASSERT_OK(h().hover(INTAKE));
    ASSERT_TRUE(turn_to("1:1"));
    h().advance(1.2);
    ASSERT_OK(h().click(CONFIRM));
    h().advance(2.0);
    shot("06_running");
    h().advance(4.2);
    shot("07_output_waiting");
    ASSERT_OK(h().click("player_hud/Pause"));
    h().advance(0.6);
    shot("08_pause_menu");
}

TEST_F(MachineLook, DISABLED_AfterCancel) {
    open(true, with_items({{"m3f", 1}, {"m1a", 2}}, 450));
    h().advance(1.2);
    ASSERT_TRUE(place("m1a"));
    h().advance(0.4);
    shot("10_loaded_m1a");
    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(1.5);
    ASSERT_OK(h().click(CANCEL));
    h().advance(1.0);
    shot("11_after_cancel_hint");
    ASSERT_OK(h().hover("Doors/IntakeDoor"));
    shot("12_after_cancel_hover");
}

TEST_F(MachineLook, DISABLED_TutorialStep) {
    real_shell = true;  // the real dialogue box, in the place each step gives it
    open(false);
    h().advance(1.1);
    finish_dialogue();
    h().advance(0.6);
    shot("09_tutorial_t2_arrow");
    // The steps that point at the dial, the power slot, the output and the HUD.
    for (int step = 3; step <= 12; ++step) {
        machine().tutorial()->_on_next_pressed();
        h().advance(0.5);
        if (step != 4 && step != 10) shot("10_tutorial_t" + std::to_string(step));
    }
}

}  // namespace
}  // namespace machine_test
