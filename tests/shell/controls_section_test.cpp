// The controls section of the settings on the main menu, as the player uses it: a row waits for a
// key, a taken key asks before it moves, keys the game needs are refused, Reset, the keyboard alone,
// and the keys kept over a confirm and read by the next start.
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/input_map.h"
#include "shell/keyboard.h"
#include "shell/parts/hints.h"
#include "shell/parts/controls_section.h"
#include "shell/settings.h"
#include "shell_fixture.h"

using shell_test::GameRun;
using shell_test::ShellTest;

namespace {

using Keys = std::vector<std::string>;
const std::string SECTION = "settings/controls/";

class ControlsSectionTest : public ShellTest {
protected:
    void SetUp() override {
        start();
        ASSERT_OK(h().click("settings_button"));
        h().advance(0.5);
        ASSERT_OK(h().click("settings/Panel/Controls"));
    }
    eng::InputMap& input() { return h().app().input(); }
    static std::string row(const std::string& action) {
        const bool left = std::string_view("accept cancel up down left right focus_next focus_prev")
                              .find(action) != std::string_view::npos;
        return SECTION + "Panel/" + (left ? "Left/" : "Right/") + action + "/Key";
    }
    std::string hint() { return h().text_of(SECTION + "Panel/Hint"); }
    orvane::ControlsSection& section() { return *orvane::Settings::of(h().find("settings"))->controls(); }
};

TEST_F(ControlsSectionTest, RebindCasesAsThePlayerMeetsThem) {
    struct Case {
        const char* name;
        const char* action;
        const char* key;       // pressed while the row waits
        const char* answer;    // "yes", "no", or "" when nothing is asked
        Keys action_keys;      // afterwards
        const char* other;     // an action the key could come from
        Keys other_keys;       // its keys afterwards
        const char* hint_has;  // a word of the status line
    };
    const Case cases[] = {
        {"a free key", "map", "K", "", {"K"}, "inventory", {"I"}, "Map is now K"},
        {"a Shift chord", "map", "Shift+M", "", {"Shift+M"}, "map", {"Shift+M"}, "Shift+M"},
        {"another's key, moved", "map", "I", "yes", {"I"}, "inventory", {}, "I moved to Map"},
        {"another's key, kept", "map", "I", "no", {"M"}, "inventory", {"I"}, "I stays Inventory"},
        {"one of several keys", "map", "Space", "yes", {"Space"}, "accept", {"Return", "Keypad Enter"}, ""},
        {"Escape cancels the wait", "map", "Escape", "", {"M"}, "cancel", {"Escape"}, "Choose a key"},
        {"the only focus key", "map", "Tab", "", {"M"}, "focus_next", {"Tab"}, "only key for Next control"},
        {"the screenshot key", "history", "F12", "", {"H"}, "screenshot", {"F12"}, "kept for screenshots"},
        {"a modifier alone waits on", "history", "Left Shift", "", {"H"}, "history", {"H"}, "Press a key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input().reset_to_defaults();
        ASSERT_OK(h().click(row(c.action)));
        EXPECT_EQ(section().waiting_for(), c.action);
        EXPECT_EQ(h().text_of(row(c.action) + "/Label"), "...");
        ASSERT_OK(h().press_key(c.key));
        const bool asked = *c.answer != 0;
        EXPECT_EQ(h().is_visible(SECTION + "Ask"), asked);
        if (asked) {
            EXPECT_NE(h().text_of(SECTION + "Ask/Panel/Message").find("is already"), std::string::npos);
            ASSERT_OK(h().click(SECTION + (std::string(c.answer) == "yes" ? "Ask/Panel/Confirm" : "Ask/Panel/Decline")));
            EXPECT_FALSE(h().is_visible(SECTION + "Ask"));
        }
        EXPECT_EQ(input().keys_of(c.action), c.action_keys);
        EXPECT_EQ(input().keys_of(c.other), c.other_keys);
        EXPECT_NE(hint().find(c.hint_has), std::string::npos) << hint();
        if (section().waiting_for().empty()) {
            // What the row shows is what the action has.
            const std::string shown = h().text_of(row(c.action) + "/Label");
            EXPECT_EQ(shown, c.action_keys.empty() ? "none" : orvane::keys_word(input(), c.action));
        } else {
            ASSERT_OK(h().press_key("Escape"));
        }
    }
}

TEST_F(ControlsSectionTest, WhileWaitingTheKeyGoesToTheRowAloneAndAClickCancels) {
    ASSERT_OK(h().click(row("inventory")));
    // Escape would close the settings and H open the history: neither happens while a row waits.
    ASSERT_OK(h().press_key("H"));
    ASSERT_TRUE(h().is_visible(SECTION + "Ask"));
    EXPECT_EQ(input().keys_of("inventory"), Keys{"I"}) << "asked first, so nothing moved yet";
    EXPECT_EQ(input().keys_of("history"), Keys{"H"});
    ASSERT_OK(h().click(SECTION + "Ask/Panel/Decline"));
    EXPECT_EQ(input().keys_of("inventory"), Keys{"I"});
    EXPECT_FALSE(game().scene_flow()->history_open());

    // A click anywhere ends the wait and presses nothing under it.
    ASSERT_OK(h().click(row("map")));
    ASSERT_EQ(section().waiting_for(), "map");
    EXPECT_FAILS(h().click(SECTION + "Panel/Reset"), "");  // the catcher covers it
    h().app().inject([] {
        eng::InputEvent e;
        e.type = eng::InputType::mouse_button;
        e.button = eng::MouseButton::left;
        e.pressed = true;
        e.position = {700, 600};
        return e;
    }());
    h().frames(1);
    EXPECT_EQ(section().waiting_for(), "");
    EXPECT_EQ(input().keys_of("map"), Keys{"M"});
    EXPECT_TRUE(h().is_visible(SECTION + "Panel"));
}

TEST_F(ControlsSectionTest, ResetAndTheKeyboardAlone) {
    input().set_keys("map", {"K"});
    input().set_keys("inventory", {});
    ASSERT_OK(h().click(SECTION + "Panel/Reset"));
    EXPECT_EQ(input().keys_of("map"), Keys{"M"});
    EXPECT_EQ(input().keys_of("inventory"), Keys{"I"});
    EXPECT_EQ(h().text_of(row("inventory") + "/Label"), "I");

    // Tab reaches the rows, accept starts the wait, the key binds and the focus stays on the row.
    eng::Control* first = nullptr;
    for (int i = 0; i < 40 && !first; ++i) {
        ASSERT_OK(h().key("focus_next"));
        if (auto* c = dynamic_cast<eng::Control*>(h().find(row("map"))); c && c->has_focus()) first = c;
    }
    ASSERT_TRUE(first) << "Tab never reached the Map row";
    ASSERT_OK(h().press_key("Return"));
    ASSERT_EQ(section().waiting_for(), "map");
    ASSERT_OK(h().press_key("J"));
    EXPECT_EQ(input().keys_of("map"), Keys{"J"});
    EXPECT_TRUE(first->has_focus());
    // The arrows move along the column and across to the other one.
    ASSERT_OK(h().key("down"));
    EXPECT_TRUE(dynamic_cast<eng::Control*>(h().find(row("history")))->has_focus());
    ASSERT_OK(h().key("left"));
    EXPECT_TRUE(dynamic_cast<eng::Control*>(h().find(row("up")))->has_focus());
    // A move asked by keyboard is answered by keyboard; Escape leaves the section for the settings.
    ASSERT_OK(h().press_key("Return"));
    ASSERT_OK(h().press_key("J"));
    ASSERT_TRUE(h().is_visible(SECTION + "Ask"));
    ASSERT_OK(h().press_key("Return"));
    EXPECT_EQ(input().keys_of("up"), Keys{"J"});
    EXPECT_EQ(input().keys_of("map"), Keys{});
    ASSERT_OK(h().press_key("Escape"));
    EXPECT_FALSE(h().is_visible(SECTION + "Panel"));
    EXPECT_TRUE(h().is_visible("settings/Panel"));
}

// Changed keys act at once, reach preferences.dat at Confirm and are the keys of the next start;
// Reset and a confirm take the table out of the file again.
TEST(ControlsKept, OverASaveAndAFreshStart) {
    std::filesystem::path dir;
    {
        GameRun run("game/main_menu");
        eng::Harness& h = run.harness;
        dir = h.app().data_dir();
        ASSERT_OK(h.click("settings_button"));
        h.advance(0.5);
        ASSERT_OK(h.click("settings/Panel/Controls"));
        ASSERT_OK(h.click(SECTION + "Panel/Right/inventory/Key"));
        ASSERT_OK(h.press_key("B"));
        EXPECT_EQ(h.app().input().keys_of("inventory"), Keys{"B"});
        // Not in the file before a save point.
        EXPECT_TRUE(run.game->save._game_load("preferences").get("bindings").is_null());
        ASSERT_OK(h.click(SECTION + "Panel/Back"));
        ASSERT_OK(h.click("settings/Panel/Confirm"));
        const eng::Value stored = run.game->save._game_load("preferences").get("bindings");
        ASSERT_TRUE(stored.is_map());
        EXPECT_EQ(stored.map()->size(), 1u);
        EXPECT_EQ(stored.get("inventory"), eng::Value::list_of({"B"}));
        // The file is copied before this run ends, so the next app reads it as the player left it.
        std::filesystem::copy(dir, dir.string() + "_kept", std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path kept = dir.string() + "_kept";
    GameRun again("game/main_menu", nullptr, [&](const std::filesystem::path& fresh) {
        std::filesystem::copy(kept, fresh, std::filesystem::copy_options::recursive |
                                               std::filesystem::copy_options::overwrite_existing);
    });
    std::filesystem::remove_all(kept);
    eng::Harness& h = again.harness;
    EXPECT_EQ(h.app().input().keys_of("inventory"), Keys{"B"});
    EXPECT_EQ(h.app().input().keys_of("map"), Keys{"M"});
    ASSERT_OK(h.click("settings_button"));
    h.advance(0.5);
    ASSERT_OK(h.click("settings/Panel/Controls"));
    EXPECT_EQ(h.text_of(SECTION + "Panel/Right/inventory/Key/Label"), "B");
    ASSERT_OK(h.click(SECTION + "Panel/Reset"));
    ASSERT_OK(h.click(SECTION + "Panel/Back"));
    ASSERT_OK(h.click("settings/Panel/Confirm"));
    EXPECT_TRUE(again.game->save._game_load("preferences").get("bindings").is_null());
}

}  // namespace
