#pragma once
// The machine screen under the headless harness: the real game with its services, the screen opened on
// a record prepared by the test, and recorders in the shell's calls (dialogues, notifications, changes of
// screen, sounds).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/globals.h"
#include "state/save.h"
#include "engine/core/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"
#include "screens/machine/dashboard.h"
#include "screens/machine/doors.h"
#include "shell/game_app.h"
#include "screens/hud/item_manager.h"
#include "screens/machine/orvane.h"
#include "screens/machine/orvane_hud.h"
#include "screens/machine/orvane_install.h"
#include "screens/hud/player_hud.h"
#include "screens/machine/tutorial_scene.h"
#include "rules/item_data.h"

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

struct Dialogue {
    std::string arc, key;
};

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
            // The machine's parts are registered again over services of the fixture's own, which
            // record what the screen asks of the shell.
            services = orvane::machine_services_of(game->context());
            orvane::register_orvane_parts(app.tree(), services, nullptr);
            orvane::MachineServices& s = *services;
            auto shown_dialogue = real_shell ? s.start_dialogue : nullptr;
            s.start_dialogue = [this, shown_dialogue](const eng::Value& script, const std::string& arc,
                                                      const std::string& key) {
                dialogues.push_back({arc, key});
                if (shown_dialogue) shown_dialogue(script, arc, key);
            };
            auto shown_note = real_shell ? s.notify_alt : nullptr;
            s.notify_alt = [this, shown_note](const std::string& title, const std::string& text) {
                notes.emplace_back(title, text);
                if (shown_note) shown_note(title, text);
            };
            s.change_scene = [this, &app](const std::string& screen) {
                scenes.push_back(screen);
                if (screen == "orvane") app.tree().change_scene(orvane::ORVANE_SCREEN);
            };
            s.sound_log = &sounds;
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

    // Ends the dialogue showing, as the shared box does.
    void finish_dialogue() {
        services->on_cutscene_finished->emit();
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
    bool has_sound(const std::string& name) const {
        for (const auto& s : sounds)
            if (s == name) return true;
        return false;
    }
    eng::Value saved_record() {
        eng::Value file = game->save._game_load(game->save.save_name);
        return file.get("game_data");
    }

    // On: dialogues and notifications are recorded and also shown, in the real box and holder.
    bool real_shell = false;
    std::unique_ptr<orvane::Game> game;
    std::shared_ptr<orvane::MachineServices> services;
    std::vector<Dialogue> dialogues;
    std::vector<std::pair<std::string, std::string>> notes;
    std::vector<std::string> scenes;
    std::vector<std::string> sounds;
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
