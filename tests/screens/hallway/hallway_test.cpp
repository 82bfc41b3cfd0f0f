// The hallway as a player uses it: opening the board, reading quests, answering them with items from
// the inventory, research levels rising on the board, and the board's state across visits.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "../hud/hud_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "screens/hallway/hallway.h"
#include "screens/hallway/hallway_board.h"
#include "screens/hallway/hallway_install.h"

namespace orvane::testing {
namespace {

constexpr const char* PANEL = "hallway_scene/QuestPanel/";
constexpr const char* GRID = "player_hud/item_manager/Panel/Scroll/Grid/";

class HallwayTest : public GameTest {
protected:
    eng::Harness& enter(const std::function<void(TestGame&)>& prepare = nullptr) {
        return boot("main/hallway", prepare, [](eng::App&, TestGame& g) { register_hallway(*g.context); });
    }
    Hallway* hallway() { return dynamic_cast<Hallway*>(h().scene()->controller()); }
    QuestBoard* board() { return hallway() ? hallway()->board() : nullptr; }
    std::string part(const std::string& p) { return std::string(PANEL) + p; }
    std::string entry(const std::string& key) { return part("List/Entries/") + key; }

    void open_board() {
        ASSERT_OK(h().click("quest_board"));
        h().advance(0.3);
    }
    // Submit, pick the tile of `code` in the inventory, and answer the question.
    void submit(const std::string& code, bool yes = true) {
        ASSERT_OK(h().click(part("Submit")));
        h().advance(0.3);
        ASSERT_OK(h().click(GRID + code));
        ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
        ASSERT_TRUE(h().is_visible("action_box/Panel"));
        ASSERT_OK(h().click(yes ? "action_box/Panel/Confirm" : "action_box/Panel/Decline"));
        h().advance(0.3);
    }
    std::vector<std::string> list() {
        std::vector<std::string> out;
        for (QuestItem* item : board()->entries())
            out.push_back(item->quest_name + (item->is_done() ? "*" : ""));
        return out;
    }
    std::vector<std::string> completed() {
        std::vector<std::string> out;
        for (const auto& v : *globals().completed_quests().list()) out.push_back(v.as_text());
        return out;
    }
    std::string catalogue_title(const char* key) { return game().game_data->quest(key)->title; }
    // The dialogues the shared box was asked to show.
    const std::vector<ShellRecorder::Dialogue>& dialogues() { return game().shell->dialogues; }
};

std::vector<std::string> keys(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back("q" + std::to_string(n));
    return out;
}

TEST_F(HallwayTest, NewGameBoardListsLevelOneAndAnswersTheFirstQuestWithoutAPress) {
    enter([](TestGame& g) { (void)g; });
    EXPECT_FALSE(h().is_visible("hallway_scene"));
    // Opening posts the quests in the record but writes nothing.
    EXPECT_EQ(globals().active_quests().map()->keys(), keys(0, 7));
    EXPECT_EQ(game().save_writes, 0);
    // The wall's board reacts only on its picture: its rounded-off corner is not the board.
    EXPECT_FAILS(h().click("quest_board", eng::Vec2(1, 1)), "outside the click area");
    EXPECT_FALSE(h().is_visible("hallway_scene"));
    open_board();
    EXPECT_TRUE(h().is_visible("hallway_scene"));
    EXPECT_EQ(list(), keys(0, 7));
    EXPECT_EQ(h().text_of(entry("q0") + "/Title"), catalogue_title("q0"));
    EXPECT_EQ(h().text_of(part("Title")), catalogue_title("q0"));
    const std::string desc = h().text_of(part("DescScroll/Desc"));
    EXPECT_EQ(desc.rfind("[color=#007142]Dr. [REDACTED][/color]", 0), 0u) << desc;
    EXPECT_NE(desc.find("[color=#b30021]Keltra-[REDACTED][/color]"), std::string::npos);
    EXPECT_EQ(desc.find("%%"), std::string::npos);

    set_ledger({{"m3f", 1}, {"m4a", 2}});
    items()->update_grid();
    submit("m4a");
    EXPECT_EQ(ledger(), (std::vector<std::string>{"m3f x1", "m4a x1"}));
    EXPECT_EQ(globals().reputation(), 200);
    EXPECT_EQ(h().text_of("player_hud/Reputation"), "[center]200");
    EXPECT_EQ(completed(), std::vector<std::string>{"q0"});
    EXPECT_EQ(game().shell->notifications.back(),
              std::make_pair(std::string("Quest Completed!"), std::string("Reputation gained.")));
    // q0 moves to the end, marked done in dark green, and can no longer be answered.
    auto order = keys(1, 7);
    order.push_back("q0*");
    EXPECT_EQ(list(), order);
    EXPECT_EQ(h().text_of(entry("q0") + "/Title"), catalogue_title("q0") + " [DONE]");
    EXPECT_TRUE(h().is_visible(entry("q0") + "/DoneBackground"));
    EXPECT_FALSE(h().is_visible(part("Submit")));
    EXPECT_TRUE(h().is_visible(part("Completed")));
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_EQ(game().save->statistics.quests_right, 1);
    EXPECT_EQ(game().save->statistics.quests_wrong, 0);
}

TEST_F(HallwayTest, WrongItemIsDestroyedAndTheQuestStaysOpen) {
    enter([](TestGame& g) { g.globals->set_reputation(500); });
    open_board();
    set_ledger({{"m3f", 2}});
    items()->update_grid();
    submit("m3f");
    EXPECT_EQ(ledger(), std::vector<std::string>{"m3f x1"});
    EXPECT_EQ(globals().reputation(), 500);
    EXPECT_TRUE(completed().empty());
    EXPECT_EQ(game().shell->notifications.back(),
              std::make_pair(std::string("Wrong Item Submitted!"), std::string("Item destroyed.")));
    EXPECT_EQ(list(), keys(0, 7));
    EXPECT_TRUE(h().is_visible(part("Submit")));
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_EQ(game().save->statistics.quests_wrong, 1);
    EXPECT_EQ(game().save->statistics.quests_right, 0);
    // The last unit goes the same way and its tile leaves the grid.
    submit("m3f");
    EXPECT_TRUE(ledger().empty());
    h().advance(0.1);
    EXPECT_TRUE(items()->tiles().empty());
}

TEST_F(HallwayTest, AnsweringNoChangesNothing) {
    enter();
    open_board();
    set_ledger({{"m4a", 1}});
    items()->update_grid();
    submit("m4a", false);
    EXPECT_EQ(ledger(), std::vector<std::string>{"m4a x1"});
    EXPECT_EQ(globals().reputation(), 100);
    EXPECT_TRUE(completed().empty());
    EXPECT_EQ(game().save_writes, 0);
    EXPECT_TRUE(h().is_visible(part("Close")));
}

TEST_F(HallwayTest, PressingAnEntryShowsItAndSubmissionsAnswerIt) {
    enter();
    open_board();
    ASSERT_OK(h().click(entry("q2")));
    EXPECT_EQ(board()->target_quest, "q2");
    EXPECT_EQ(h().text_of(part("Title")), catalogue_title("q2"));
    set_ledger({{"m4a", 1}, {"m5a", 1}});
    items()->update_grid();
    submit("m5a");
    EXPECT_EQ(completed(), std::vector<std::string>{"q2"});
    EXPECT_EQ(ledger(), std::vector<std::string>{"m4a x1"});
    // A done quest can still be read, without its Submit; an open one brings Submit back.
    ASSERT_OK(h().click(entry("q2")));
    EXPECT_FALSE(h().is_visible(part("Submit")));
    ASSERT_OK(h().click(entry("q0")));
    EXPECT_TRUE(h().is_visible(part("Submit")));
}

TEST_F(HallwayTest, ReachingTheThresholdPostsTheNextLevelBeforeTheDoneQuests) {
    enter([](TestGame& g) {
        g.globals->set_reputation(900);
        g.globals->completed_quests().list()->push_back(eng::Value("q5"));
    });
    open_board();
    set_ledger({{"m4a", 1}});
    items()->update_grid();
    submit("m4a");
    EXPECT_EQ(globals().reputation(), 1000);
    EXPECT_EQ(globals().research_level(), 2);
    std::vector<std::string> order = {"q1", "q2", "q3", "q4", "q6", "q7"};
    for (const auto& k : keys(8, 16)) order.push_back(k);
    order.push_back("q0*");
    order.push_back("q5*");
    EXPECT_EQ(list(), order);
    // The viewer keeps the answered quest; the reward is in the grid.
    EXPECT_EQ(board()->target_quest, "q0");
    EXPECT_EQ(h().text_of(part("Title")), catalogue_title("q0"));
    h().advance(0.1);
    ASSERT_EQ(items()->tiles().size(), 1u);
    EXPECT_EQ(items()->tiles()[0]->info.get("item_code").as_text(), "b3a");
}

TEST_F(HallwayTest, OpeningRaisesALevelThatIsAlreadyEarned) {
    enter([](TestGame& g) { g.globals->set_reputation(2500); });
    // One step per check: the raise at opening takes level 1 to 2 only.
    EXPECT_EQ(globals().research_level(), 2);
    EXPECT_EQ(globals().active_quests().map()->size(), 17u);
    open_board();
    EXPECT_EQ(list().size(), 17u);
}

TEST_F(HallwayTest, ReputationAtTheTopOfItsRangeStaysThereWhenAQuestPays) {
    enter([](TestGame& g) { g.globals->set_reputation(INT64_MAX - 10); });
    open_board();
    ASSERT_EQ(board()->target_quest, "q0");
    set_ledger({{"m4a", 1}});
    items()->update_grid();
    submit("m4a");
    EXPECT_EQ(completed(), std::vector<std::string>{"q0"});
    EXPECT_EQ(globals().reputation(), INT64_MAX);
    EXPECT_EQ(h().text_of("player_hud/Reputation"), "[center]" + std::to_string(INT64_MAX));
}

TEST_F(HallwayTest, LeavingAndComingBackKeepsTheListAndItsMarks) {
    enter([](TestGame& g) { g.globals->set_reputation(100); });
    open_board();
    set_ledger({{"m5e", 1}, {"m5b", 1}});
    items()->update_grid();
    ASSERT_OK(h().click(entry("q3")));
    submit("m5e");
    ASSERT_OK(h().click(entry("q1")));
    submit("m5b");
    auto before = list();
    EXPECT_EQ(before, (std::vector<std::string>{"q0", "q2", "q4", "q5", "q6", "q7", "q1*", "q3*"}));
    const int saves = game().save_writes;
    ASSERT_OK(h().click("player_hud/Map"));
    EXPECT_GT(game().save_writes, saves);
    EXPECT_EQ(game().shell->scene_changes, std::vector<std::string>{"main/game_map"});
    h().advance(0.1);
    // A raise while the hallway is gone reaches no board.
    globals().set_reputation(1000);
    game().game_data->check_reputation_points();
    EXPECT_EQ(globals().active_quests().map()->size(), 8u);
    ASSERT_OK(h().goto_scene("main/hallway"));
    open_board();
    before.insert(before.begin() + 6, {"q8", "q9", "q10", "q11", "q12", "q13", "q14", "q15", "q16"});
    EXPECT_EQ(list(), before);
    EXPECT_EQ(h().text_of(entry("q3") + "/Title"), catalogue_title("q3") + " [DONE]");
    EXPECT_EQ(board()->target_quest, "q0");
}

TEST_F(HallwayTest, AllDoneLineOneSecondAfterEveryVisit) {
    enter([](TestGame& g) {
        g.globals->set_research_level(4);
        g.globals->set_reputation(4200);
        for (int level = 1; level <= 4; ++level)
            hallway::offer_quests(*g.globals->active_quests().map(), level, *g.game_data);
        for (const auto& key : g.globals->all_quests_arr)
            g.globals->completed_quests().list()->push_back(eng::Value(key));
    });
    h().advance(0.9);
    EXPECT_TRUE(dialogues().empty());
    h().advance(0.15);
    ASSERT_EQ(dialogues().size(), 1u);
    EXPECT_EQ(dialogues()[0].arc, "tasks");
    EXPECT_EQ(dialogues()[0].key, "default");
    EXPECT_EQ(dialogues()[0].line, QuestBoard::ALL_DONE_LINE);
    // Every quest of every level is listed as done, and the viewer offers no Submit.
    open_board();
    EXPECT_EQ(list().size(), 41u);
    EXPECT_FALSE(h().is_visible(part("Submit")));
    ASSERT_OK(h().goto_scene("main/hallway"));
    h().advance(1.05);
    EXPECT_EQ(dialogues().size(), 2u);
}

TEST_F(HallwayTest, WithNothingPostedSubmitSaysSo) {
    // A hand-edited level that opens no quests.
    enter([](TestGame& g) { g.globals->set_research_level(0); });
    open_board();
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(h().text_of(part("Title")), "-");
    EXPECT_EQ(h().text_of(part("DescScroll/Desc")), "-");
    ASSERT_OK(h().click(part("Submit")));
    EXPECT_EQ(h().text_of("action_box/Panel/Message"),
              "[center]There are no posted tasks currently.[/center]");
    EXPECT_FALSE(h().is_visible("action_box/Panel/Confirm"));
    EXPECT_EQ(h().text_of("action_box/Panel/Decline2/Label"), "OKAY");
    ASSERT_OK(h().click("action_box/Panel/Decline2"));
    EXPECT_FALSE(items()->is_open());
    EXPECT_EQ(game().save_writes, 0);
}

TEST_F(HallwayTest, CloseButtonsOfTheBoardAndOfThePickingInventory) {
    enter();
    open_board();
    // While the inventory is open for a submission, the board has no Close; the inventory's own close
    // brings it back.
    ASSERT_OK(h().click(part("Submit")));
    h().advance(0.3);
    EXPECT_FALSE(h().is_visible(part("Close")));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.3);
    EXPECT_TRUE(h().is_visible(part("Close")));
    // The HUD's inventory is for looking only.
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.3);
    EXPECT_FALSE(h().is_visible("player_hud/item_manager/Panel/Select"));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.3);
    // Closed, the board fades out and no longer takes clicks; the wall's board opens it again.
    ASSERT_OK(h().click(part("Close")));
    h().advance(0.1);
    EXPECT_TRUE(h().is_visible("hallway_scene"));
    h().advance(0.05);
    EXPECT_FALSE(h().is_visible("hallway_scene"));
    EXPECT_FALSE(board()->is_shown());
    open_board();
    EXPECT_TRUE(board()->is_shown());
}

// Requester names and anomaly designations keep their dark hues but sit on light chips, on which
// both read at the contrast text needs (4.5:1); so does the item's name in the confirmation box.
TEST_F(HallwayTest, RequesterNamesSitOnChipsTheirHuesCanBeReadOn) {
    enter();
    open_board();
    auto* desc = dynamic_cast<eng::ui::RichTextLabel*>(h().find(part("DescScroll/Desc")));
    auto* message = dynamic_cast<eng::ui::RichTextLabel*>(h().find("action_box/Panel/Message"));
    ASSERT_TRUE(desc && message);
    ASSERT_EQ(h().text_of(part("DescScroll/Desc")).rfind("[color=#007142]Dr. [REDACTED][/color]", 0), 0u);
    eng::Color green, red;
    ASSERT_TRUE(eng::Color::from_hex("#007142", green) && eng::Color::from_hex("#b30021", red));
    for (auto* label : {desc, message}) {
        SCOPED_TRACE(label->name());
        ASSERT_TRUE(label->color_backing()) << "no chip: the hues stand on the dark panel";
        for (const eng::Color& hue : {green, red}) {
            const double ratio = eng::ui::theme::contrast_ratio(hue, *label->color_backing());
            EXPECT_GE(ratio, 4.5) << "contrast " << ratio << ":1";
        }
    }
    // What the player sees: the description starts with "Dr. [REDACTED]", so the colour most of its
    // first letters stand on is the chip's.
    eng::SurfacePtr frame = h().app().capture_canvas();
    ASSERT_TRUE(frame);
    eng::SurfacePtr rgba(SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    ASSERT_EQ(rgba->w, 1280);
    const eng::Vec2 at = desc->to_global(eng::Vec2(0, 0));
    std::map<uint32_t, int> counts;
    for (int y = int(at.y) + 2; y < int(at.y) + desc->font_size(); ++y)
        for (int x = int(at.x); x < int(at.x) + 60; ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
        }
    const uint32_t under = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
    const eng::Color seen((under >> 16) / 255.0, ((under >> 8) & 255) / 255.0, (under & 255) / 255.0);
    const double ratio = eng::ui::theme::contrast_ratio(green, seen);
    EXPECT_GE(ratio, 4.5) << "the name stands on #" << std::hex << under << ": contrast " << ratio << ":1";
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// Pictures of the hallway for a person to look at; not run by CTest (DISABLED_).
// Run: ORVANE_SHOTS=DIR hallway_tests --gtest_also_run_disabled_tests --gtest_filter='*Look*'
TEST_F(HallwayTest, DISABLED_Look) {
    enter([](TestGame& g) {
        g.globals->set_reputation(900);
        g.globals->completed_quests().list()->push_back(eng::Value("q5"));
    });
    const char* env = std::getenv("ORVANE_SHOTS");
    const std::filesystem::path dir = env ? env : "/tmp";
    h().advance(0.5);
    ASSERT_OK(h().hover("quest_board"));
    ASSERT_OK(h().screenshot(dir / "hallway_wall.png"));
    open_board();
    ASSERT_OK(h().screenshot(dir / "hallway_board.png"));
    set_ledger({{"m3f", 1}, {"m4a", 1}});
    items()->update_grid();
    ASSERT_OK(h().click(part("Submit")));
    h().advance(0.3);
    ASSERT_OK(h().click(std::string(GRID) + "m4a"));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    h().advance(0.3);
    ASSERT_OK(h().screenshot(dir / "hallway_confirm.png"));
    ASSERT_OK(h().click("action_box/Panel/Confirm"));
    h().advance(0.4);
    ASSERT_OK(h().screenshot(dir / "hallway_done_raised.png"));
    auto* scroll = dynamic_cast<eng::ui::ScrollContainer*>(h().find(part("List")));
    ASSERT_TRUE(scroll);
    scroll->set_scroll(scroll->max_scroll());
    ASSERT_OK(h().click(entry("q16")));
    ASSERT_OK(h().click(entry("q0")));
    ASSERT_OK(h().screenshot(dir / "hallway_done_viewer.png"));
    ASSERT_OK(h().click(entry("q16")));
    ASSERT_OK(h().screenshot(dir / "hallway_chef.png"));
}

}  // namespace
}  // namespace orvane::testing
