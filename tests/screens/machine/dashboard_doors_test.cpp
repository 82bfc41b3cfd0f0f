// The dial and the doors as the player meets them: label hover info, door clicks, sounds and events.
#include "machine_fixture.h"

namespace machine_test {
namespace {

TEST_F(MachineTest, HoveringASettingLabelShowsItsInfo) {
    open();
    h().advance(1.1);
    std::vector<std::pair<std::string, bool>> raised;
    machine().dashboard()->settings_info.connect(
        nullptr, [&](const std::string& k, bool f) { raised.emplace_back(k, f); });
    struct Case {
        const char* label;
        const char* key;
        const char* title;
    };
    for (const Case& c :
         {Case{"2", "one", "ONE"}, Case{"4", "very_fine", "VERY FINE"}, Case{"0", "rough", "ROUGH"}}) {
        raised.clear();
        ASSERT_OK(h().hover(std::string("dashboard/labels/") + c.label));
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), std::make_pair(std::string(c.key), true));
        EXPECT_TRUE(h().is_visible("dashboard/setting_info"));
        EXPECT_EQ(h().text_of("dashboard/setting_info/setting"), c.title);
        EXPECT_EQ(h().text_of("dashboard/setting_info/label"), machine().setting_info_dict().at(c.key).text);
        ASSERT_OK(h().hover(INTAKE));
        EXPECT_EQ(raised.back(), std::make_pair(std::string(c.key), false));
        EXPECT_FALSE(h().is_visible("dashboard/setting_info"));
    }
}

TEST_F(MachineTest, ThePointerSwingsElasticallyAndResetsToRest) {
    open();
    h().advance(1.1);
    ASSERT_TRUE(place("m3f"));
    ASSERT_OK(h().click(POINTER));
    EXPECT_EQ(machine().dashboard()->get_setting(), "rough");
    EXPECT_TRUE(has_sound("sfx"));
    EXPECT_TRUE(h().is_visible("dashboard/labels/0/highlight"));
    EXPECT_FALSE(h().is_visible("dashboard/labels/1/highlight"));
    // The elastic ease overshoots on its way and settles on the angle after 1.1 s.
    double lowest = 0;
    for (int i = 0; i < 70; ++i) {
        h().frames(1);
        lowest = std::min(lowest, std::get<double>(h().property("dashboard/PointerPivot", "rotation")));
    }
    EXPECT_LT(lowest, -96.0 - 1.0);
    EXPECT_NEAR(std::get<double>(h().property("dashboard/PointerPivot", "rotation")), -96.0, 1e-6);
    machine().dashboard()->reset_dashboard();
    h().advance(1.2);
    EXPECT_NEAR(std::get<double>(h().property("dashboard/PointerPivot", "rotation")), -122.4, 1e-6);
    EXPECT_FALSE(h().is_visible("dashboard/labels/0/highlight"));
    ASSERT_OK(h().click(POINTER));
    EXPECT_EQ(machine().dashboard()->get_setting(), "rough");
    // Only the drawn needle takes the press: a corner of its picture's box does not.
    EXPECT_FALSE(h().click(POINTER, eng::Vec2{2, 2}));
    EXPECT_EQ(machine().dashboard()->get_setting(), "rough");
}

TEST_F(MachineTest, DoorsSlideWithTheirSoundsAndReportClosing) {
    open();
    h().advance(1.1);
    orvane::Doors& doors = *machine().doors();
    int closed = 0;
    doors.door_closed.connect(nullptr, [&] { ++closed; });

    // Closing the intake: both closing sounds, the event a second later.
    clear_sounds();
    doors.slide_door("close", doors.intake_platform());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"close_l", "close_r"}));
    EXPECT_EQ(doors.active_door, doors.intake_door());
    EXPECT_EQ(doors.active_platform, doors.intake_platform());
    h().advance(0.9);
    EXPECT_EQ(closed, 0);
    h().advance(0.15);
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(door_x("IntakeDoor"), 58.0);

    // The closed output door is silent, raises the event even when already shut, and opens on a click.
    clear_sounds();
    doors.slide_door("close", doors.output_door());
    h().advance(1.05);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(closed, 2);
    ASSERT_OK(h().click("Doors/OutputDoor"));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"open_r"}));
    h().advance(1.05);
    EXPECT_DOUBLE_EQ(door_x("OutputDoor"), 1196.0);

    // Clicking the open intake door plays its sound and leaves it open... once it is open.
    ASSERT_OK(h().click("Doors/IntakeDoor"));
    h().advance(1.05);
    clear_sounds();
    doors.disable_doors(true);
    EXPECT_FAILS(h().click("Doors/OutputDoor"), "disabled");
    doors.disable_doors(false);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace machine_test
