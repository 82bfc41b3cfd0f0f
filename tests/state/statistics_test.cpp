/*
 * Checks the play counts that are kept beside the game: they survive a save and a load, damage to
 * one does not spread to others, and bad or excessive additions do no harm. The counting methods
 * change the fields, record and take_record turn them into a Value and back, and Save keeps that
 * Value in a file of its own named by Statistics::TITLE. Loading is tested through a second Save
 * over the same directory, through a damaged file, and directly through take_record.
 */
#include "state/statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/data/serialize.h"
#include "store_fixture.h"

using eng::Value;
using orvane::Statistics;
using store_test::LogRecorder;
using store_test::StoreFixture;
using store_test::write_bytes;

namespace {

// Counts of every kind, so a key lost or swapped on the way through the file shows.
void count_a_little_of_everything(Statistics& s) {
    s.add_play_time(3725.5);
    // The second argument is added to power_spent, so the three runs give 50 + 50 + 800 = 900, the
    // figure checked after loading.
    s.count_run("rough", 50);
    s.count_run("rough", 50);
    s.count_run("veryfine", 800);
    // Slots 0 and 5 are the two ends of refined, so an array shifted by one on its way through the
    // file shows.
    s.count_refined(0, 3);
    s.count_refined(5, 1);
    Statistics::add(s.power_regenerated, 420);
    Statistics::add(s.power_from_items, 550);
    Statistics::add(s.quests_right, 2);
    Statistics::add(s.quests_wrong, 1);
    Statistics::add(s.requests_filled, 4);
}

}  // namespace

TEST(Statistics, SurviveASaveAndALoadWithoutTouchingTheGameRecord) {
    StoreFixture f;
    count_a_little_of_everything(f.save.statistics);
    ASSERT_TRUE(f.save.update_save());
    // update_save must write the counts as well; save_statistics is not called here.
    ASSERT_TRUE(f.save.exists(Statistics::TITLE));
    // The save file keeps its two keys; the counts are in a file of their own.
    EXPECT_EQ(f.save._game_load("save_data").map()->keys(), (std::vector<std::string>{"game_data", "time"}));

    orvane::Globals g;
    // These objects start with no counts, so whatever the checks below find came from the file.
    orvane::Save next(g, f.data_dir);
    next.load_statistics();
    const Statistics& s = next.statistics;
    EXPECT_DOUBLE_EQ(s.play_seconds, 3725.5);
    // rough is slot 0 and veryfine slot 4.
    EXPECT_EQ(s.runs, (std::array<int64_t, 5>{2, 0, 0, 0, 1}));
    EXPECT_EQ(s.refined, (std::array<int64_t, 6>{3, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.power_spent, 900);
    EXPECT_EQ(s.power_regenerated, 420);
    EXPECT_EQ(s.power_from_items, 550);
    EXPECT_EQ(s.quests_right, 2);
    EXPECT_EQ(s.quests_wrong, 1);
    EXPECT_EQ(s.requests_filled, 4);
    // Comparing whole records also covers keys that the checks above do not name.
    EXPECT_EQ(s.record(), f.save.statistics.record());
}

TEST(Statistics, ANewGameKeepsTheCounts) {
    StoreFixture f;
    f.save.statistics.count_run("fine", 200);
    ASSERT_TRUE(f.save.update_save(true));
    EXPECT_EQ(f.save._game_load(Statistics::TITLE).get("runs").get("fine"), Value(1));
}

TEST(Statistics, AnUnreadableFileIsKeptAsideAndTheCountsStartFresh) {
    StoreFixture f;
    write_bytes(f.data_dir / "statistics.dat", {0xff, 0x00, 0x13});
    LogRecorder log;
    f.save.load_statistics();
    EXPECT_EQ(f.save.statistics.record(), Statistics().record());
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_NE(log.warnings.back().find("the counts start again"), std::string::npos) << log.warnings.back();
    // Only the start of the copy's name is matched, as the rest of it is not fixed by this test.
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(f.data_dir))
        if (e.path().filename().string().rfind("statistics_unreadable_", 0) == 0) ++copies;
    EXPECT_EQ(copies, 1);
    // The next save replaces it, the copy stays.
    EXPECT_TRUE(f.save.save_statistics());
    EXPECT_TRUE(f.save._game_load(Statistics::TITLE).is_map());
}

TEST(Statistics, AMissingFileMeansFreshCountsQuietly) {
    StoreFixture f;
    LogRecorder log;
    f.save.load_statistics();
    EXPECT_EQ(f.save.statistics.record(), Statistics().record());
    EXPECT_TRUE(log.warnings.empty());
}

TEST(Statistics, EachBadValueIsFreshAloneAndUnknownKeysAreKept) {
    // Starts from a valid record, so each warning can be traced to one of the changes below.
    Value r = Statistics().record();
    r["runs"] = Value::map_of({{"rough", 4}, {"coarse", -2}, {"fine", "many"}});
    r["refined"] = "lots";
    r["quests_right"] = 7;
    r["quests_wrong"] = 2.5;
    r["play_seconds"] = -1.0;
    r["from_a_later_version"] = Value::list_of({1, 2});
    LogRecorder log;
    Statistics s;
    s.take_record(r);
    EXPECT_EQ(s.runs, (std::array<int64_t, 5>{4, 0, 0, 0, 0}));
    EXPECT_EQ(s.refined, (std::array<int64_t, 6>{}));
    EXPECT_EQ(s.quests_right, 7);
    EXPECT_EQ(s.quests_wrong, 0);
    EXPECT_EQ(s.play_seconds, 0.0);
    // The five are coarse, fine, refined, quests_wrong and play_seconds. The two dial settings
    // left out of runs read as 0 without a warning.
    EXPECT_EQ(log.warnings.size(), 5u);
    // An unknown key passes from take_record through to record, so saving again does not drop it.
    EXPECT_EQ(s.record().get("from_a_later_version"), Value::list_of({1, 2}));
}

TEST(Statistics, CountsStopAtTheTopAndIgnoreWhatIsNotACount) {
    Statistics s;
    // One below the top, so adding 5 would overflow, which is undefined for signed integers; the
    // count has to stop at the maximum.
    s.quests_right = std::numeric_limits<int64_t>::max() - 1;
    Statistics::add(s.quests_right, 5);
    EXPECT_EQ(s.quests_right, std::numeric_limits<int64_t>::max());
    Statistics::add(s.quests_wrong, -3);
    // An unknown setting must leave power_spent alone too: neither the run nor its 1000 may be
    // counted.
    s.count_run("ultra", 1000);  // not on the dial
    s.count_refined(6, 1);
    s.count_refined(-1, 1);
    // NaN compares false with everything, so a plain test for a negative number would let it in,
    // and the sum would stay NaN from then on.
    s.add_play_time(std::numeric_limits<double>::quiet_NaN());
    s.add_play_time(-2);
    EXPECT_EQ(s.quests_wrong, 0);
    EXPECT_EQ(s.total_runs(), 0);
    EXPECT_EQ(s.power_spent, 0);
    EXPECT_EQ(s.refined, (std::array<int64_t, 6>{}));
    EXPECT_EQ(s.play_seconds, 0.0);
}
