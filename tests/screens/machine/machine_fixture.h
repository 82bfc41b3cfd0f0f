#pragma once
// The machine screen under the headless harness: the real game with its services, the screen opened on
// a record prepared by the test, and a recorder of what it asks of the shell (dialogues, notifications,
// changes of screen) beside the machine's own log of sounds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../context_fixture.h"
#include "engine/core/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "screens/machine/orvane.h"
#include "screens/machine/orvane_hud.h"
#include "screens/machine/orvane_install.h"
#include "screens/machine/orvane_sounds.h"
#include "screens/machine/tutorial_scene.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/game_app.h"
#include "shell/music_player.h"
#include "shell/screen_context.h"
#include "state/globals.h"
#include "state/save.h"

namespace machine_test {

inline constexpr const char* INTAKE = "Doors/IntakePlatform";
inline constexpr const char* OUTPUT = "Doors/OutputPlatform";
inline constexpr const char* POINTER = "dashboard/PointerPivot/pointer";
inline constexpr const char* CONFIRM = "dashboard/Confirm";
inline constexpr const char* CANCEL = "dashboard/Cancel";
inline constexpr const char* ADD_POWER = "dashboard/AddPower";
inline constexpr const char* TAKE_BACK = "Doors/IntakePlatform/get_item";
inline constexpr const char* OPEN_HINT = "Doors/IntakeDoor/OpenHint";
inline constexpr const char* COLLECT = "Doors/OutputPlatform/item_button";
inline constexpr const char* NOTICE = "player_hud/Gauge/PowerNotice";
inline constexpr const char* SELECT = "player_hud/item_manager/Panel/Select";
inline constexpr const char* CLOSE = "player_hud/item_manager/Panel/Close";

inline std::string tile(const std::string& code) {
    return "player_hud/item_manager/Panel/Scroll/Grid/" + code;
}

class MachineTest : public eng::HarnessTest {
protected:
    // Boots the game straight onto the machine screen; `prepare` edits the fresh record first.
    eng::Harness& open(bool tutorial_done = true, std::function<void(orvane::Globals&)> prepare = {}) {
        eng::Harness::Options o;
        o.scene = orvane::ORVANE_SCREEN;
        o.test_screens = false;
        o.install = [this, tutorial_done, prepare](eng::App& app) {
            orvane::Game::installer(game)(app);
            if (!game) return;
            game->globals.set_tutorial_done(tutorial_done);
            if (prepare) prepare(game->globals);
            // The recorder takes the changes of screen and the notifications from the scene flow; only
            // the machine's own screen is opened again (the tutorial's skip), at once.
            const orvane::ScreenContext& c = game->context();
            shell = std::make_unique<orvane::testing::ShellRecorder>(app.tree());
            scene_flow = shell->take_over(game->globals);
            shell->follow = [](std::string_view path) { return path == orvane::ORVANE_SCREEN; };
            if (real_shell) shell->show_notifications = scene_flow;
            shell->listen(c.cutscene_manager, c.music_player);
        };
        eng::Harness& harness = boot(std::move(o));
        harness.frames(1);
        return harness;
    }

    void TearDown() override {
        if (game) game->take_down_screen();
        eng::HarnessTest::TearDown();
        game.reset();
    }

    // Ends the dialogue showing as the shared box does when its last node ends; with none showing,
    // raises the end of a dialogue all the same (as one another part started would).
    void finish_dialogue() {
        orvane::CutsceneManager& manager = game->context().cutscene_manager;
        if (manager.is_showing())
            manager.dialogue_box().finished.emit(std::nullopt, &manager.dialogue_box());
        else
            manager.on_cutscene_finished.emit();
        h().frames(1);
    }

    orvane::Orvane& machine() { return *dynamic_cast<orvane::Orvane*>(h().scene()->controller()); }
    orvane::MachineHud& hud() { return *machine().hud(); }
    orvane::ItemManager& items() { return *orvane::player_hud_of(h().find("player_hud"))->item_manager(); }
    orvane::Globals& globals() { return game->globals; }

    // The amount of an item the ledger holds (0 when none).
    int64_t held(const std::string& code) {
        const eng::Value e = globals().item_list().get(code);
        return e.is_map() ? e.get("amount").as_int() : 0;
    }
    // Opens the inventory from the intake and chooses an item, as the player does.
    ::testing::AssertionResult place(const std::string& code) {
        if (auto c = h().click(INTAKE); !c) return eng::check_ok(c);
        return choose(code);
    }
    // Opens the screen on a record `prepare` made (the tutorial done), waits for the intake door to open
    // and places `code`: where most runs begin.
    ::testing::AssertionResult open_and_place(const std::string& code,
                                              std::function<void(orvane::Globals&)> prepare = {}) {
        open(true, std::move(prepare));
        h().advance(1.1);
        return place(code);
    }
    // Chooses an item in the open panel and presses select.
    ::testing::AssertionResult choose(const std::string& code) {
        h().advance(0.3);
        if (auto c = h().click(tile(code)); !c) return eng::check_ok(c);
        if (auto c = h().click(SELECT); !c) return eng::check_ok(c);
        h().advance(0.3);  // the panel fades away
        return ::testing::AssertionSuccess();
    }
    // Presses the dial's pointer until it stands on a setting.
    ::testing::AssertionResult turn_to(const std::string& setting) {
        for (int i = 0; i < 6; ++i) {
            if (machine().dashboard()->get_setting() == setting) return ::testing::AssertionSuccess();
            if (auto c = h().click(POINTER); !c) return eng::check_ok(c);
        }
        return machine().dashboard()->get_setting() == setting
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "never reached " << setting;
    }
    double door_x(const char* door) { return h().position_of(std::string("Doors/") + door).x; }
    // The names of the sounds the machine's parts played, oldest first.
    const std::vector<std::string>& sounds() { return machine().sounds().log(); }
    void clear_sounds() { machine().sounds().clear_log(); }
    bool has_sound(const std::string& name) {
        for (const auto& s : sounds())
            if (s == name) return true;
        return false;
    }
    eng::Value saved_record() {
        eng::Value file = game->save._game_load(game->save.save_name);
        return file.get("game_data");
    }

    // What the screen asked of the shell.
    std::vector<orvane::testing::ShellRecorder::Dialogue>& dialogues() { return shell->dialogues; }
    std::vector<std::pair<std::string, std::string>>& notes() { return shell->notifications; }
    std::vector<std::string>& scenes() { return shell->scene_changes; }

    // On: notifications are recorded and also shown in the real holder.
    bool real_shell = false;
    std::unique_ptr<orvane::Game> game;
    std::unique_ptr<orvane::testing::ShellRecorder> shell;
    // The overlay's scene flow, which the recorder stands in for.
    orvane::SceneChanger* scene_flow = nullptr;
};

// A record holding exactly these items (and the fresh record otherwise).
inline std::function<void(orvane::Globals&)> with_items(std::vector<std::pair<std::string, int64_t>> items,
                                                        double power = 450) {
    return [items, power](orvane::Globals& g) {
        eng::Value list = g.item_list();
        list.map()->clear();
        for (const auto& [code, amount] : items)
            list.map()->set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
        g.set_power(power);
    };
}

}  // namespace machine_test
