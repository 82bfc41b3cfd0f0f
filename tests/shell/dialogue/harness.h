#pragma once
// A headless run of the app with the dialogue service above a small screen that has buttons beside
// and beneath the box, acted on as a player would: keys through the frame loop, clicks that fail when
// the part is covered, time in 1/60 s frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/data/serialize.h"
#include "engine/testing/player.h"
#include "engine/ui/button.h"
#include "shell/dialogue/cutscene_manager.h"
#include "state/globals.h"

// A click that must land, with the reason when it does not.
#define ASSERT_CLICK(harness, path)                      \
    do {                                                 \
        const eng::Check click_ = (harness).click(path); \
        ASSERT_TRUE(click_.ok) << click_.message;        \
    } while (0)

namespace dialogue_test {

inline eng::Value script(std::string_view json) {
    std::string error;
    std::optional<eng::Value> v = eng::from_json(json, &error);
    EXPECT_TRUE(v.has_value()) << error;
    return v ? *v : eng::Value();
}

class Harness {
public:
    Harness() {
        data_dir_ =
            std::filesystem::temp_directory_path() / ("orvane_dialogue_" + std::to_string(::getpid()));
        eng::CommandLine options;
        options.headless = true;
        options.seed = 7;
        options.data_dir = data_dir_;
        app_ = std::make_unique<eng::App>(options);
        std::string error;
        const bool started = app_->start(
            [this](eng::App& app) {
                manager_ = &orvane::install_cutscene_manager(app.tree(), globals_, app.random(), app.input());
                app.add_frame_hook([this] {
                    for (const std::string& action : pending_) (void)player_->key_down(action);
                    pending_.clear();
                });
                auto screen = std::make_unique<eng::Control>("Screen");
                screen->set_size({1280, 720});
                screen->set_mouse_filter(eng::MouseFilter::ignore);
                // One button clear of the box, one beside its panel, one under the panel.
                add_button(*screen, "Beside", {40, 40}, {200, 60});
                add_button(*screen, "Edge", {1236, 600}, {40, 40});
                add_button(*screen, "Under", {600, 560}, {120, 50});
                app.tree().change_scene_to_node(std::move(screen), "test/screen");
            },
            &error);
        EXPECT_TRUE(started) << error;
        player_ = std::make_unique<eng::Player>(*app_);
        frames(1);
    }
    ~Harness() {
        // Nothing a player does with the box may log an error.
        EXPECT_EQ(log_.errors(), std::vector<std::string>{});
        player_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }

    orvane::CutsceneManager& manager() { return *manager_; }
    orvane::DialogueBox& box() { return manager_->dialogue_box(); }
    orvane::Globals& globals() { return globals_; }
    eng::App& app() { return *app_; }
    eng::Player& player() { return *player_; }
    // Presses the screen's buttons so far, by name.
    int presses(const std::string& name) const {
        auto it = presses_.find(name);
        return it == presses_.end() ? 0 : it->second;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app_->step_frame();
    }
    // Runs frames until `seconds` of game time have passed.
    void advance(double seconds) { frames(int(seconds * 60 + 0.5)); }
    // A fresh press of an input action during the next frame, released after it.
    void key(const std::string& action) {
        pending_.push_back(action);
        frames(1);
        (void)player_->key_up(action);
    }
    // A click on a part of the box (paths under the manager) or, with a leading '/', anywhere.
    eng::Check click(const std::string& path) { return player_->click(path); }
    // Completes the line on screen and waits for nothing else.
    void finish_line() {
        if (box().is_typing()) box().next_slide();
    }
    // The box's parts as absolute paths for clicks.
    static std::string part(const std::string& path) { return "/CutsceneManager/dialogue_box/" + path; }

private:
    void add_button(eng::Control& screen, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
        auto* b = screen.emplace_child<eng::ui::Button>(name);
        b->set_position(at);
        b->set_size(size);
        b->set_text(name);
        b->pressed.connect(b, [this, name] { ++presses_[name]; });
    }

    eng::LogCapture log_{eng::LogLevel::error};
    orvane::Globals globals_;
    std::filesystem::path data_dir_;
    std::unique_ptr<eng::App> app_;
    std::unique_ptr<eng::Player> player_;
    orvane::CutsceneManager* manager_ = nullptr;
    std::vector<std::string> pending_;
    std::map<std::string, int> presses_;
};

}  // namespace dialogue_test
