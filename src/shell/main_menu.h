#pragma once
// The main menu game/main_menu (layouts/main_menu.json): new game, continue, gallery, statistics,
// settings and quit, the version label, its own confirmation box and settings screen, and the link bar.
#include "engine/core/controller.h"
#include "engine/data/value.h"
#include "shell/screen_context.h"

namespace orvane {

class ActionBox;
class Settings;
class StatisticsPage;

class MainMenu : public eng::Controller {
public:
    static constexpr std::string_view NEW_GAME_QUESTION =
        "Starting a new game will delete your current save file. \nAre you sure you want to start a new "
        "game?";

    explicit MainMenu(const ScreenContext& context) : context_(context) {}
    void on_ready() override;

    void _on_new_game_pressed();
    void _on_load_game_pressed();
    void _on_gallery_pressed();
    void _on_settings_button_pressed();
    void _on_statistics_pressed();
    void _on_quit_game_pressed();
    void _on_action_box_done(const eng::Value& code, bool answer);

private:
    void start_new_game();
    void update_load_game();
    // The Gallery button's caption: its name, and how much of the catalogue the save has found once
    // it has found anything.
    void update_gallery_label();
    // After a failed continue: keeps a copy of the unreadable save file and tells the player which
    // happened. False when the file could not be copied and is left as it is (there is no game to
    // go on with).
    bool keep_unreadable_save();

    const ScreenContext& context_;
    ActionBox* box_ = nullptr;
    Settings* settings_ = nullptr;
    StatisticsPage* statistics_ = nullptr;
};

}  // namespace orvane
