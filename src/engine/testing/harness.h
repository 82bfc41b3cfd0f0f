#pragma once
// The headless harness: boots the real app with SDL's dummy drivers and a data directory of its own,
// steps time 1/60 s per frame without drawing, and acts as a player. Every act returns a Check that
// says why it failed; the gtest helpers in harness_gtest.h turn them into test failures and fail a
// test that logged an error it did not declare with expect_log_error().
//
//   eng::Harness h({.scene = "test/engine_demo"});
//   EXPECT_OK(h.click("**/MaskedCog"));
//   h.advance(0.5);
//   EXPECT_EQ(h.text_of("CogCount"), "1");
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/testing/player.h"

namespace eng {

class Harness {
public:
    struct Options {
        std::string scene;               // the screen to start on ("" = the install hook's choice)
        App::Install install = nullptr;  // the game's install hook; the engine's test screens when null
        uint64_t seed = 1;               // the random source's seed
        bool test_screens = true;        // also install the engine's test screens
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Whether the app started; why not otherwise.
    bool started() const { return started_; }
    const std::string& start_error() const { return start_error_; }

    App& app() { return *app_; }
    SceneTree& tree() { return app_->tree(); }
    Player& player() { return *player_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }
    // The current screen's root, and a part by path (relative to it, or absolute from the root).
    Node* scene() const;
    Node* find(const std::string& path) const { return player_->find(path); }

    // --- acting (each followed by one frame) ---
    Check click(const std::string& path, std::optional<Vec2> local_point = std::nullopt);
    Check hover(const std::string& path);
    Check drag(const std::string& path, double dx, double dy);
    // Turns the wheel over the part by `notches` (positive: up, away from the user).
    Check wheel(const std::string& path, int notches);
    // Presses an action for one frame, then releases it. The press arrives inside that frame, after
    // the frame has started, as a player's key does, so nodes that poll for a fresh press see it.
    Check key(const std::string& action);
    // Presses a physical key by name ("K", "Shift+Tab") for one frame, arriving as key() does: what
    // it does is up to the bindings (or to a row capturing keys).
    Check press_key(const std::string& key_name);
    // Changes screen and runs the frame in which it happens.
    Check goto_scene(const std::string& path);

    // --- time ---
    void frames(int n);
    // Runs 1/60 s frames until at least `seconds` have passed.
    void advance(double seconds);
    // Runs frames until `predicate` holds (checked before each frame); fails after max_seconds.
    Check advance_until(const std::function<bool()>& predicate, double max_seconds);

    // --- reading ---
    std::string text_of(const std::string& path) const;
    bool is_visible(const std::string& path) const;
    // Not disabled (a part without a "disabled" property is enabled); false when missing.
    bool is_enabled(const std::string& path) const;
    Vec2 position_of(const std::string& path) const;
    PropertyValue value_of(const std::string& path) const;
    // Any property of the script table, or the node's own.
    PropertyValue property(const std::string& path, const std::string& name) const;
    Check expect(const std::string& path, const std::string& property, const std::string& value) const;

    // Writes a PNG of the canvas (relative to the data directory when relative).
    Check screenshot(const std::filesystem::path& file);

    // --- the log ---
    // Declares that an error containing `fragment` is expected (any number of such lines).
    void expect_log_error(std::string fragment);
    // Errors logged so far that no expect_log_error() covers.
    std::vector<std::string> unexpected_errors() const;
    // Every line logged since the harness started.
    const std::vector<std::string>& log_lines() const { return lines_; }
    // True when some logged line contains `fragment`.
    bool logged(const std::string& fragment) const;

private:
    std::filesystem::path data_dir_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Player> player_;
    bool started_ = false;
    std::string start_error_;
    int sink_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::vector<std::string> expected_errors_;
    std::vector<std::string> pending_keys_;
    std::vector<std::string> pending_key_names_;  // physical keys to press as the next frame's input arrives
                                                  // // actions to press as the next frame's input arrives
};

}  // namespace eng
