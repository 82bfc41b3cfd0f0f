#pragma once
// Boots the real game headless through the harness, with recorders in place of the browser and of
// quitting, and stand-in screens for the play screens that the shell leads to.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/scene_flow.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "shell/game_app.h"

namespace shell_test {

inline std::vector<uint8_t> read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A second run of the game inside one test; the game goes before its app.
struct GameRun {
    explicit GameRun(const std::string& scene, std::function<void(orvane::Game&, eng::App&)> after = nullptr,
                     std::function<void(const std::filesystem::path&)> before = nullptr)
        : harness({.scene = scene,
                   .install =
                       [this, after, before](eng::App& app) {
                           if (before) before(app.data_dir());
                           orvane::Game::installer(game)(app);
                           if (game && after) after(*game, app);
                       },
                   .test_screens = false}) {}
    ~GameRun() { game.reset(); }
    std::unique_ptr<orvane::Game> game;
    eng::Harness harness;
};

class ShellTest : public eng::HarnessTest {
protected:
    struct Boot {
        std::string scene = "game/main_menu";
        // Runs before the game is built, with the (empty) data directory: lay files down here.
        std::function<void(const std::filesystem::path&)> before = nullptr;
    };

    orvane::Game& start(Boot b) {
        auto install = [this, b](eng::App& app) {
            if (b.before) b.before(app.data_dir());
            orvane::Game::installer(game_)(app);
            if (!game_) return;
            game_->platform.open_url = [this](const std::string& a) {
                opened.push_back(a);
                return true;
            };
            game_->platform.quit = [this](int code) { quits.push_back(code); };
            // Stand-ins for the play screens; each has a notification holder of its own.
            for (const char* path : {"main/orvane", "main/game_map", "main/item_gallery"})
                app.tree().register_scene(path, "../tests/shell/stand_in.json");
        };
        boot({.scene = b.scene, .install = install, .test_screens = false});
        return *game_;
    }
    orvane::Game& start() { return start(Boot{}); }

    orvane::Game& game() { return *game_; }
    eng::SceneTree& tree() { return h().tree(); }
    orvane::SceneFlow& flow() { return *game_->scene_flow(); }

    // Runs frames until the current screen's path is `path` and its overlay change has ended.
    ::testing::AssertionResult reach(const std::string& path, double max_seconds = 5.0) {
        const eng::Check c = h().advance_until(
            [&] { return tree().current_scene_path() == path && !flow().changing(); }, max_seconds);
        if (c) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still on '" << tree().current_scene_path() << "'";
    }

    std::vector<std::string> opened;
    std::vector<int> quits;

private:
    // Declared after the harness base: destroyed first, while the app and its tree still stand.
    std::unique_ptr<orvane::Game> game_;
};

}  // namespace shell_test
