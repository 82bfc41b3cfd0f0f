// Pictures of both developer editors in each of their states, for a person to look at; not run by
// CTest (DISABLED_). Run: ORVANE_SHOTS=DIR editors_tests --gtest_also_run_disabled_tests
// --gtest_filter='*Look*'
#include <cstdlib>

#include "editor_fixture.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/text_edit.h"

namespace orvane::testing {
namespace {

// Walks both editors through their states in the booted game and writes a screenshot at each stop.
// The order matters, since every picture shows what the steps before it left behind: an item
// thrown to zero, a filtered grid, a refused edit, a missing backup. Checks here mainly keep the
// walk on its path; the pictures themselves are compared with nothing.
class EditorsLook : public EditorTest {
protected:
    void shot(const std::string& name) {
        const char* dir = std::getenv("ORVANE_SHOTS");
        // Without ORVANE_SHOTS the pictures go to /tmp; the name \"save_open\" becomes
        // editors_save_open.png.
        ASSERT_OK(h().screenshot(std::filesystem::path(dir ? dir : "/tmp") / ("editors_" + name + ".png")));
    }
    void find(const std::string& words) {
        auto* finder = dynamic_cast<eng::ui::LineEdit*>(h().find("Finder"));
        ASSERT_TRUE(finder);
        finder->set_text("");
        finder->insert_text_at_caret(words);
        h().frames(1);
    }
};

TEST_F(EditorsLook, DISABLED_EveryState) {
    start({.scene = "game/main_menu", .prepare = [](Game& g) {
               save_with(g, {{"m1a", 2}, {"b5i", 1}}, {"m1a", "b5i"});
           }});
    ASSERT_TRUE(globals().change_scene("main/research_team"));
    ASSERT_TRUE(reach("main/research_team"));
    h().advance(1.0);
    ASSERT_OK(h().hover("player_hud/InventoryEditor"));
    shot("hud_button");
    ASSERT_OK(h().click("player_hud/InventoryEditor"));
    ASSERT_TRUE(reach(std::string(InventoryEditor::PATH)));
    h().advance(0.6);
    shot("inventory_open");
    ASSERT_OK(h().click("Scroll/Grid/b5i"));
    ASSERT_OK(h().click("Throw"));
    shot("inventory_thrown_to_zero");
    find("shards");
    shot("inventory_finder");
    find("");
    // find(\"\") inserts no characters, so the handler is called to bring all the tiles back.
    inventory()->_on_finder_text_changed("");
    ASSERT_OK(h().click("Scroll/Grid/" + inventory()->tiles().front()->root()->name()));
    ASSERT_OK(h().click("Add"));
    ASSERT_OK(h().click("Save"));
    shot("inventory_saved");

    ASSERT_TRUE(globals().change_scene(SaveEditor::PATH));
    ASSERT_TRUE(reach(std::string(SaveEditor::PATH)));
    h().advance(0.6);
    shot("save_open");
    // Errors are announced before the click that logs them, since TearDown counts the rest as
    // failures.
    h().expect_log_error("Changes is incorrect");
    auto* text = dynamic_cast<eng::ui::TextEdit*>(h().find("Text"));
    ASSERT_TRUE(text);
    text->insert_text_at_caret("oops ");
    ASSERT_OK(h().click("Buttons/Save"));
    shot("save_broken_edit_refused");
    h().expect_log_error("save editor: not written");
    // This text parses as JSON but holds an empty game record, so it is refused by the record
    // check and not by the parser, with a longer reason.
    text->set_text(R"({"game_data": {}})");
    ASSERT_OK(h().click("Buttons/Save"));
    shot("save_long_reason");
    h().expect_log_error("Failed to restore");
    // No backup was made during this walk, so restoring has to fail.
    ASSERT_OK(h().click("Buttons/Restore"));
    shot("save_no_backup");
}

TEST_F(EditorsLook, DISABLED_UnreadableSaveAndNoSave) {
    start({.scene = std::string(InventoryEditor::PATH), .prepare = [](Game& g) {
               std::ofstream(g.save.record_path("save_data"), std::ios::binary) << "not a save";
           }});
    h().advance(0.3);
    shot("inventory_unreadable_save");
    // With the file gone, Backup has nothing to copy, which is the state to be pictured.
    std::filesystem::remove(save_file());
    ASSERT_OK(h().goto_scene(std::string(SaveEditor::PATH)));
    h().advance(0.3);
    ASSERT_OK(h().click("Buttons/Backup"));
    shot("save_no_save_file");
}

}  // namespace
}  // namespace orvane::testing
