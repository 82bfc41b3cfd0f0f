// The save editor in the real game: the save shown as text, edits written back only when they make a
// whole save record, one backup of the save as last read, restore and reset, and the data folder.
#include "state/game_record.h"
#include "editor_fixture.h"
#include "engine/data/serialize.h"
#include "engine/ui/text_edit.h"
#include "editors/save_editor_rules.h"

namespace orvane::testing {
namespace {

// Fixture whose tests call open() first, because text_ is null until then. From there a test
// changes the text area, clicks the editor's buttons through h(), and compares the status, the log
// and the files with what it expects.
class SaveEditorTest : public EditorTest {
protected:
    // Opens the save editor by --scene, over a save file when `with_save`.
    void open(bool with_save = true) {
        // The save is written inside the prepare hook so that the editor already finds it when its
        // scene opens; the tests compare text and file straight after open(). The flag is captured
        // by value, so the hook does not depend on this call's parameter.
        start({.scene = std::string(SaveEditor::PATH), .dev_mode = false, .prepare = [with_save](Game& g) {
                   if (with_save) save_with(g, {{"m1a", 2}}, {"m1a"});
               }});
        // ASSERT macros need a function that returns void, which is why open() and edit() hand
        // their result over through text_ instead of returning it.
        ASSERT_TRUE(save_editor());
        // The cast gives null for a node of another type, so the assert below checks the node's
        // type as well as its presence.
        text_ = dynamic_cast<eng::ui::TextEdit*>(h().find("Text"));
        ASSERT_TRUE(text_);
    }
    // The text area's value after changing one key of the record.
    void edit(const std::string& key, const eng::Value& value) {
        // Starts from the text as it stands, so edits add up until a Reset or Restore replaces the
        // text, and the text must still parse when this is called.
        auto v = eng::from_json(text_->text());
        ASSERT_TRUE(v);
        (*v)["game_data"][key] = value;
        // Changes the text area alone; the file keeps its old record until Buttons/Save is
        // clicked.
        text_->set_text(*eng::to_json(*v, 2));
    }
    // These read through the game's own loader, which takes the name without its extension:
    // save_data_backup is the save_data_backup.dat of the restore error.
    eng::Value on_disk() { return game().save._game_load("save_data"); }
    eng::Value backup_on_disk() { return game().save._game_load("save_data_backup"); }

    // Points into the scene's node tree and is not owned here.
    eng::ui::TextEdit* text_ = nullptr;
};

TEST_F(SaveEditorTest, ShowsTheSaveAsTextWithItsPathAndTime) {
    open();
    // Compared as parsed values, so indentation and line breaks do not matter.
    EXPECT_EQ(eng::from_json(text_->text()), on_disk());
    EXPECT_EQ(save_editor()->backup_save, on_disk());
    const std::string info = h().text_of("Info");
    EXPECT_EQ(info.rfind("Save path: " + save_file().string() + "[p]Last updated: ", 0), 0u) << info;
    // A stamp such as 1970-01-01T00:00:00 is 19 characters long, so the last 19 characters of the
    // info text are the time.
    EXPECT_EQ(info.substr(info.size() - 19), utc_stamp(modified_time(save_file())));
    // The epoch is what the editor shows without a file. If both sides of the check above fell
    // back to it they would be equal, so it is ruled out here.
    EXPECT_NE(info.substr(info.size() - 19), "1970-01-01T00:00:00");
}

TEST_F(SaveEditorTest, WithNoSaveFileShowsNullAndTheEpochAndBacksUpNothing) {
    open(false);
    EXPECT_EQ(text_->text(), "null");
    EXPECT_NE(h().text_of("Info").find("Last updated: 1970-01-01T00:00:00"), std::string::npos);
    // An older backup is not wiped by a backup of nothing.
    const eng::Value old = eng::Value::map_of({{"game_data", fresh_game_record()}});
    // Gives the Backup button something to lose: had it written the null save, the backup read
    // below would differ from this record.
    ASSERT_TRUE(game().save._game_save("save_data_backup", old));
    ASSERT_OK(h().click("Buttons/Backup"));
    EXPECT_EQ(backup_on_disk(), old);
    EXPECT_FALSE(h().logged("New backup save file created."));
    EXPECT_NE(h().text_of("Status").find("old backup is kept"), std::string::npos);
}

TEST_F(SaveEditorTest, SaveWritesAWholeRecordAndTheNextBackupCopiesIt) {
    open();
    edit("reputation", int64_t(140));
    ASSERT_OK(h().click("Buttons/Save"));
    EXPECT_TRUE(h().logged("Save file updated."));
    EXPECT_EQ(on_disk().get("game_data").get("reputation").as_int(), 140);
    // Backup writes the save as last read. Without this refresh after saving, the backup below
    // would hold the reputation from before the edit instead of 140.
    EXPECT_EQ(save_editor()->backup_save, on_disk()) << "the save refreshed what was read";

    ASSERT_OK(h().click("Buttons/Backup"));
    EXPECT_TRUE(h().logged("New backup save file created."));
    EXPECT_EQ(backup_on_disk().get("game_data").get("reputation").as_int(), 140);
}

TEST_F(SaveEditorTest, BrokenEditsLeaveTheSaveFileAsItWas) {
    open();
    // Raw bytes are stricter than parsed values: a rewrite of the same record in another layout
    // would fail too.
    const auto before = file_bytes(save_file());
    h().expect_log_error("Changes is incorrect or not applicable. Make sure you typed it correctly.");
    h().expect_log_error("save editor: not written");
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* status;
    };
    // The cases fail at three depths. The first two do not parse, the next two parse but have no
    // game_data, and the last two have it with one bad key, which the status must name.
    const Case cases[] = {
        {"not a value", [&] { text_->set_text(text_->text().substr(0, 40)); }, "not valid"},
        {"trailing text", [&] { text_->set_text(text_->text() + " x"); }, "not valid"},
        {"not a save", [&] { text_->set_text("{\"reputation\": 5}"); }, "game_data"},
        {"empty value", [&] { text_->set_text("null"); }, "game_data"},
        {"mistyped key", [&] { edit("item_list", "m1a"); }, "item_list"},
        {"missing key",
         [&] {
             // edit() can set a key but not remove one, so the record's map is changed directly.
             auto v = eng::from_json(text_->text());
             (*v)["game_data"].map()->erase("power");
             text_->set_text(*eng::to_json(*v));
         },
         "power"},
    };
    for (const Case& c : cases) {
        // Each case needs the good text back, since most changes build on what the area holds.
        // Without the reset, "trailing text" would add its x to the 40 characters left by the case
        // before and test the cut again.
        ASSERT_OK(h().click("Buttons/Reset"));
        c.change();
        ASSERT_OK(h().click("Buttons/Save"));
        EXPECT_EQ(file_bytes(save_file()), before) << c.what;
        EXPECT_NE(h().text_of("Status").find(c.status), std::string::npos)
            << c.what << ": " << h().text_of("Status");
    }
    EXPECT_TRUE(h().logged("Changes is incorrect or not applicable. Make sure you typed it correctly."));
    EXPECT_FALSE(h().logged("Save file updated."));
}

// However long the reason (a record without one valid key names all seventeen), the status stays
// inside its frame on the window, at full size while it fits; the whole reason is in the log.
TEST_F(SaveEditorTest, AStatusOfAnyLengthStaysInsideItsFrame) {
    open();
    h().expect_log_error("save editor: not written");
    h().expect_log_error("Changes is incorrect");
    auto* status = dynamic_cast<eng::ui::Label*>(h().find("Status"));
    auto* frame = dynamic_cast<eng::Control*>(h().find("StatusFrame"));
    ASSERT_TRUE(status && frame);
    const int full_size = status->font_size();
    struct Case {
        const char* what;
        const char* text;  // what the text area holds when Save is pressed
        const char* begins;
        bool shrinks;
    };
    const Case cases[] = {
        {"short", nullptr, "Edits dropped.", false},
        {"every key", R"({"game_data": {}})", "Not written", true},
        {"long and unbroken",
         R"({"game_data": {"max_power": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}})",
         "Not written", true},
        {"two lines", "oops", "Not written", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null text takes the Reset path, the one case here whose status reports no failure.
        if (c.text) {
            text_->set_text(c.text);
            ASSERT_OK(h().click("Buttons/Save"));
        } else {
            ASSERT_OK(h().click("Buttons/Reset"));
        }
        // Position, size and font size are measured after a frame has run with the new status.
        h().frames(1);
        const std::string shown = status->text();
        EXPECT_EQ(shown.rfind(c.begins, 0), 0u) << shown;
        const eng::Vec2 at = status->global_position(), size = status->size();
        const eng::Vec2 box = frame->global_position(), box_size = frame->size();
        // The label's left and top edges may not lie before the frame's, nor its right and bottom
        // edges beyond them; the frame in turn must end within 1280x720.
        EXPECT_GE(at.x, box.x);
        EXPECT_GE(at.y, box.y);
        EXPECT_LE(at.x + size.x, box.x + box_size.x);
        EXPECT_LE(at.y + size.y, box.y + box_size.y);
        EXPECT_LE(box.x + box_size.x, 1280);
        EXPECT_LE(box.y + box_size.y, 720);
        // The label can sit inside its frame while its text spills over, so the text's own extent
        // is checked against the label as well.
        const eng::Vec2 text_size = status->content_size();
        EXPECT_LE(text_size.x, size.x) << shown;
        EXPECT_LE(text_size.y, size.y) << shown;
        if (c.shrinks) {
            EXPECT_LT(status->font_size(), full_size);
        } else {
            // One step of font size is tolerated: with a full size of 20, 19 passes and 18 fails.
            EXPECT_GE(status->font_size(), full_size - 1) << "a status that fits keeps (about) its size";
        }
    }
    EXPECT_TRUE(h().logged("lacks, mistypes or holds out-of-range values in max_power, power, energy_regen_rate"));
}

TEST_F(SaveEditorTest, ResetDropsEditsAndRestoreNeedsAGoodBackup) {
    open();
    const eng::Value first = on_disk();
    edit("reputation", int64_t(99));
    ASSERT_OK(h().click("Buttons/Reset"));
    EXPECT_EQ(eng::from_json(text_->text()), first);

    // No backup yet.
    h().expect_log_error("Failed to restore save file, save_data_backup.dat not found.");
    // Has to come before the first Backup click, because this branch needs the backup file to be
    // absent.
    ASSERT_OK(h().click("Buttons/Restore"));
    EXPECT_TRUE(h().logged("Failed to restore save file, save_data_backup.dat not found."));
    EXPECT_EQ(on_disk(), first);

    // Backup, change the save, restore: the backed-up save is back.
    ASSERT_OK(h().click("Buttons/Backup"));
    edit("reputation", int64_t(7));
    ASSERT_OK(h().click("Buttons/Save"));
    // Proves that the save really changed; otherwise the comparison after Restore would pass even
    // if nothing had been restored.
    ASSERT_EQ(on_disk().get("game_data").get("reputation").as_int(), 7);
    ASSERT_OK(h().click("Buttons/Restore"));
    EXPECT_EQ(on_disk(), first);
    EXPECT_EQ(eng::from_json(text_->text()), first) << "refreshed";

    // A backup that holds no save record does not replace the save.
    h().expect_log_error("the backup is not restored");
    // Replaces the good backup with an empty value. The file exists this time, so the refusal
    // comes from its content and not from a missing file.
    ASSERT_TRUE(game().save._game_save("save_data_backup", eng::Value()));
    ASSERT_OK(h().click("Buttons/Restore"));
    EXPECT_EQ(on_disk(), first);
}

TEST_F(SaveEditorTest, FileManagerOpensTheDataFolder) {
    open();
    std::vector<std::string> asked;
    save_editor()->open_folder = [&](const std::string& url) {
        asked.push_back(url);
        return true;
    };
    ASSERT_OK(h().click("Buttons/FileManager"));
    // Comparing the whole list checks the number of calls too: one click asks for exactly one
    // folder.
    EXPECT_EQ(asked, (std::vector<std::string>{folder_url(game().save.data_dir())}));
    EXPECT_TRUE(opened.empty()) << "never through the browser's link hook";
}

}  // namespace
}  // namespace orvane::testing
