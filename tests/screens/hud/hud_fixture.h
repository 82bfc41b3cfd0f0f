#pragma once
// A booted game for the HUD, inventory and map tests: the real global services over a data directory
// of the harness's own, the HUD's parts registered over a context of them, and a recorder of what the
// screens ask of the shell. Screens under gameplay paths are a plain test screen that carries the HUD,
// unless a test registers the real one.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../context_fixture.h"
#include "engine/audio/audio_server.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/register_media.h"
#include "rules/game_data.h"
#include "rules/inventory_ledger.h"
#include "rules/item_data.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "engine/app/app.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/keyboard.h"
#include "shell/music_player.h"
#include "shell/parts/item_base.h"
#include "shell/prompts/action_box.h"
#include "shell/scene_flow.h"
#include "shell/screen_context.h"
#include "shell/settings.h"
#include "shell/statistics_page.h"
#include "state/boot_settings.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/preferences.h"
#include "state/save.h"
#include "state/saved_record.h"
#include "state/texts.h"

namespace orvane::testing {

inline constexpr const char* TEST_SCREEN = "../tests/screens/hud/screens/hud_screen.json";

// The services, the context over them and what the recorder saw.
struct TestGame {
    std::unique_ptr<Globals> globals;
    std::unique_ptr<Save> save;
    std::unique_ptr<Preferences> preferences;
    Content content;
    std::unique_ptr<Texts> texts;
    std::unique_ptr<ItemData> item_data;
    std::unique_ptr<SavedRecord> saved_record;
    std::unique_ptr<GameData> game_data;
    eng::Random* random = nullptr;
    BootSettings boot;
    eng::audio::AudioServer audio;          // silent: the music player's
    std::unique_ptr<SceneFlow> scene_flow;  // never on screen: the recorder takes the changes of screen
    ShellCallsRecorder shell_calls;
    std::unique_ptr<ShellRecorder> shell;
    std::unique_ptr<ScreenContext> context;

    int wip_notices = 0;
    int save_writes = 0;  // the save store asks its clock once per write of the save file
};

// Screens every test may visit; each tests' own are added by `extra`.
using ExtraInstall = std::function<void(eng::App&, TestGame&)>;

inline eng::App::Install install_test_game(std::shared_ptr<TestGame> game, ExtraInstall extra = nullptr) {
    return [game, extra](eng::App& app) {
        auto& reg = app.tree().layouts().registry();
        if (!reg.has_type("Label")) eng::ui::register_media_types(reg);
        reg.register_controller("ActionBox", [] { return std::make_unique<ActionBox>(); });

        game->globals = std::make_unique<Globals>();
        TestGame* g = game.get();
        game->save = std::make_unique<Save>(*game->globals, app.data_dir(), [g] {
            ++g->save_writes;
            return std::chrono::system_clock::time_point(std::chrono::seconds(1790000000));
        });
        if (auto err = Content::load(app.assets_dir() / "data", game->content)) ADD_FAILURE() << err->text();
        game->globals->use_content_lists(game->content.quest_keys(), game->content.unfinished_areas(),
                                         game->content.item_offsets());
        game->item_data = std::make_unique<ItemData>(game->content.items());
        game->saved_record = std::make_unique<SavedRecord>(*game->globals, *game->save);
        game->game_data =
            std::make_unique<GameData>(*game->saved_record, *game->item_data, game->content.catalogue());
        game->random = &app.random();
        game->texts = std::make_unique<Texts>(game->content.texts());
        game->preferences = std::make_unique<Preferences>(*game->save);
        // The game's own keys, as the game adds them at start.
        add_game_actions(app.input());
        reg.register_controller("Settings",
                                [g] { return std::make_unique<Settings>(*g->globals, *g->preferences, *g->texts); });
        reg.register_controller("StatisticsPage", [g] {
            return std::make_unique<StatisticsPage>(*g->save, *g->globals, *g->item_data, *g->texts);
        });
        CutsceneManager& cutscenes =
            install_cutscene_manager(app.tree(), *g->globals, app.random(), app.input());
        MusicPlayer& music = install_music_player(app.tree(), app.assets_dir(), &g->audio);
        g->scene_flow = std::make_unique<SceneFlow>(*g->globals);
        g->shell = std::make_unique<ShellRecorder>(app.tree());
        g->shell->take_over(*g->globals);
        g->shell->listen(cutscenes, music);
        g->context.reset(new ScreenContext{*g->globals, *g->save, *g->item_data, *g->game_data, g->content,
                                           g->boot, cutscenes, music, *g->scene_flow, *g->texts, app.random(),
                                           app.tree(), g->shell_calls});
        install_hud(*g->context);
        // Counted here rather than shown: the notice's dialogue would cover the test screen.
        game->globals->show_area_wip_notice = [g] { ++g->wip_notices; };

        for (const char* path : {"main/orvane", "main/hallway", "main/testing_zone", "main/research_team",
                                 "main/game_map", "game/main_menu"})
            app.tree().register_scene(path, TEST_SCREEN);
        if (extra) extra(app, *game);
    };
}

// Boots a game on a screen; `prepare` may set up the record before the screen opens.
class GameTest : public ::testing::Test {
protected:
    // Boots with no screen, lets `prepare` touch the record, then opens `scene`.
    eng::Harness& boot(const std::string& scene, const std::function<void(TestGame&)>& prepare = nullptr,
                       ExtraInstall extra = nullptr) {
        game_ = std::make_shared<TestGame>();
        eng::Harness::Options options;
        options.install = install_test_game(game_, std::move(extra));
        options.test_screens = false;
        harness_ = std::make_unique<eng::Harness>(std::move(options));
        EXPECT_TRUE(harness_->started()) << harness_->start_error();
        if (prepare) prepare(*game_);
        EXPECT_OK(harness_->goto_scene(scene));
        return *harness_;
    }
    eng::Harness& h() { return *harness_; }
    TestGame& game() { return *game_; }
    Globals& globals() { return *game_->globals; }
    PlayerHud* hud(const std::string& path = "player_hud") { return player_hud_of(h().find(path)); }
    ItemManager* items(const std::string& hud_path = "player_hud") {
        PlayerHud* p = hud(hud_path);
        return p ? p->item_manager() : nullptr;
    }
    // The ledger as "code x amount" lines in order.
    std::vector<std::string> ledger() {
        std::vector<std::string> out;
        for (const auto& [key, entry] : *globals().item_list().map())
            out.push_back(key + " x" + std::to_string(entry.get("amount").as_int()));
        return out;
    }
    // Replaces the ledger with these entries, in order.
    void set_ledger(std::initializer_list<std::pair<const char*, int64_t>> entries) {
        eng::ValueMap& m = *globals().item_list().map();
        m.clear();
        for (const auto& [code, amount] : entries)
            m.set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
    }

    void TearDown() override {
        if (!harness_) return;
        for (const auto& e : harness_->unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
        harness_.reset();  // the tree goes before the services it points at
        game_.reset();
    }

private:
    std::shared_ptr<TestGame> game_;
    std::unique_ptr<eng::Harness> harness_;
};

}  // namespace orvane::testing
