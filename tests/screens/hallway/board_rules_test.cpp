// The quest board's rules without a window: the offer table, posting, list order, the viewer's
// markup and the settling of a submission.
#include <gtest/gtest.h>

#include "../../rules/fixture.h"
#include "rules/game_data.h"
#include "screens/hallway/hallway_board.h"

namespace orvane::hallway {
namespace {

// Calls the board's rule functions directly on the shipped quest catalogue and compares their
// results with fixed expectations. In the posting and list tests, offer_quests fills a map of
// active quests, and list_order then arranges that map's keys against a separate list of done
// keys. The markup and settlement tests pass strings or a quest record straight in and need
// nothing posted. GoogleTest builds a new fixture for each test, so quests posted in one never
// reach another.
struct Rules : ::testing::Test {
    // Must stay above game_data: members are initialised in declaration order, and game_data is
    // built from g's record keeper and item data.
    rules_test::Game g;
    GameData game_data{g.record_keeper, g.item_data, rules_test::shipped_content().catalogue()};

    static eng::ValueList keys(std::initializer_list<const char*> list) {
        eng::ValueList out;
        for (const char* k : list) out.emplace_back(k);
        return out;
    }
};

TEST_F(Rules, EachLevelOpensItsOwnRangeOfQuests) {
    struct Case {
        int64_t level;
        int first, last;
    };
    // Both ends are inclusive, so level 2 expects 16 - 8 + 1 = 9 keys. Each range starts right
    // after the previous one, covering q0 to q40 without a gap.
    for (const Case c : {Case{1, 0, 7}, Case{2, 8, 16}, Case{3, 17, 27}, Case{4, 28, 40}}) {
        const auto keys = quests_dict(c.level, game_data);
        // A fatal check, because front() and back() below are undefined on an empty list.
        ASSERT_EQ(keys.size(), size_t(c.last - c.first + 1)) << c.level;
        EXPECT_EQ(keys.front(), "q" + std::to_string(c.first));
        EXPECT_EQ(keys.back(), "q" + std::to_string(c.last));
    }
    // A level outside 1 to 4 opens nothing; it is not clamped to the nearest one.
    EXPECT_TRUE(quests_dict(0, game_data).empty());
    EXPECT_TRUE(quests_dict(5, game_data).empty());
}

TEST_F(Rules, PostingAddsKeyedCopiesOnceAndKeepsWhatIsThere) {
    // This value shares its map with the game's record, which is why the size read through
    // g.globals further down changes without a write back.
    eng::Value active = g.globals.active_quests();
    // A quest already posted keeps its stored record and its place.
    active.map()->set("q3", eng::Value::map_of({{"title", "kept"}, {"key", "q3"}}));
    const auto added = offer_quests(*active.map(), 1, game_data);
    // Level 1 has eight quests and q3 is already there, so seven are reported as added.
    EXPECT_EQ(added.size(), 7u);
    // The map keeps insertion order: q3 stays first and the new keys follow in opening order.
    const std::vector<std::string> expect = {"q3", "q0", "q1", "q2", "q4", "q5", "q6", "q7"};
    EXPECT_EQ(active.map()->keys(), expect);
    EXPECT_EQ(active.get("q3").get("title").as_text(), "kept");
    const eng::Value q0 = active.get("q0");
    EXPECT_EQ(q0.get("key").as_text(), "q0");
    EXPECT_EQ(q0.get("items").get("m4a").as_int(), 1);
    EXPECT_EQ(q0.get("rewards").get("reputation").as_int(), 100);
    EXPECT_EQ(q0.get("title").as_text(), game_data.quest("q0")->title);
    // The record holds the posted quests at once, and a second posting adds nothing.
    EXPECT_EQ(g.globals.active_quests().map()->size(), 8u);
    EXPECT_TRUE(offer_quests(*active.map(), 1, game_data).empty());
}

TEST_F(Rules, ListPutsOpenQuestsFirstThenDoneOnesEachInOpeningOrder) {
    eng::Value active = eng::Value::new_map();
    offer_quests(*active.map(), 1, game_data);
    // Done out of opening order: q5, then q1, then q0.
    const eng::ValueList done = keys({"q5", "q1", "q0"});
    // The done keys come back as q0, q1, q5, so the order of completion has no effect.
    const std::vector<std::string> expect = {"q2", "q3", "q4", "q6", "q7", "q0", "q1", "q5"};
    EXPECT_EQ(list_order(*active.map(), done, game_data), expect);
    // A level raised afterwards joins between the open and the done quests.
    offer_quests(*active.map(), 2, game_data);
    // Five open quests of level 1 fill places 0 to 4, the nine of level 2 fill 5 to 13, and the
    // done ones start at 14.
    const auto order = list_order(*active.map(), done, game_data);
    EXPECT_EQ(order[5], "q8");
    EXPECT_EQ(order[13], "q16");
    EXPECT_EQ(order[14], "q0");
    // A posted key the table does not know is left off the list.
    active.map()->set("q99", eng::Value::map_of({{"key", "q99"}}));
    // The map now has 18 keys, but only the 8 + 9 known ones are listed.
    EXPECT_EQ(list_order(*active.map(), done, game_data).size(), 17u);
}

TEST_F(Rules, AllDoneNeedsEveryKeyWhateverElseIsListed) {
    eng::ValueList done;
    for (const auto& key : g.globals.all_quests_arr) done.emplace_back(key);
    EXPECT_TRUE(all_quests_done(done, g.globals.all_quests_arr));
    done.emplace_back("01");
    done.emplace_back("junk");
    EXPECT_TRUE(all_quests_done(done, g.globals.all_quests_arr));
    // Even without q40 the two extra entries leave this list longer than the key list, so
    // comparing sizes alone would still report everything done.
    done.erase(done.begin() + 40);  // q40
    EXPECT_FALSE(all_quests_done(done, g.globals.all_quests_arr));
    EXPECT_FALSE(all_quests_done({}, g.globals.all_quests_arr));
}

TEST_F(Rules, DescriptionMarkup) {
    EXPECT_EQ(
        format_desc("%%DOCTOR%% asks. %%CHEF%%, %%DIRECTOR%% and %%DOCTOR%% study Keltra-[REDACTED] "
                    "and Keltra-XXXX; Keltra-[REDACTED] again."),
        "[color=#007142]Dr. [REDACTED][/color] asks. [color=#007142]Chef [REDACTED][/color], "
        "[color=#007142]Director [REDACTED][/color] and [color=#007142]Dr. [REDACTED][/color] study "
        "[color=#b30021]Keltra-[REDACTED][/color] and Keltra-XXXX; [color=#b30021]Keltra-[REDACTED][/color] "
        "again.");
    // The requesters' own "[REDACTED]" is not an anomaly designation.
    EXPECT_EQ(format_desc("%%DOCTOR%%").find("b30021"), std::string::npos);
    EXPECT_EQ(entry_title("Probe Study", true), "Probe Study [DONE]");
    EXPECT_EQ(entry_title("Probe Study", false), "Probe Study");
    EXPECT_EQ(submit_question("Phase Lock Clamp"),
              "Are you sure you want to submit this [color=#007142]Phase Lock Clamp[/color]?\n"
              "Submitting an incorrect item may decrease your reputation.");
}

TEST_F(Rules, SettlingASubmission) {
    // The odd reward makes rounding visible: one of the two items earns 301 * 1 / 2, rounded down
    // to 150.
    QuestRecord two{
        .key = "qx", .title = "t", .desc = "d", .items = {{"m4a", 2}}, .rewards = {{"reputation", 301}}};
    struct Case {
        const char* code;
        int64_t held;
        bool correct;
        int64_t take, reputation;
    };
    // Holding 5 still takes only the 2 asked for, and holding 1 counts as correct with a partial
    // reward. An item the quest does not want costs one unit, however many are held, and earns
    // nothing.
    for (const Case c : {Case{"m4a", 2, true, 2, 301}, Case{"m4a", 5, true, 2, 301},
                         Case{"m4a", 1, true, 1, 150}, Case{"m3f", 7, false, 1, 0}}) {
        const Settlement s = settle(two, c.code, c.held);
        EXPECT_EQ(s.correct, c.correct) << c.code << " x" << c.held;
        EXPECT_EQ(s.take, c.take) << c.code << " x" << c.held;
        EXPECT_EQ(s.reputation, c.reputation) << c.code << " x" << c.held;
    }
    // Uses a catalogue record, so changing q5's item or reward there also affects this
    // expectation.
    const Settlement q5 = settle(*game_data.quest("q5"), "m6a", 1);
    EXPECT_TRUE(q5.correct);
    EXPECT_EQ(q5.reputation, 300);
}

}  // namespace
}  // namespace orvane::hallway
