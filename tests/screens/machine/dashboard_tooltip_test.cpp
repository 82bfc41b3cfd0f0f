// The dashboard's tooltips as the player meets them: each of its buttons and the dial names itself
// and its keys after the rest, in a box that stays on screen and off the pointer.
#include "../tooltip_rest.h"
#include "machine_fixture.h"

namespace machine_test {
namespace {

TEST_F(MachineTest, DashboardButtonsAndTheDialTellWhatTheyDoAndTheirKeys) {
    open();
    h().advance(1.1);
    struct Case {
        const char* path;
        const char* title;
        const char* text;
    };
    auto check = [&](const Case& c) {
        const eng::ui::TooltipContent tip = screens_test::rest_on(h(), c.path);
        EXPECT_EQ(tip.title, c.title) << c.path;
        EXPECT_EQ(tip.text, c.text) << c.path;
        EXPECT_EQ(tip.mark, "") << c.path;
    };
    check({"dashboard/AddPower", "Turn an Item into Power", ""});
    check({POINTER, "Setting Dial", "Keys: 1 - 5"});
    // Confirm shows once an item is on the intake and a setting chosen, Cancel while it runs.
    ASSERT_TRUE(place("m3f"));
    ASSERT_OK(h().click(POINTER));
    h().advance(0.5);
    check({"dashboard/Confirm", "Start Refining", "Key: Return"});
    ASSERT_OK(h().click("dashboard/Confirm"));
    // Cancel comes up under the pointer; the rest is timed from when the pointer comes back to it.
    eng::InputEvent away;
    away.type = eng::InputType::mouse_motion;
    away.position = {640, 20};
    h().app().inject(away);
    h().advance(0.2);
    check({"dashboard/Cancel", "Cancel", "Key: Escape"});
    // Keys the player changed are named at once.
    eng::InputMap& input = h().app().input();
    ASSERT_TRUE(input.set_keys("cancel", {"Backspace"}));
    ASSERT_TRUE(input.set_keys("setting_3", {"E"}));
    h().app().inject(away);
    h().advance(0.2);
    check({"dashboard/Cancel", "Cancel", "Key: Backspace"});
    check({POINTER, "Setting Dial", "Keys: 1, 2, E, 4, 5"});
}

}  // namespace
}  // namespace machine_test
