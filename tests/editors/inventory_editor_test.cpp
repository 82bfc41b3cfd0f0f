// The inventory editor in the real game, acted on as a developer would: opened from the HUD, tiles
// pressed, add, throw, save and close clicked, words typed into the finder.
#include <algorithm>

#include "../state/test_util.h"
#include "editor_fixture.h"
#include "engine/ui/line_edit.h"
#include "engine/data/value.h"
#include "editors/inventory_editor_rules.h"

namespace orvane::testing {
namespace {

// Drives the inventory editor with the clicks and typing of a developer, then compares three
// states: the editor's working lists, the record in globals and the save file on disk. Each test
// boots the game first, over a save laid down by the prepare hook, since the helpers reach the
// editor through the current scene's controller. Pressing a tile selects the item, Add and Throw
// then change the working lists alone, and Save carries them into the other two. The last fixture
// repeats this over a save file that does not read.
class InventoryEditorTest : public EditorTest {
protected:
    // Opens the editor from the research team's HUD (reached from the menu) over a save holding m1a x2
    // (discovered).
    void open_from_hud() {
        start({.scene = "game/main_menu", .prepare = [](Game& g) { save_with(g, {{"m1a", 2}}, {"m1a"}); }});
        // Through the overlay, as play reaches it, so the editor knows where it was opened from.
        ASSERT_TRUE(globals().change_scene("main/research_team"));
        // change_scene only begins the change. reach runs frames until the path matches and the
        // overlay has ended, so the HUD button is not clicked in mid-transition.
        ASSERT_TRUE(reach("main/research_team"));
        ASSERT_OK(h().click("player_hud/InventoryEditor"));
        ASSERT_TRUE(reach(std::string(InventoryEditor::PATH)));
        // The cast behind inventory() gives null when the scene has another controller, and the
        // tests dereference it without asking again.
        ASSERT_TRUE(inventory());
    }
    std::string tile(const std::string& code) { return "Scroll/Grid/" + code; }
    // Types the item's name into the finder, as a developer looks an item up, and presses its tile.
    ::testing::AssertionResult press(const std::string& code) {
        auto* finder = dynamic_cast<eng::ui::LineEdit*>(h().find("Finder"));
        if (!finder) return ::testing::AssertionFailure() << "no finder";
        // Text is inserted at the caret, so the finder is emptied first; otherwise a second press
        // in the same test would add its title to the earlier one and match neither item.
        finder->set_text("");
        // The title is typed rather than the code because the finder matches words of titles and
        // descriptions. The code must exist in the item data, as the result of find is
        // dereferenced.
        finder->insert_text_at_caret(game().item_data.find(code)->title);
        h().frames(1);
        return eng::check_ok(h().click(tile(code)));
    }
    std::string count(const std::string& code) { return h().text_of(tile(code) + "/ItemCount"); }
    eng::Color count_color(const std::string& code) {
        return dynamic_cast<eng::ui::Label*>(h().find(tile(code) + "/ItemCount"))->font_color();
    }
    // Codes of the working lists.
    std::vector<std::string> working_discovered() {
        std::vector<std::string> out;
        for (const auto& v : *inventory()->item_discovered.list()) out.push_back(v.as_text());
        return out;
    }
    // Loads the record again instead of looking at globals, so a test can tell what was written
    // from what is only in memory.
    eng::Value saved() { return game().save._game_load("save_data").get("game_data"); }
};

eng::Color hex(const char* text) {
    eng::Color c;
    eng::Color::from_hex(text, c);
    return c;
}

TEST_F(InventoryEditorTest, OpensFromTheHudOverEveryTieredItemInNaturalOrderOfNames) {
    open_from_hud();
    const std::vector<ItemBase*> tiles = inventory()->tiles();
    size_t tiered = 0;
    // The comparison adds 0 or 1, so records with a negative tier_index are left out of the sum
    // and must have no tile.
    for (const ItemRecord& r : game().item_data.arr()) tiered += r.tier_index >= 0;
    EXPECT_EQ(tiles.size(), tiered);
    ASSERT_GE(tiles.size(), 3u);
    // These names come from the game's item data: an item added with a title that sorts before
    // them changes what is expected here.
    EXPECT_EQ(tiles[0]->info.get("title").as_text(), "Abrasive Block");
    EXPECT_EQ(tiles[1]->info.get("title").as_text(), "Acidic Husk");
    EXPECT_EQ(tiles[2]->info.get("title").as_text(), "Adaptive Joint");
    // Each neighbouring pair is asked whether the later title is less than the earlier one, so two
    // equal titles would still pass.
    for (size_t i = 1; i < tiles.size(); ++i)
        EXPECT_FALSE(
            natural_less(tiles[i]->info.get("title").as_text(), tiles[i - 1]->info.get("title").as_text()))
            << i;
    // Keys are compared as a list, so their order counts, and an extra key fails as much as a
    // missing one.
    EXPECT_EQ(tiles[0]->info.map()->keys(),
              (std::vector<std::string>{"id", "title", "type", "desc", "img", "icon"}));

    EXPECT_EQ(count("m1a"), "(x2)");
    // A count above zero has this colour; the next test sees it turn white when the amount falls
    // back to 0.
    EXPECT_EQ(count_color("m1a"), hex("#00ffa2"));
    EXPECT_EQ(count("b1a"), "(x0)");
    // Nothing to act on before a tile is pressed.
    EXPECT_FALSE(h().is_visible("Add"));
    EXPECT_FALSE(h().is_visible("Throw"));
    EXPECT_FAILS(h().click("Add"), "");
    EXPECT_TRUE(h().is_visible("Save"));
}

TEST_F(InventoryEditorTest, AddThenThrowOfANewItemChangesOnlyTheWorkingCopiesUntilSaved) {
    open_from_hud();
    ASSERT_TRUE(press("b1a"));
    EXPECT_TRUE(h().is_visible("Preview"));
    EXPECT_EQ(h().text_of("Preview/Amount"), "Amount: (x0)");
    EXPECT_EQ(h().text_of("Preview/Tier"), "Tier: ROUGH");
    EXPECT_EQ(h().text_of("Preview/Title"), game().item_data.find("b1a")->title);

    ASSERT_OK(h().click("Add"));
    EXPECT_EQ(count("b1a"), "(x1)");
    EXPECT_EQ(count_color("b1a"), hex("#00ffa2"));
    EXPECT_EQ(h().text_of("Preview/Amount"), "Amount: (x1)");
    // The new code goes to the end of the list, behind what the save had already discovered.
    EXPECT_EQ(working_discovered(), (std::vector<std::string>{"m1a", "b1a"}));
    EXPECT_FALSE(globals().item_list().map()->has("b1a")) << "the game state waits for the save button";

    ASSERT_OK(h().click("Throw"));
    EXPECT_EQ(count("b1a"), "(x0)");
    EXPECT_EQ(count_color("b1a"), hex("#ffffff"));
    // b1a was not discovered when the editor opened, so throwing its last piece takes back the
    // discovery that Add made.
    EXPECT_EQ(working_discovered(), (std::vector<std::string>{"m1a"}));
    // The default of -1 tells a missing entry from one that is present with amount 0.
    EXPECT_EQ(inventory()->item_list.get("b1a").get("amount").as_int(-1), 0) << "the entry stays";

    // A discovered item thrown to nothing stays discovered.
    ASSERT_TRUE(press("m1a"));
    // Three throws against an amount of 2 give 1, 0 and 0 again: the last one must not go
    // negative.
    ASSERT_OK(h().click("Throw"));
    ASSERT_OK(h().click("Throw"));
    ASSERT_OK(h().click("Throw"));
    EXPECT_EQ(count("m1a"), "(x0)");
    EXPECT_EQ(working_discovered(), (std::vector<std::string>{"m1a"}));

    ASSERT_OK(h().click("Save"));
    EXPECT_TRUE(h().logged("INVENTORY UPDATED!"));
    EXPECT_EQ(h().tree().current_scene_path(), InventoryEditor::PATH) << "the editor stays open";
    // The same checks run on the record in memory and on the one read back from the file, and the
    // zero entry of b1a has to be in both.
    for (const eng::Value& record : {globals().game_data, saved()}) {
        EXPECT_EQ(record.get("item_list").get("b1a").get("amount").as_int(-1), 0);
        EXPECT_EQ(record.get("item_list").get("m1a").get("amount").as_int(-1), 0);
        EXPECT_EQ(record.get("item_discovered"), eng::Value::list_of({"m1a"}));
    }
    // The working lists stay the editor's own.
    ASSERT_TRUE(press("b1a"));
    ASSERT_OK(h().click("Add"));
    // b1a was saved at 0 and now stands at 1 in the editor. If Save had handed over its own map
    // instead of a copy, the 1 would show here.
    EXPECT_FALSE(globals().item_list().get("b1a").get("amount").as_int() == 1);
}

TEST_F(InventoryEditorTest, CloseDropsWhatWasNotSavedAndGoesBack) {
    open_from_hud();
    // The whole file is kept as bytes, so anything written between opening and closing that alters
    // it shows up in the comparison.
    const auto bytes_at_open = file_bytes(save_file());
    ASSERT_TRUE(press("c1a"));
    ASSERT_OK(h().click("Add"));
    ASSERT_OK(h().click("Close"));
    ASSERT_TRUE(reach("main/research_team"));
    EXPECT_EQ(file_bytes(save_file()), bytes_at_open);
    EXPECT_FALSE(globals().item_list().map()->has("c1a"));
    EXPECT_EQ(globals().item_discovered(), eng::Value::list_of({"m1a"}));

    // Saved, then edited again: the state of the save is kept.
    ASSERT_OK(h().click("player_hud/InventoryEditor"));
    ASSERT_TRUE(reach(std::string(InventoryEditor::PATH)));
    ASSERT_TRUE(press("c1a"));
    ASSERT_OK(h().click("Add"));
    ASSERT_OK(h().click("Save"));
    // The working amount becomes 2 here while the saved one is 1, and Close must drop only the
    // difference.
    ASSERT_OK(h().click("Add"));
    ASSERT_OK(h().click("Close"));
    ASSERT_TRUE(reach("main/research_team"));
    // An amount of 1 also shows that the Add dropped in the first visit did not survive into the
    // second, which would have given 2.
    EXPECT_EQ(globals().item_list().get("c1a").get("amount").as_int(), 1);
    EXPECT_EQ(saved().get("item_list").get("c1a").get("amount").as_int(), 1);
}

TEST_F(InventoryEditorTest, FinderShowsOnlyTilesWhoseWordsMatch) {
    open_from_hud();
    auto* finder = dynamic_cast<eng::ui::LineEdit*>(h().find("Finder"));
    ASSERT_TRUE(finder);
    // Filtered tiles stay in tiles(), so what the finder shows is read from the visible flag of
    // each tile's root.
    auto shown = [&] {
        std::vector<std::string> out;
        for (ItemBase* t : inventory()->tiles())
            if (t->root()->visible()) out.push_back(t->info.get("title").as_text());
        return out;
    };
    const size_t all = inventory()->tiles().size();
    const std::string title = game().item_data.find("m1a")->title;
    // For a title of one word, find gives npos and substr takes the whole title.
    const std::string first_word = title.substr(0, title.find(' '));
    finder->insert_text_at_caret(first_word);
    h().frames(1);
    const auto found = shown();
    ASSERT_FALSE(found.empty());
    EXPECT_LT(found.size(), all);
    EXPECT_NE(std::find(found.begin(), found.end(), title), found.end());
    for (const std::string& t : found) {
        // A tile may be shown for its description alone, so its record is looked up by title and
        // the rule is applied to both texts.
        const ItemRecord* r = nullptr;
        for (const ItemRecord& x : game().item_data.arr())
            if (x.title == t) r = &x;
        ASSERT_TRUE(r);
        EXPECT_TRUE(finder_matches(first_word, r->title, r->desc)) << t;
    }
    // A word cut inside finds nothing of that item; clearing shows everything again.
    finder->set_text("");
    // Dropping the first letter, as in \"brasive\" for \"Abrasive\", leaves a piece that begins no
    // word of the title. The check also relies on no word of the item's description beginning with
    // it.
    finder->insert_text_at_caret(first_word.substr(1));
    h().frames(1);
    const auto cut = shown();
    EXPECT_EQ(std::find(cut.begin(), cut.end(), title), cut.end());
    finder->set_text("");
    // The handler is called directly, so the filter is cleared without relying on set_text to
    // report the change.
    inventory()->_on_finder_text_changed("");
    EXPECT_EQ(shown().size(), all);
    // A hidden tile cannot be pressed.
    inventory()->_on_finder_text_changed("zzzz no such words");
    EXPECT_TRUE(shown().empty());
    EXPECT_FAILS(h().click(tile("m1a")), "");
}

TEST_F(InventoryEditorTest, UnreachableOutsideDeveloperModeExceptByScene) {
    start({.dev_mode = false, .prepare = [](Game& g) { save_with(g, {{"m1a", 2}}, {"m1a"}); }});
    ASSERT_TRUE(reach("main/research_team"));
    EXPECT_FALSE(h().is_visible("player_hud/InventoryEditor"));
    // With dev_mode off, start registers neither editor, so both paths are unknown and the change
    // is refused at once.
    EXPECT_FALSE(globals().change_scene(InventoryEditor::PATH));
    EXPECT_FALSE(globals().change_scene(SaveEditor::PATH));
    EXPECT_TRUE(h().logged("no screen is registered under 'misc/inventory_editor'"));
    // A few frames pass so that a change begun in spite of the refusal would show, either as
    // another path or as a paused tree.
    h().frames(3);
    EXPECT_EQ(h().tree().current_scene_path(), "main/research_team");
    EXPECT_FALSE(h().tree().is_paused());
}

TEST_F(InventoryEditorTest, SceneFlagOpensItWithoutDeveloperModeAndCloseGoesToTheMenu) {
    start({.scene = std::string(InventoryEditor::PATH), .dev_mode = false, .prepare = [](Game& g) {
               save_with(g, {{"r1a", 4}}, {"r1a"});
           }});
    ASSERT_TRUE(inventory());
    EXPECT_EQ(count("r1a"), "(x4)");
    ASSERT_OK(h().click("Close"));
    // No screen came before the editor in this boot, so Close has nothing to go back to and leads
    // to the menu.
    EXPECT_TRUE(reach(std::string(Globals::path_menu)));
}

// As on the main menu: a save file that does not read is saved over only once a copy of it is kept;
// one that cannot be copied either (no rights to it, injected so that it holds as root) never is.
class UnreadableSaveInEditor : public InventoryEditorTest {
protected:
    const std::vector<uint8_t> junk = {0xff, 0x00, 0x13, 0x37};
    void open_over_junk() {
        start({.scene = std::string(InventoryEditor::PATH), .dev_mode = false, .prepare = [&](Game& g) {
                   // The bytes go straight to the record's path, past the save code. The temporary
                   // stream is closed at the end of the statement, so the file is complete before
                   // the first screen opens.
                   std::ofstream(g.save.record_path("save_data"), std::ios::binary)
                       .write(reinterpret_cast<const char*>(junk.data()), std::streamsize(junk.size()));
               }});
        ASSERT_TRUE(inventory());
        // Save is visible whether or not a copy could be kept; the difference between the two
        // tests is whether it is enabled.
        EXPECT_TRUE(h().is_visible("Save"));
        ASSERT_TRUE(press("m1a"));
        ASSERT_OK(h().click("Add"));
    }
};

TEST_F(UnreadableSaveInEditor, IsCopiedAndThenMayBeSavedOver) {
    open_over_junk();
    EXPECT_NE(h().text_of("Status").find("a copy was kept as save_data_unreadable_"), std::string::npos)
        << h().text_of("Status");
    EXPECT_OK(h().click("Save"));
    EXPECT_TRUE(h().logged("INVENTORY UPDATED!"));
    EXPECT_TRUE(game().save.save_reads());
    int copies = 0;
    // rfind with position 0 looks only at the start of the name, which makes it a prefix test; the
    // rest of a copy's name varies.
    for (const auto& e : std::filesystem::directory_iterator(game().save.data_dir()))
        if (e.path().filename().string().rfind("save_data_unreadable_", 0) == 0) {
            ++copies;
            EXPECT_EQ(file_bytes(e.path()), junk);
        }
    EXPECT_EQ(copies, 1);
}

TEST_F(UnreadableSaveInEditor, ThatCannotBeCopiedIsNeverWrittenOver) {
    // Must exist before the boot, so that the editor already meets the fault when it first reads
    // the file and tries to copy it.
    store_test::UnreadableFile no_rights("save_data.dat");
    open_over_junk();
    // TearDown fails the test for each unexpected error, and looks only at the end, so naming this
    // one after the boot is early enough.
    h().expect_log_error("could not be copied");
    EXPECT_NE(h().text_of("Status").find("left as it is"), std::string::npos) << h().text_of("Status");
    EXPECT_FAILS(h().click("Save"), "disabled");
    // Calls the handler past the disabled button: it has to refuse by itself, not rely on the
    // button being out of reach.
    inventory()->_on_save_pressed();
    EXPECT_FALSE(h().logged("INVENTORY UPDATED!"));
    eng::set_read_fault_for_testing(nullptr);
    EXPECT_EQ(file_bytes(save_file()), junk);
}

}  // namespace
}  // namespace orvane::testing
