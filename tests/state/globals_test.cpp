/*
 * Checks the game-wide state object from its fresh record to the pieces it is built from. The
 * record tests compare against one handwritten reference, fresh_reference, which serves both as
 * the expected start state and as a base to alter. Values are shared handles, so several tests
 * write through one path and read through another to prove that both reach the same container. The
 * quest and offset tests load the real data files and must pass the lists to use_content_lists
 * before the lookups work. Screen changes and notifications end in RecordingChanger, which keeps
 * every request for comparison.
 */
#include "state/globals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/content.h"
#include "state/game_record.h"
#include "state/scene_changer.h"
#include "test_util.h"

using eng::Value;
using orvane::Content;
using orvane::Globals;

namespace {

// Written out by hand instead of calling orvane::fresh_game_record, so a changed default fails
// here. Keep the entries in record order and the numbers integral, since 0 and 0.0 compare as
// different. Each call builds new containers, so a test may alter its result freely.
Value fresh_reference() {
    return Value::map_of(
        {{"max_power", 1000},
         {"power", 450},
         {"energy_regen_rate", 0},
         {"base_energy_increase", 0},
         {"output_increase", 0},
         {"research_level", 1},
         {"item_list", Value::map_of({{"m3f", Value::map_of({{"item_code", "m3f"}, {"amount", 1}})}})},
         {"item_discovered", Value::list_of({"m3f"})},
         {"misc_discovered", Value::new_list()},
         {"reputation", 100},
         {"active_quests", Value::new_map()},
         {"completed_quests", Value::new_list()},
         {"xprogress", Value::new_list()},
         {"upgrade_level", 0},
         {"required_items", Value::new_map()},
         {"improved_rough_to_fine_conversion", false},
         {"tutorial_done", false}});
}

}  // namespace

TEST(Globals, FreshRecordHoldsTheSeventeenKeysInOrder) {
    Globals g;
    // Value equality compares key order and int/real, so this pins every key, type and value.
    EXPECT_EQ(g.game_data, fresh_reference());
    EXPECT_EQ(g.game_data.map()->size(), 17u);
}

TEST(Globals, ResetDataBuildsNewContainersSoOldBindingsNoLongerReachTheRecord) {
    Globals g;
    int replaced = 0;
    g.add_record_replaced_listener([&] { ++replaced; });
    Value bound = g.item_list();  // as an inventory component holds it
    bound["m1a"] = Value::map_of({{"item_code", "m1a"}, {"amount", 2}});
    EXPECT_TRUE(g.game_data.get("item_list").map()->has("m1a"));  // live while the record holds it
    // Together with the map entry above, this dirties a number, a map and a list, so the
    // comparison after the reset covers all three kinds.
    g.set_research_level(3);
    g.completed_quests().list()->push_back("q0");

    g.reset_data();
    // Exactly one call in total, so the edits made above must not have notified the listener.
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(g.game_data, fresh_reference());
    // The old handle still owns a usable map; the write succeeds there but must not show up in the
    // new record.
    bound["m2a"] = Value::map_of({{"item_code", "m2a"}, {"amount", 1}});
    EXPECT_FALSE(g.item_list().map()->has("m2a"));
    EXPECT_FALSE(bound.same_container(g.item_list()));
    // Two fresh records never share a container either.
    EXPECT_FALSE(orvane::fresh_game_record()
                     .get("item_discovered")
                     .same_container(orvane::fresh_game_record().get("item_discovered")));
}

TEST(Globals, AccessorsKeepPowerKindAndRepairIllTypedContainers) {
    Globals g;
    g.set_power(451.5);
    EXPECT_TRUE(g.power().is_real());
    EXPECT_DOUBLE_EQ(g.power_real(), 451.5);
    // The argument's type decides the kind: an int64_t stays an integer in the record, while
    // power_real still reads it as 300.0.
    g.set_power(int64_t{300});
    EXPECT_TRUE(g.power().is_int());
    EXPECT_DOUBLE_EQ(g.power_real(), 300.0);

    // A string now sits where a map belongs. The accessor has to store a new map in the record,
    // not just return a detached one, or the write to m1a below would be lost.
    g.game_data["required_items"] = "garbage";
    Value req = g.required_items();
    ASSERT_TRUE(req.is_map());
    req["m1a"] = 2;
    EXPECT_EQ(g.game_data.get("required_items").get("m1a").as_int(), 2);
}

TEST(Globals, EndTestNeedsResearchFourAndUpgradeNine) {
    struct Case {
        int64_t research, upgrade;
        bool done;
    };
    // 4/8 and 3/9 each miss one threshold by one, 4/9 meets both exactly, and 5/12 shows that they
    // are minimums, not exact values.
    const Case cases[] = {{4, 8, false}, {3, 9, false}, {4, 9, true}, {5, 12, true}, {1, 0, false}};
    Globals g;
    for (const Case& c : cases) {
        g.set_research_level(c.research);
        g.set_upgrade_level(c.upgrade);
        EXPECT_EQ(g.has_completed_all_end_conditions(), c.done) << c.research << "/" << c.upgrade;
    }
    // With neither level in the record, the answer must be false.
    g.game_data = Value::new_map();
    EXPECT_FALSE(g.has_completed_all_end_conditions());

    // An empty list counts as true because no element is false.
    EXPECT_TRUE(Globals::all_bool_is_true({}));
    EXPECT_TRUE(Globals::all_bool_is_true({true, true}));
    EXPECT_FALSE(Globals::all_bool_is_true({true, false, true}));
    EXPECT_FALSE(Globals::all_bool_is_true(std::vector<bool>{false}));
}

TEST(Globals, QuestKeysRunFromQ0ToQ40) {
    Globals g;
    Content content;
    const auto error = Content::load(std::filesystem::path(ORVANE_SOURCE_ASSETS) / "data", content);
    ASSERT_FALSE(error) << error->text();
    g.use_content_lists(content.quest_keys(), content.unfinished_areas(), content.item_offsets());
    ASSERT_EQ(g.all_quests_arr.size(), 41u);
    EXPECT_EQ(g.all_quests_arr.front(), "q0");
    // Index 10 tells numeric order from text order: sorted as text, q10 would come right after q1
    // and q18 would stand here.
    EXPECT_EQ(g.all_quests_arr[10], "q10");
    EXPECT_EQ(g.all_quests_arr.back(), "q40");
    EXPECT_EQ(std::count(g.all_quests_arr.begin(), g.all_quests_arr.end(), "01"), 0);
}

TEST(Globals, ItemOffsets) {
    Globals g;
    Content content;
    const auto error = Content::load(std::filesystem::path(ORVANE_SOURCE_ASSETS) / "data", content);
    ASSERT_FALSE(error) << error->text();
    EXPECT_EQ(g.get_item_offset("c4g"), (std::pair<int, int>{0, 0}));  // no table yet: unshifted
    g.use_content_lists(content.quest_keys(), content.unfinished_areas(), content.item_offsets());
    // The last two cases are an empty and an unknown code, which must still give no shift once the
    // table is loaded.
    const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
        {"c4g", {0, -144}}, {"r1a", {8, 36}}, {"b5g", {8, -6}}, {"m3f", {0, -22}},
        {"c2f", {0, 112}},  {"m1a", {0, 0}},  {"", {0, 0}},     {"not a code", {0, 0}},
    };
    for (const auto& [code, offset] : cases) EXPECT_EQ(g.get_item_offset(code), offset) << code;
}

namespace {

// A scene changer that knows one screen and keeps what it was asked.
struct RecordingChanger : orvane::SceneChanger {
    // Owned strings, because the path arrives as a view that need not outlive the call.
    std::vector<std::string> changes;
    std::vector<std::string> notes;
    bool change_scene(std::string_view path) override {
        // Recorded before the answer is chosen, so refused paths are listed too.
        changes.emplace_back(path);
        return path == "main/orvane";
    }
    eng::Node* notify_alt(const std::string& title, const std::string& text) override {
        notes.push_back(title + "|" + text);
        return nullptr;
    }
};

}  // namespace

TEST(Globals, ChangesOfScreenAndNotificationsGoToTheSceneChangerAndAreRefusedWithoutOne) {
    Globals g;
    // No shell: the change is refused and the notification only logged.
    EXPECT_FALSE(g.change_scene("main/orvane"));
    g.notify_alt("Title", "Text");

    RecordingChanger changer;
    g.scene_changer = &changer;
    EXPECT_TRUE(g.change_scene("main/orvane"));
    EXPECT_FALSE(g.change_scene("main/nowhere"));  // the changer's answer is Globals' answer
    g.notify_alt("Title", "Text");
    // Both requests appear in order, and the one made before the changer was set is absent, so it
    // was not queued. The extra parentheses keep the macro from splitting its arguments at the
    // comma inside the braces.
    EXPECT_EQ(changer.changes, (std::vector<std::string>{"main/orvane", "main/nowhere"}));
    EXPECT_EQ(changer.notes, (std::vector<std::string>{"Title|Text"}));
}

TEST(Globals, ItsFieldsAreThePiecesOwnSoEitherWayReachesTheSameValue) {
    Globals g;
    // The record: a replacement through the piece shows through Globals and a write through Globals
    // shows through the piece, before and after the replacement.
    Value record = fresh_reference();
    // Differs from the fresh value of 1, so the comparison cannot pass on a record that was never
    // replaced.
    record["research_level"] = 3;
    g.game_state().replace_data(record);
    EXPECT_EQ(g.game_data, record);
    g.game_data["upgrade_level"] = 7;
    EXPECT_EQ(g.game_state().upgrade_level(), 7);
    // Swaps the record a second time, to show that the piece follows the new one and holds no
    // stale handle.
    g.reset_data();
    g.game_data["reputation"] = 250;
    EXPECT_EQ(g.game_state().reputation(), 250);

    g.text_speed = 0.01;
    g.audio_settings_data["SFX"] = 0.5;
    EXPECT_EQ(g.player_settings().get_settings_data().get("text_speed"), Value(0.01));
    EXPECT_EQ(g.player_settings().audio_settings_data.get("SFX"), Value(0.5));

    RecordingChanger changer;
    g.scene_changer = &changer;
    g.previous_scene = "game/main_menu";
    EXPECT_TRUE(g.scene_requests().change_scene("main/orvane"));
    EXPECT_EQ(changer.changes, (std::vector<std::string>{"main/orvane"}));
    EXPECT_EQ(g.scene_requests().previous_scene, "game/main_menu");

    // An empty function is enough, since the check below only asks whether a callable is set.
    g.show_area_wip_notice = [] {};
    EXPECT_TRUE(g.unfinished_areas().show_area_wip_notice);
}
