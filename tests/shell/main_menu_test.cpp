// The main menu with and without a save, the unreadable save, the link bar and quitting.
#include "shell/main_menu.h"
#include "../state/test_util.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "shell/link_bar.h"
#include "shell/music_player.h"
#include "shell_fixture.h"

using shell_test::read_bytes;
using shell_test::ShellTest;

namespace {

using MenuTest = ShellTest;

TEST_F(MenuTest, FirstRunHasNoContinueAndNewGameStartsAtOnce) {
    start();
    // The menu asks the game's music player for its own track.
    EXPECT_EQ(game().context().music_player.current_track(), "bgm_menu");
    EXPECT_FALSE(h().is_enabled("Menu/LoadGame"));
    EXPECT_FAILS(h().click("Menu/LoadGame"), "disabled");
    EXPECT_OK(h().click("Menu/NewGame"));
    EXPECT_FALSE(h().is_visible("action_box"));
    EXPECT_TRUE(game().save.exists());
    EXPECT_FALSE(game().globals.tutorial_done());
    EXPECT_TRUE(reach("main/orvane"));
}

TEST_F(MenuTest, WithASaveNewGameAsksAndNoLeavesTheSaveByteIdentical) {
    start();
    const int64_t fresh = game().globals.reputation();
    game().globals.set_reputation(fresh + 40);
    ASSERT_TRUE(game().save.update_save());
    ASSERT_OK(h().goto_scene("game/main_menu"));
    h().frames(1);
    EXPECT_TRUE(h().is_enabled("Menu/LoadGame"));
    const auto before = read_bytes(game().save.get_save_path());

    EXPECT_OK(h().click("Menu/NewGame"));
    ASSERT_TRUE(h().is_visible("action_box/Panel"));
    EXPECT_EQ(
        h().text_of("action_box/Panel/Message"),
        "[center]Starting a new game will delete your current save file. \nAre you sure you want to start a "
        "new game?[/center]");
    EXPECT_OK(h().click("action_box/Panel/Decline"));
    h().advance(1.0);
    EXPECT_EQ(read_bytes(game().save.get_save_path()), before);
    EXPECT_EQ(tree().current_scene_path(), "game/main_menu");

    EXPECT_OK(h().click("Menu/NewGame"));
    EXPECT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_TRUE(reach("main/orvane"));
    // The new save holds a fresh record.
    ASSERT_TRUE(game().save.continue_save());
    EXPECT_EQ(game().globals.reputation(), fresh);
}

TEST_F(MenuTest, TheGalleryButtonShowsHowMuchOfTheCatalogueTheSaveHasFound) {
    start();
    EXPECT_EQ(h().text_of("Menu/Gallery/Label"), "Gallery");
    std::vector<std::string> codes;
    for (const orvane::ItemRecord& rec : game().item_data.arr())
        if (rec.tier_index >= 0) codes.push_back(rec.code);
    ASSERT_GT(codes.size(), 100u) << "the cases below read whole percents of a catalogue of hundreds";
    struct Case {
        size_t found;
        std::string caption;
    };
    const Case cases[] = {
        {0, "Gallery"},                      // a save whose list is empty has found nothing
        {1, "Gallery  1%"},                  // one item still shows as a start
        {codes.size() - 1, "Gallery  99%"},  // one short is not rounded up to done
        {codes.size(), "Gallery  100%"},
    };
    for (const Case& c : cases) {
        eng::ValueList list;
        for (size_t i = 0; i < c.found; ++i) list.emplace_back(codes[i]);
        // Entries no item answers to count for nothing.
        list.emplace_back("zz9");
        *game().globals.item_discovered().list() = std::move(list);
        ASSERT_TRUE(game().save.update_save());
        ASSERT_OK(h().goto_scene("game/main_menu"));
        h().frames(1);
        EXPECT_EQ(h().text_of("Menu/Gallery/Label"), c.caption) << c.found << " found";
    }
}

TEST_F(MenuTest, ContinueLoadsTheSaveAndOpensTheMap) {
    start();
    game().globals.set_reputation(25);
    ASSERT_TRUE(game().save.update_save());
    game().globals.reset_data();
    ASSERT_OK(h().goto_scene("game/main_menu"));
    EXPECT_OK(h().click("Menu/LoadGame"));
    EXPECT_EQ(game().globals.reputation(), 25);
    EXPECT_TRUE(reach("main/game_map"));
}

class UnreadableSaveTest : public MenuTest {
protected:
    // Lays the save file down with `lay`, presses Continue, and checks that the game goes on with a
    // fresh record on the map and that one copy of the file was kept, ending in `tail`.
    void expect_kept_as_a_copy(const std::function<void(const std::filesystem::path&)>& lay,
                               const std::string& tail) {
        uintmax_t size = 0;
        start({.before = [&](const std::filesystem::path& dir) {
            lay(dir / "save_data.dat");
            size = std::filesystem::file_size(dir / "save_data.dat");
        }});
        ASSERT_TRUE(h().is_enabled("Menu/LoadGame"));
        const int64_t fresh = game().globals.reputation();
        EXPECT_OK(h().click("Menu/LoadGame"));
        EXPECT_EQ(game().globals.reputation(), fresh);
        EXPECT_TRUE(reach("main/game_map"));
        int copies = 0;
        for (const auto& e : std::filesystem::directory_iterator(h().data_dir())) {
            if (e.path().filename().string().rfind("save_data_unreadable_", 0) != 0) continue;
            ++copies;
            EXPECT_EQ(std::filesystem::file_size(e.path()), size);
            EXPECT_EQ(store_test::tail_of(e.path(), tail.size()), tail);
        }
        EXPECT_EQ(copies, 1);
        EXPECT_EQ(h().text_of("/Globals/notif_holder/notification/Panel/Title"),
                  game().texts.get("save_unreadable.title"));
    }
};

TEST_F(UnreadableSaveTest, OneThatDoesNotDecodeIsKeptAsACopyAndThePlayerIsTold) {
    const std::string garbage("\xff\x00not a save at all", 19);
    expect_kept_as_a_copy(
        [&](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << garbage; },
        garbage);
}

TEST_F(UnreadableSaveTest, OneTooLargeToReadIsStillKeptWhole) {
    expect_kept_as_a_copy(
        [](const std::filesystem::path& file) {
            ASSERT_TRUE(store_test::make_sparse_file(file, (off_t{64} << 20) + 100, "the end"));
        },
        "the end");
}

// A save this run may not read (no rights to it; injected, so it holds as root too) cannot be copied
// either: it is left as it is, Continue stays on the menu, and a new game asks and then goes unsaved.
TEST_F(MenuTest, AnUnreadableSaveThatCannotBeCopiedIsLeftAsItIsForTheRun) {
    start();
    game().globals.set_reputation(40);
    ASSERT_TRUE(game().save.update_save());
    const auto before = read_bytes(game().save.get_save_path());
    game().globals.reset_data();
    const int64_t fresh = game().globals.reputation();
    ASSERT_OK(h().goto_scene("game/main_menu"));
    h().frames(1);
    store_test::UnreadableFile no_rights("save_data.dat");
    h().expect_log_error("could not be copied");
    h().expect_log_error("nothing is written to");

    EXPECT_OK(h().click("Menu/LoadGame"));
    h().advance(1.0);
    EXPECT_EQ(tree().current_scene_path(), "game/main_menu");
    EXPECT_EQ(h().text_of("/Globals/notif_holder/notification/Panel/Title"),
              game().texts.get("save_left_as_is.title"));
    EXPECT_TRUE(h().is_enabled("Menu/LoadGame"));  // pressed again once the file can be read

    EXPECT_OK(h().click("Menu/NewGame"));
    ASSERT_TRUE(h().is_visible("action_box/Panel"));
    EXPECT_EQ(h().text_of("action_box/Panel/Message"),
              "[center]" + game().texts.get("save_left_as_is.new_game") + "[/center]");
    EXPECT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_TRUE(reach("main/orvane"));
    EXPECT_EQ(game().globals.reputation(), fresh);
    // The play screens' save points come to nothing, told once.
    EXPECT_FALSE(game().save.update_save());
    EXPECT_FALSE(game().save.update_save());
    int refusals = 0;
    for (const auto& line : h().log_lines())
        refusals += line.find("nothing is written to") != std::string::npos;
    EXPECT_EQ(refusals, 1);
    std::vector<std::string> told;
    for (const auto& panel : flow().notif_holder()->children())
        if (eng::Node* title = panel->find("Panel/Title")) {
            const eng::PropertyValue text = title->get_property("text");
            if (auto* t = std::get_if<std::string>(&text)) told.push_back(*t);
        }
    EXPECT_EQ(told, (std::vector<std::string>{game().texts.get("save_left_as_is.title"),
                                              game().texts.get("save_not_saved.title")}));
    EXPECT_EQ(read_bytes(game().save.get_save_path()), before);
}

// A new game over a save that does not read keeps a copy of it first, and says so in its question.
TEST_F(MenuTest, NewGameOverAnUnreadableSaveKeepsACopyFirst) {
    const std::string garbage("\xff\x00not a save at all", 19);
    start({.before = [&](const std::filesystem::path& dir) {
        std::ofstream(dir / "save_data.dat", std::ios::binary) << garbage;
    }});
    EXPECT_OK(h().click("Menu/NewGame"));
    ASSERT_TRUE(h().is_visible("action_box/Panel"));
    EXPECT_EQ(h().text_of("action_box/Panel/Message"),
              "[center]" + game().texts.get("save_unreadable.new_game") + "[/center]");
    EXPECT_OK(h().click("action_box/Panel/Confirm"));
    EXPECT_TRUE(reach("main/orvane"));
    EXPECT_TRUE(game().save.save_reads());
    std::vector<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(h().data_dir()))
        if (e.path().filename().string().rfind("save_data_unreadable_", 0) == 0)
            copies.push_back(e.path().string());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read_bytes(copies[0]), std::vector<uint8_t>(garbage.begin(), garbage.end()));
}

TEST_F(MenuTest, QuitEndsTheProgramAndSettingsOpensThePanel) {
    start();
    EXPECT_OK(h().click("settings_button"));
    h().advance(0.5);
    EXPECT_TRUE(h().is_visible("settings/Panel"));
    EXPECT_OK(h().click("settings/Panel/Close"));
    h().advance(0.5);
    EXPECT_FALSE(h().is_visible("settings/Panel"));
    EXPECT_OK(h().click("Menu/QuitGame"));
    EXPECT_EQ(quits, std::vector<int>{0});
}

TEST(Links, OnlyPlainHttpAndHttpsAddressesOpen) {
    struct Case {
        std::string address;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"https://example.org/orvane", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.org", false},
        {"--help", false},
        {"https://example.org/$(reboot)", false},
        {"https://example.org/a;rm -rf ~", false},
        {"https://example.org/?a=1&b=2", false},
        {"https://example.org/`id`", false},
        {"https://example.org/a|b", false},
        {"https://example.org/%24%28x%29", true},
        {"https://example.org/a b", false},
        {"https://example.org/a\nb", false},
        {"https://example.org/\t", false},
        {std::string("https://example.org/\x7f"), false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:someone@example.org", false},
        {"https://example.org/" + std::string(10 * 1024, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(orvane::is_safe_link(c.address), c.opens) << c.address;
}

TEST_F(MenuTest, ALinkButtonOpensExactlyItsAddressAndAnEmptyOneNothing) {
    start({.scene = "game/main_menu", .before = nullptr});
    // Addresses are bound when the bar is built: set them, then build the menu again.
    game().save.link_patreon = "https://example.org/patreon";
    game().save.link_discord = "javascript:alert(1)";
    game().save.link_itch = "";
    ASSERT_OK(h().goto_scene("game/main_menu"));
    game().save.link_patreon = "https://example.org/changed-later";
    EXPECT_OK(h().click("external_links/Links/Patreon"));
    EXPECT_OK(h().click("external_links/Links/Discord"));
    EXPECT_OK(h().click("external_links/Links/Itch"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/patreon"});
    EXPECT_TRUE(h().logged("a link was not opened"));
}

}  // namespace

namespace {

// A play screen that saves when it closes, as the HUD does.
class SavesOnClose : public eng::Controller {
public:
    explicit SavesOnClose(orvane::Game& game) : game_(game) {}
    void on_exit_tree() override { game_.save.update_save(); }

private:
    orvane::Game& game_;
};

TEST_F(MenuTest, EndingTheRunTakesTheScreenDownWhileTheServicesLive) {
    start();
    tree().register_scene("test/saves_on_close", "../tests/shell/stand_in.json",
                          [this] { return std::make_unique<SavesOnClose>(game()); });
    ASSERT_OK(h().goto_scene("test/saves_on_close"));
    ASSERT_FALSE(game().save.exists());
    // What the program does once its frame loop has ended (quit, or the window closed).
    game().take_down_screen();
    EXPECT_TRUE(game().save.exists());
    EXPECT_EQ(tree().current_scene(), nullptr);
}

}  // namespace
