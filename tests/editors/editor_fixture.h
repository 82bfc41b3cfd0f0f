#pragma once
// The real game booted headless for the developer editors, with a save file laid down first and, when
// asked, developer mode on as boot.json would set it (the editors' screens registered with it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/scene_flow.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/label.h"
#include "shell/game_app.h"
#include "editors/inventory_editor.h"
#include "shell/parts/item_base.h"
#include "editors/save_editor.h"

namespace orvane::testing {

using Entries = std::initializer_list<std::pair<const char*, int64_t>>;

inline std::vector<uint8_t> file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EditorTest : public ::testing::Test {
protected:
    struct Boot {
        std::string scene = "main/research_team";
        bool dev_mode = true;
        // Runs once the game is built, before the first screen: lay the save down here.
        std::function<void(Game&)> prepare;
    };

    void start(Boot b) {
        eng::Harness::Options options;
        options.install = [this, b](eng::App& app) {
            Game::installer(game_)(app);
            if (!game_) return;
            game_->platform.open_url = [this](const std::string& a) {
                opened.push_back(a);
                return true;
            };
            if (b.dev_mode) {
                game_->globals.dev_mode = true;
                register_inventory_editor(game_->context(), app.options());
                register_save_editor(game_->context(), app.options());
            }
            if (b.prepare) b.prepare(*game_);
        };
        options.test_screens = false;
        options.scene = b.scene;
        harness_ = std::make_unique<eng::Harness>(std::move(options));
        ASSERT_TRUE(harness_->started()) << harness_->start_error();
        h().frames(2);
    }

    void TearDown() override {
        if (!harness_) return;
        for (const auto& e : harness_->unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
        game_.reset();
        harness_.reset();
    }

    // Sets the record's ledger and discovered list and writes the save file.
    static void save_with(Game& game, Entries ledger, std::initializer_list<const char*> discovered) {
        game.globals.set_tutorial_done(true);
        eng::ValueMap& list = *game.globals.item_list().map();
        list.clear();
        for (const auto& [code, amount] : ledger)
            list.set(code, eng::Value::map_of({{"item_code", code}, {"amount", amount}}));
        eng::ValueList& found = *game.globals.item_discovered().list();
        found.clear();
        for (const char* code : discovered) found.emplace_back(code);
        ASSERT_TRUE(game.save.update_save());
    }

    // Runs frames until the screen's path is `path` and its overlay change has ended.
    ::testing::AssertionResult reach(const std::string& path, double max_seconds = 5.0) {
        const eng::Check c = h().advance_until(
            [&] {
                return h().tree().current_scene_path() == path && game_->scene_flow() &&
                       !game_->scene_flow()->changing();
            },
            max_seconds);
        if (c) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still on '" << h().tree().current_scene_path() << "'";
    }

    eng::Harness& h() { return *harness_; }
    Game& game() { return *game_; }
    Globals& globals() { return game_->globals; }
    InventoryEditor* inventory() { return dynamic_cast<InventoryEditor*>(h().scene()->controller()); }
    SaveEditor* save_editor() { return dynamic_cast<SaveEditor*>(h().scene()->controller()); }
    std::filesystem::path save_file() { return game_->save.record_path("save_data"); }

    std::vector<std::string> opened;

private:
    std::unique_ptr<Game> game_;
    std::unique_ptr<eng::Harness> harness_;
};

}  // namespace orvane::testing
