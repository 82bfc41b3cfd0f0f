#pragma once
// A booted game for the HUD, inventory and map tests: the real global services over a data directory
// of the harness's own, the HUD's parts registered, and recorders in the shell's hooks. Screens under
// gameplay paths are a plain test screen that carries the HUD, unless a test registers the real one.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/register_media.h"
#include "rules/game_data.h"
#include "rules/inventory_ledger.h"
#include "rules/item_data.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "shell/game_services.h"
#include "shell/parts/item_base.h"
#include "shell/prompts/action_box.h"
#include "shell/settings.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/preferences.h"
#include "state/save.h"
#include "state/saved_record.h"
#include "state/texts.h"

namespace orvane::testing {

inline constexpr const char* TEST_SCREEN = "../tests/screens/hud/screens/hud_screen.json";

// The services and what the hooks saw.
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
    std::shared_ptr<GameServices> services = std::make_shared<GameServices>();

    std::vector<std::pair<std::string, std::string>> notifications;
    std::vector<std::string> scene_changes;
    std::vector<std::string> music;
    int wip_notices = 0;
    int save_writes = 0;  // the save store asks its clock once per write of the save file
};

// Screens every test may visit; each tests' own are added by `extra`.
using ExtraInstall = std::function<void(eng::App&, TestGame&)>;

inline eng::App::Install install_test_game(std::shared_ptr<TestGame> game, ExtraInstall extra = nullptr) {
    return [game, extra](eng::App& app) {
        auto& reg = app.tree().layouts().registry();
        if (!reg.has_type("Label")) eng::ui::register_media_types(reg);
        register_hud_parts(reg, game->services);
        reg.register_controller("ActionBox", [] { return std::make_unique<ActionBox>(); });

        game->globals = std::make_unique<Globals>(app.assets_dir());
        TestGame* g = game.get();
        game->save = std::make_unique<Save>(*game->globals, app.data_dir(), [g] {
            ++g->save_writes;
            return std::chrono::system_clock::time_point(std::chrono::seconds(1790000000));
        });
        if (auto err = Content::load(app.assets_dir() / "data", game->content)) ADD_FAILURE() << err->text();
        game->item_data = std::make_unique<ItemData>(game->content.items());
        game->saved_record = std::make_unique<SavedRecord>(*game->globals, *game->save);
        game->game_data =
            std::make_unique<GameData>(*game->saved_record, *game->item_data, game->content.catalogue());
        game->random = &app.random();
        game->texts = std::make_unique<Texts>(app.assets_dir() / "data" / "texts.json");
        game->preferences = std::make_unique<Preferences>(*game->save);
        reg.register_controller("Settings",
                                [g] { return std::make_unique<Settings>(*g->globals, *g->preferences); });
        game->globals->show_area_wip_notice = [g] { ++g->wip_notices; };

        GameServices& s = *game->services;
        s.globals = game->globals.get();
        s.save = game->save.get();
        s.item_data = game->item_data.get();
        s.game_data = game->game_data.get();
        s.texts = game->texts.get();
        s.random = &app.random();
        eng::SceneTree* tree = &app.tree();
        s.change_scene = [g, tree](std::string_view path) {
            g->scene_changes.emplace_back(path);
            return tree->change_scene(path);
        };
        s.scene_exists = [tree](std::string_view path) { return tree->scene_exists(path); };
        s.notify_alt = [g](const std::string& title, const std::string& text) {
            g->notifications.emplace_back(title, text);
        };
        s.play_music = [g](std::string_view track) { g->music.emplace_back(track); };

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
