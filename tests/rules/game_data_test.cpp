/*
 * Runs the progress rules over a complete fresh game: reputation raises the research level, a
 * raise grants an item and is saved at once, and its notifications come later. A clock moved by
 * hand and a recorder for messages stand in for real waits and display. What was saved is checked
 * by loading the save directory into a second record, so a change that stayed in memory is
 * noticed. Other cases step through the upgrade levels and make sure that quest copies cannot
 * alter the tables behind them.
 */
#include "rules/game_data.h"

#include "fixture.h"

using eng::Value;
using orvane::GameData;

namespace {

// The base class is built first, so the record keeper and item data exist when game_data takes
// them. The clock and the shown list are declared ahead of game_data because its hooks reach them
// through this.
struct Progress : rules_test::Game {
    rules_test::FakeScheduler clock;
    std::vector<std::pair<double, std::string>> shown;  // (time, title: text)
    GameData game_data{record_keeper, item_data, rules_test::shipped_content().catalogue(),
                       orvane::GameDataHooks{[this](double delay, std::function<void()> fn) {
                                                 // Nothing runs here; the callback waits in the queue
                                                 // until a test calls advance.
                                                 clock.schedule(delay, std::move(fn));
                                             },
                                             [this](const std::string& title, const std::string& text) {
                                                 // While a callback runs, the clock stands at its due
                                                 // time, so a single advance(3) can still record
                                                 // separate times of 1.0 and 2.0.
                                                 shown.emplace_back(clock.now, title + ": " + text);
                                             }}};

    // The record as the save file holds it now.
    Value saved_record() {
        // Loading into a separate Globals leaves the live record of the test as it was.
        orvane::Globals reader;
        orvane::Save loader(reader, dir.path);
        EXPECT_TRUE(loader.continue_save());
        return reader.game_data;
    }
};

// Counts the matches instead of stopping at the first, so a code listed twice fails just as a
// missing one does.
bool discovered(const Value& record, const char* code) {
    int n = 0;
    for (const auto& v : *record.get("item_discovered").list()) n += v.as_text() == code;
    return n == 1;
}

}  // namespace

TEST(GameData, ReputationThresholdsRaiseOneLevelPerCheck) {
    struct Case {
        int64_t level, reputation, after;
    };
    // The threshold is 1000 times the current level and is inclusive: level 2 stays at 1999 and
    // rises at 2000. Level 4 is the top, whatever the reputation.
    const Case cases[] = {{1, 999, 1},  {1, 1000, 2}, {2, 1999, 2},  {2, 2000, 3},
                          {3, 3000, 4}, {1, 3000, 2}, {4, 100000, 4}};
    for (const Case& c : cases) {
        Progress p;
        p.globals.set_research_level(c.level);
        p.globals.set_reputation(c.reputation);
        p.game_data.check_reputation_points();
        EXPECT_EQ(p.game_data.get_research_level(), c.after) << c.level << " with " << c.reputation;
    }
    // An edited save with 3000 reputation climbs one level per check.
    Progress p;
    p.globals.set_reputation(3000);
    // 3000 meets the thresholds of levels 1, 2 and 3 (1000, 2000, 3000), so three checks raise the
    // level and the fourth leaves it at 4.
    for (int64_t want : {2, 3, 4, 4}) {
        p.game_data.check_reputation_points();
        EXPECT_EQ(p.game_data.get_research_level(), want);
    }
}

TEST(GameData, RaiseGrantsTheRewardOnceAndTheSaveHoldsIt) {
    Progress p;
    int told = 0;
    p.game_data.connect_research_level_increased([&] {
        ++told;
        // Listeners see the reward already in the record.
        EXPECT_TRUE(p.globals.game_data.get("item_list").map()->has("b3a"));
    });
    p.globals.set_reputation(1000);
    p.game_data.check_reputation_points();
    EXPECT_EQ(told, 1);

    // Quitting right after the raise: the save already has the new level and its reward.
    const Value saved = p.saved_record();
    EXPECT_EQ(saved.get("research_level").as_int(), 2);
    EXPECT_EQ(saved.get("item_list").get("b3a"), Value::map_of({{"item_code", "b3a"}, {"amount", 1}}));
    EXPECT_TRUE(discovered(saved, "b3a"));

    for (const auto& [level, code] : {std::pair{3, "r3a"}, std::pair{4, "c3b"}}) {
        // Sets exactly the threshold of the level below: 2000 to reach level 3, then 3000 to reach
        // level 4.
        p.globals.set_reputation(1000 * (level - 1));
        p.game_data.check_reputation_points();
        EXPECT_EQ(p.saved_record().get("item_list").get(code).get("amount").as_int(), 1) << code;
    }
    // One call for the raise to level 2 and one for each of the two raises in the loop.
    EXPECT_EQ(told, 3);
}

TEST(GameData, RewardAlreadyHeldIsNotGrantedAgain) {
    Progress p;
    // The value shares its map with the record, so the assignment below changes the game's own
    // inventory.
    Value list = p.globals.item_list();
    list["b3a"] = Value::map_of({{"item_code", "b3a"}, {"amount", 4}});
    // The discovered list is primed along with the inventory, so that a raise which appended the
    // code again would leave it there twice.
    p.globals.item_discovered().list()->push_back(Value("b3a"));
    p.globals.set_reputation(1000);
    p.game_data.check_reputation_points();
    EXPECT_EQ(p.globals.game_data.get("item_list").get("b3a").get("amount").as_int(), 4);
    EXPECT_TRUE(discovered(p.globals.game_data, "b3a"));
    // Goes well past the two seconds at which a new item would be announced, so an unwanted
    // message has had time to appear.
    p.clock.advance(5);
    for (const auto& [when, line] : p.shown) EXPECT_EQ(line.find("New Item!"), std::string::npos);
}

TEST(GameData, RaiseNotificationsFallLaterAndInOrder) {
    Progress p;
    p.globals.set_reputation(1000);
    p.game_data.check_reputation_points();
    EXPECT_TRUE(p.shown.empty());  // nothing holds up the raise itself
    p.clock.advance(3);
    // Two messages fall due at 2.0. The fake clock runs equal times in scheduling order, so the
    // item message must have been scheduled before the hallway one.
    const std::vector<std::pair<double, std::string>> want = {
        {1.0, "Research Level Increased!: You have unlocked a new category of items!"},
        {2.0, "New Item!: You have received a new item in your Inventory."},
        {2.0, "Research Level Increased!: You have unlocked new tasks in the hallway!"},
    };
    EXPECT_EQ(p.shown, want);
}

TEST(GameData, ListenersCanLeaveWhileBeingTold) {
    Progress p;
    int a = 0, b = 0;
    int handle_a = 0;
    // The handle is known only once connect returns, so the listener captures the variable by
    // reference and reads it when it is called.
    handle_a = p.game_data.connect_research_level_increased([&] {
        ++a;
        p.game_data.disconnect_research_level_increased(handle_a);
    });
    p.game_data.connect_research_level_increased([&] { ++b; });
    // Listener a removes itself in the middle of this round. If the removal disturbed the walk
    // over the listeners, b could be skipped and would end at 1 instead of 2.
    p.game_data.update_research_level();
    p.game_data.update_research_level();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST(GameData, UpgradeEffectsAtEveryLevel) {
    struct Row {
        int64_t base_energy, regen, fine_cost, max_power, output;
        bool rough_to_fine;
    };
    // The row index is the upgrade level, and a row holds the accumulated state, not the step.
    // Level 3 lowers the fine cost from 200 to 150, for instance, and the later rows keep 150.
    const Row rows[10] = {
        {0, 0, 200, 1000, 0, false},   {100, 0, 200, 1000, 0, false}, {100, 1, 200, 1000, 0, false},
        {100, 1, 150, 1000, 0, false}, {100, 1, 150, 1200, 0, false}, {100, 2, 150, 1200, 0, false},
        {200, 2, 150, 1200, 0, false}, {200, 2, 150, 1200, 1, false}, {200, 2, 150, 1200, 1, true},
        {200, 2, 150, 1500, 1, true},
    };
    Progress p;
    for (int64_t level = 0; level <= 9; ++level) {
        // Level 0 is checked before any raise, so the first row pins the starting values.
        if (level > 0) p.game_data.update_upgrade_level();
        const Row& r = rows[level];
        SCOPED_TRACE("upgrade level " + std::to_string(level));
        EXPECT_EQ(p.game_data.get_upgrade_level(), level);
        EXPECT_EQ(p.globals.base_energy_increase(), r.base_energy);
        EXPECT_EQ(p.globals.energy_regen_rate(), r.regen);
        EXPECT_EQ(p.item_data.refine_power("fine"), r.fine_cost);
        EXPECT_EQ(p.globals.max_power(), r.max_power);
        EXPECT_EQ(p.globals.output_increase(), r.output);
        EXPECT_EQ(p.globals.improved_rough_to_fine_conversion(), r.rough_to_fine);
        // Every raise is saved with its effects.
        if (level > 0) {
            EXPECT_EQ(p.saved_record().get("max_power").as_int(), r.max_power);
        }
    }
}

TEST(GameData, FineCostFollowsLoadsAndNewGames) {
    Progress p;
    // Sets the level in the record without going through update_upgrade_level. The fine cost must
    // therefore follow whatever record is current: 200 after the reset, 150 once level 3 is loaded
    // back.
    p.globals.set_upgrade_level(3);
    ASSERT_TRUE(p.save.update_save());
    p.globals.reset_data();
    EXPECT_EQ(p.item_data.refine_power("fine"), 200);
    ASSERT_TRUE(p.save.continue_save());
    EXPECT_EQ(p.item_data.refine_power("fine"), 150);
    p.save.update_save(true);  // new game
    EXPECT_EQ(p.item_data.refine_power("fine"), 200);
}

TEST(GameData, QuestsAreHandedOutAsCopiesAndTablesAsLoaded) {
    Progress p;
    const Value q40 = p.game_data.quest_copy("q40");
    EXPECT_EQ(q40.map()->keys(), (std::vector<std::string>{"title", "desc", "items", "rewards", "key"}));
    EXPECT_EQ(q40.get("items"), Value::map_of({{"c5i", 1}}));
    EXPECT_EQ(q40.get("rewards"), Value::map_of({{"reputation", 100}}));
    EXPECT_EQ(q40.get("key").as_text(), "q40");
    // Writes into the nested items map; a copy that shared its inner maps would give 9 in the next
    // copy.
    q40.get("items")["c5i"] = 9;
    EXPECT_EQ(p.game_data.quest_copy("q40").get("items").get("c5i").as_int(), 1);
    // An unknown quest key gives a null value, so callers need to check before using the result.
    EXPECT_TRUE(p.game_data.quest_copy("q41").is_null());

    int pays_300 = 0;
    // Looks at the first reward alone and relies on each quest having at least one, since front()
    // on an empty list is undefined.
    for (const auto& q : p.game_data.quests()) pays_300 += q.rewards.front().second == 300;
    EXPECT_EQ(pays_300, 2);
    EXPECT_EQ(p.game_data.quest("q5")->rewards.front().second, 300);
    EXPECT_EQ(p.game_data.quest("q6")->rewards.front().second, 300);

    // The upgrade script is the content's own, read-only (the dialogue reader plays a copy of it).
    EXPECT_EQ(p.game_data.upgrades_script().get("power").get("u8").get("required"),
              Value::map_of({{"m4b", 5}, {"m6c", 1}}));
    ASSERT_NE(p.game_data.upgrade_for_level(5), nullptr);
    EXPECT_EQ(p.game_data.upgrade_for_level(5)->key, "u5");
    EXPECT_EQ(p.game_data.upgrade_for_level(5)->field, "energy");
    // There is no upgrade for level 9 and the result is a null pointer, so it must be tested
    // before it is dereferenced.
    EXPECT_EQ(p.game_data.upgrade_for_level(9), nullptr);
}
