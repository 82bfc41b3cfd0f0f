// The research team as a player meets it: who has a request at which level, the request dialogue and
// the inventory it opens, correct, partial, spent and wrong submissions, a request spread over two
// visits, the level-up with its effects and save, and the end of the work.
#include "engine/ui/texture_button.h"
#include "research_fixture.h"

namespace orvane::testing {
namespace {

// Both replies are compared as the whole dialogue, a list of exactly one line, so an extra line or
// changed wording fails the tests that use them.
const std::string DEFAULT_REPLY = "What do you want?";
const std::string ALL_DONE = "You have completed all available research tasks.";

// Goes through ten levels with three researchers each on a single visit to the screen. The
// dialogues are not read out between presses, so each press has to replace the one still showing.
TEST_F(ResearchTest, EachLevelsRequestBelongsToOneResearcherAndTheOthersAskWhatYouWant) {
    open(0, {});
    // The researcher with the request at each upgrade level, "" at level 9.
    const std::vector<std::pair<int64_t, std::string>> owner = {
        {0, "researcher1"}, {1, "researcher1"}, {2, "researcher2"}, {3, "researcher2"}, {4, "researcher1"},
        {5, "researcher1"}, {6, "researcher3"}, {7, "researcher3"}, {8, "researcher2"}, {9, ""}};
    for (const auto& [level, who] : owner) {
        globals().set_upgrade_level(level);
        for (const std::string r : {"researcher1", "researcher2", "researcher3"}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", " + r);
            // The owner's press fills this map. Without clearing it before each press, level 0
            // would leave researcher1's request in place and the emptiness check for researcher2
            // would fail.
            globals().required_items().map()->clear();
            press(r);
            ASSERT_TRUE(manager().is_showing());
            if (r == who) {
                EXPECT_TRUE(team()->valid);
                // The story key is built from the current level, not the next one: at level 0 the
                // request played is u0, and filling it leads to level 1.
                EXPECT_EQ(manager().active_story_key(), "u" + std::to_string(level));
                EXPECT_FALSE(globals().required_items().map()->empty());
            } else {
                EXPECT_FALSE(team()->valid);
                EXPECT_EQ(manager().active_arc(), "response");
                // Level 9 has no owner, so all three researchers land in this branch and give the
                // closing reply instead of the default one.
                EXPECT_EQ(manager().active_story_key(), level == 9 ? "current_end" : "default");
                EXPECT_TRUE(globals().required_items().map()->empty());
            }
        }
    }
}

TEST_F(ResearchTest, AReplyThatIsNoRequestOpensNothingButTheRequestOpensTheInventory) {
    // One m4b is held so that the inventory has something in it, but nothing is submitted here:
    // the test is only about which dialogue opens the panel when it ends.
    open(0, {{"m4b", 1}});
    press("researcher2");
    EXPECT_EQ(read_dialogue(), std::vector<std::string>{DEFAULT_REPLY});
    EXPECT_FALSE(items().is_open());

    press("researcher1");
    const std::vector<std::string> lines = read_dialogue();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("I require one item"), std::string::npos);
    EXPECT_TRUE(items().is_open());
    EXPECT_TRUE(h().is_visible("player_hud/item_manager/Panel/Select"));
}

TEST_F(ResearchTest, FillingTheFirstRequestRaisesTheLevelSavesAndAnnouncesItASecondLater) {
    open(0, {{"m4b", 1}, {"m1a", 2}});
    request_and_submit("researcher1", "m4b");
    EXPECT_TRUE(notified("Correct Item!", "(x1) " + title("m4b") + " Submitted"));
    // The level has already risen by this point, yet only the submission notice may be up; the
    // level-up notice follows later.
    EXPECT_EQ(notifications().size(), 1u);
    EXPECT_EQ(globals().upgrade_level(), 1);
    EXPECT_EQ(globals().base_energy_increase(), 100);
    EXPECT_TRUE(globals().required_items().map()->empty());
    // held() also gives 0 for a missing entry, so this alone can't tell a removed item from one
    // kept at zero. The check on the saved item_list below does: the entry itself must be gone.
    EXPECT_EQ(held("m4b"), 0);
    // The raise saved the record: the level, its effect and the ledger without the item.
    EXPECT_EQ(saved("upgrade_level").as_int(), 1);
    EXPECT_EQ(saved("base_energy_increase").as_int(), 100);
    EXPECT_FALSE(saved("item_list").get("m4b").is_map());
    EXPECT_TRUE(saved("required_items").map()->empty());

    // submit() has already let 0.25 seconds pass since the confirmation. Another 0.6 makes about
    // 0.85, still too early for the second notice, and 0.2 more makes about 1.05, just past the
    // one-second delay.
    h().advance(0.6);
    EXPECT_EQ(notifications().size(), 1u);
    h().advance(0.2);
    ASSERT_EQ(notifications().size(), 2u);
    EXPECT_TRUE(notified("Orvane Level Increased!", "+100 base energy per add power usage"));
    // The grid was rebuilt without the item given away.
    EXPECT_FALSE(h().find("player_hud/item_manager/Panel/Scroll/Grid/m4b"));

    // The next request is the next researcher's turn: researcher1 again for u1.
    press("researcher1");
    EXPECT_EQ(manager().active_story_key(), "u1");
}

// The map is pressed before the delay is over, so the pending notice must outlive the research
// screen and appear on the next one.
TEST_F(ResearchTest, TheLevelUpNoticeStillComesWhenThePlayerLeavesStraightAfterFillingTheRequest) {
    open(0, {{"m4b", 1}});
    request_and_submit("researcher1", "m4b");
    ASSERT_OK(h().click("player_hud/Map"));
    ASSERT_TRUE(h().advance_until([&] { return h().tree().current_scene_path() == "main/game_map"; }, 5));
    h().advance(1.0);
    EXPECT_TRUE(notified("Orvane Level Increased!", "+100 base energy per add power usage"));
}

// A holding of m4b tried against the two that u2 asks for, with the units that should be taken and
// how the m4b line should begin when the request is read again.
struct PartialCase {
    int64_t held;
    int64_t taken;
    std::string line_start;
};

TEST_F(ResearchTest, ACorrectItemPaysTheWholeOutstandingAmountWhenHeldElseOne) {
    // Holding 5 or exactly 2 covers the outstanding 2, so both are taken and the line reads 0x.
    // Holding 1 doesn't cover it, so a single unit goes and 1x is left.
    for (const PartialCase& c : {PartialCase{5, 2, "0x"}, PartialCase{2, 2, "0x"}, PartialCase{1, 1, "1x"}}) {
        SCOPED_TRACE("holding " + std::to_string(c.held));
        open(2, {{"m4b", c.held}, {"m3j", 1}});
        request_and_submit("researcher2", "m4b");
        EXPECT_TRUE(
            notified("Correct Item!", "(x" + std::to_string(c.taken) + ") " + title("m4b") + " Submitted"));
        EXPECT_EQ(held("m4b"), c.held - c.taken);
        EXPECT_EQ(owed("m4b"), 2 - c.taken);
        EXPECT_EQ(owed("m3j"), 1);
        // The m3j line is still owed, so even a fully paid m4b line must not raise the level.
        EXPECT_EQ(globals().upgrade_level(), 2);
        press("researcher2");
        const std::vector<std::string> lines = read_dialogue();
        // An introduction comes first, then one line for each item owed. A paid item keeps its
        // line at 0x, so there are three lines in every case.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1].substr(0, c.line_start.size()), c.line_start) << lines[1];
        EXPECT_EQ(lines[2].substr(0, 6), "And 1x") << lines[2];
        // Reading the request to its end opened the inventory again. It is closed and given time
        // to slide away before the next case reopens the screen.
        items().show_manager(false);
        h().advance(0.3);
    }
}

TEST_F(ResearchTest, AnItemAlreadyPaidInFullTakesNothingAndTheRequestStaysOpen) {
    // The open request is seeded with m4b at 0 and the codes of u2, so pressing the researcher
    // resumes it instead of asking for two again.
    open(2, {{"m4b", 3}, {"m3j", 1}}, {{"m4b", 0}, {"m3j", 1}});
    request_and_submit("researcher2", "m4b");
    EXPECT_EQ(notifications().back(),
              std::make_pair(std::string("Correct Item!"), "(x0) " + title("m4b") + " Submitted"));
    EXPECT_EQ(held("m4b"), 3);
    EXPECT_EQ(owed("m3j"), 1);
    EXPECT_EQ(globals().upgrade_level(), 2);
    // Waits beyond the one-second delay of a level-up notice, to show that none was queued by a
    // submission that took nothing.
    h().advance(1.2);
    EXPECT_EQ(notifications().size(), 1u);
}

TEST_F(ResearchTest, AWrongItemIsDisposedOfOneUnitAtATimeAndNoChangesNothing) {
    open(2, {{"m4b", 1}, {"m1a", 3}});
    press("researcher2");
    read_dialogue();
    // Declining must leave the ledger alone and raise no notice. The panel slides away all the
    // same, which is why it is shown again before the second submission.
    submit("m1a", false);
    EXPECT_EQ(held("m1a"), 3);
    EXPECT_TRUE(notifications().empty());

    items().show_manager(true);
    submit("m1a");
    EXPECT_EQ(notifications().back(),
              std::make_pair(std::string("Wrong Item!"), std::string("Item disposed.")));
    // A wrong item costs one unit whatever the holding, here 3 down to 2, and pays nothing towards
    // the request: both lines keep their full amounts.
    EXPECT_EQ(held("m1a"), 2);
    EXPECT_EQ(owed("m4b"), 2);
    EXPECT_EQ(owed("m3j"), 1);
    // The grid shows what is left.
    EXPECT_EQ(h().text_of("player_hud/item_manager/Panel/Scroll/Grid/m1a/ItemCount"), "(x2)");
}

TEST_F(ResearchTest, ARequestLeftHalfwayIsResumedWithItsOutstandingAmountsAfterAVisitToTheMap) {
    open(3, {{"m4b", 2}, {"m4j", 1}});
    // Two m4b are held against three owed, so one is taken, leaving two owed and one held. Those
    // are the figures the save and the second visit must show.
    request_and_submit("researcher2", "m4b");  // one short of three: one is taken
    EXPECT_EQ(owed("m4b"), 2);
    // Nothing of the partial submission is on disk yet ...
    EXPECT_FALSE(game().save.exists());
    ASSERT_OK(h().click("player_hud/Map"));
    ASSERT_TRUE(h().advance_until([&] { return h().tree().current_scene_path() == "main/game_map"; }, 5));
    // ... and the HUD's save on leaving carries both halves of it together.
    EXPECT_EQ(saved("required_items").get("m4b").as_int(), 2);
    EXPECT_EQ(saved("item_list").get("m4b").get("amount").as_int(), 1);

    ASSERT_OK(h().goto_scene(std::string(ResearchTeam::PATH)));
    press("researcher2");
    const std::vector<std::string> lines = read_dialogue();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 2), "2x");
    EXPECT_EQ(lines[2].substr(0, 6), "And 1x");
    // Pressing the researcher on the second visit tries to open u3 again. The amount has to stay
    // at 2, not go back to the full 3.
    EXPECT_EQ(owed("m4b"), 2);
}

TEST_F(ResearchTest, RaisingTheMaximumPowerReachesTheGaugeAtOnceAndTheSaveOnLeaving) {
    // With m4b already at 0, the single m4j is the last line, so this one submission fills u3 and
    // raises the level to 4.
    open(3, {{"m4b", 3}, {"m4j", 1}}, {{"m4b", 0}, {"m4j", 1}});
    request_and_submit("researcher2", "m4j");
    EXPECT_EQ(globals().upgrade_level(), 4);
    // The HUD keeps a max_power of its own, so it is checked next to the record's. Leaving the
    // screen saves, and the 1200 must still be there in both the save and the record afterwards.
    EXPECT_EQ(team()->hud()->max_power, 1200);
    h().advance(1.1);
    EXPECT_TRUE(notified("Orvane Level Increased!", "max power increased from 1000 > 1200"));
    ASSERT_OK(h().click("player_hud/Map"));
    ASSERT_TRUE(h().advance_until([&] { return h().tree().current_scene_path() == "main/game_map"; }, 5));
    EXPECT_EQ(saved("max_power").as_int(), 1200);
    EXPECT_EQ(globals().max_power(), 1200);
}

TEST_F(ResearchTest, AfterTheNinthUpgradeEveryResearcherSaysTheWorkIsDone) {
    // An item is held on purpose, so a closed inventory can't be put down to having nothing to
    // submit.
    open(9, {{"m4b", 1}});
    for (const std::string r : {"researcher1", "researcher2", "researcher3"}) {
        press(r);
        EXPECT_EQ(read_dialogue(), std::vector<std::string>{ALL_DONE}) << r;
        EXPECT_FALSE(items().is_open());
    }
    EXPECT_TRUE(globals().required_items().map()->empty());
}

TEST_F(ResearchTest, ARequestInTheSaveThatIsNotTheOneDueIsAskedForAfresh) {
    open(2, {{"m4b", 2}}, {{"m6c", 1}});
    press("researcher2");
    EXPECT_EQ(owed("m4b"), 2);
    EXPECT_EQ(owed("m3j"), 1);
    // owed() returns -1 for a code the request doesn't contain, which keeps a dropped line apart
    // from a paid one at 0. The stale m6c must be dropped.
    EXPECT_EQ(owed("m6c"), -1);
    EXPECT_TRUE(h().logged("does not match u2"));
}

TEST_F(ResearchTest, TheResearcherUnderThePointerIsOutlined) {
    open(0, {});
    auto* r1 = h().find("buttons/researcher1");
    // Looks the button up by name on each call and reads its current outline flag, so the same
    // check serves before and after the pointer moves.
    auto outlined = [&](const char* r) {
        return dynamic_cast<eng::TextureButton*>(h().find(std::string("buttons/") + r))->effects().outline;
    };
    ASSERT_TRUE(r1);
    ASSERT_OK(h().hover("buttons/researcher1"));
    EXPECT_TRUE(outlined("researcher1"));
    EXPECT_FALSE(outlined("researcher2"));
    // Moving straight to another researcher must clear the first outline as well as set the
    // second, so only one is outlined at a time.
    ASSERT_OK(h().hover("buttons/researcher2"));
    EXPECT_FALSE(outlined("researcher1"));
    EXPECT_TRUE(outlined("researcher2"));
    const auto& fx = dynamic_cast<eng::TextureButton*>(r1)->effects();
    EXPECT_DOUBLE_EQ(fx.outline_width, 2.0);
    EXPECT_NEAR(fx.outline_color.r, 0.96, 0.01);
}

}  // namespace
}  // namespace orvane::testing
