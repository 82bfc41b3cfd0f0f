#include "shell/main_menu.h"

#include <filesystem>

#include "engine/app/input_service.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/texture_button.h"
#include "rules/collection.h"
#include "shell/keyboard.h"
#include "shell/music_player.h"
#include "shell/prompts/action_box.h"
#include "shell/scene_flow.h"
#include "shell/screen_paths.h"
#include "shell/settings.h"
#include "shell/shell_calls.h"
#include "shell/statistics_page.h"
#include "state/globals.h"
#include "state/save.h"
#include "state/texts.h"

namespace orvane {

void MainMenu::on_ready() {
    context_.music_player.play_song("bgm_menu");
    box_ = ActionBox::of(get<eng::Node>("action_box"));
    settings_ = Settings::of(get<eng::Node>("settings"));
    statistics_ = StatisticsPage::of(get<eng::Node>("statistics"));
    auto connect = [this](const char* path, void (MainMenu::*handler)()) {
        if (auto* b = get<eng::TextureButton>(path))
            b->pressed.connect(root(), [this, handler] { (this->*handler)(); });
    };
    connect("Menu/NewGame", &MainMenu::_on_new_game_pressed);
    connect("Menu/LoadGame", &MainMenu::_on_load_game_pressed);
    connect("Menu/Gallery", &MainMenu::_on_gallery_pressed);
    connect("Menu/Statistics", &MainMenu::_on_statistics_pressed);
    connect("Menu/QuitGame", &MainMenu::_on_quit_game_pressed);
    connect("settings_button", &MainMenu::_on_settings_button_pressed);
    // Escape closes the page or panel over the menu.
    if (auto* input = eng::InputService::of(*root()))
        input->action_pressed.connect(root(), [this](const std::string& a) {
            if (a == "cancel" && tree()) press_topmost_close(tree()->root());
        });
    if (box_)
        box_->done.connect(
            root(), [this](const eng::Value& code, bool answer) { _on_action_box_done(code, answer); });
    if (auto* label = get<eng::Node>("VersionLabel"))
        label->set_property("text", "v" + context_.globals.version_code);
    update_load_game();
    update_gallery_label();
}

void MainMenu::update_load_game() {
    auto* b = get<eng::TextureButton>("Menu/LoadGame");
    if (!b) return;
    b->set_disabled(!context_.save.exists());
    // The caption dims with the button, so a disabled continue reads as such.
    if (eng::Node* label = b->find("Label")) label->set_property("alpha", b->disabled() ? 0.4 : 1.0);
}

void MainMenu::update_gallery_label() {
    auto* label = get<eng::Node>("Menu/Gallery/Label");
    if (!label) return;
    // What the save holds, not the record in memory: before any game is saved nothing is found yet.
    const eng::Value saved =
        context_.save.exists() ? context_.save._game_load(context_.save.save_name) : eng::Value();
    const eng::Value discovered = saved.is_map() && saved.get("game_data").is_map()
                                      ? saved.get("game_data").get("item_discovered")
                                      : eng::Value();
    const Tally overall = collection_progress(context_.item_data, discovered).overall;
    std::string caption = context_.texts.get("main_menu.gallery");
    if (overall.found > 0) caption += "  " + std::to_string(overall.percent()) + "%";
    label->set_property("text", caption);
}

void MainMenu::_on_new_game_pressed() {
    if (!context_.save.exists() || !box_) {
        start_new_game();
        return;
    }
    // A new game replaces the save file, so one that does not read is copied first; one that can be
    // neither read nor copied stays as it is, and the question says the new game goes unsaved.
    std::string question(NEW_GAME_QUESTION);
    if (!context_.save.left_as_is() && !context_.save.save_reads() &&
        context_.save.keep_unreadable_save().copied)
        question = context_.texts.get("save_unreadable.new_game");
    if (context_.save.left_as_is()) question = context_.texts.get("save_left_as_is.new_game");
    box_->show_action(eng::Value("newgame"), question, false, "YES", "NO");
}

void MainMenu::_on_action_box_done(const eng::Value& code, bool answer) {
    if (code.as_text() != "newgame") return;
    if (answer) start_new_game();
}

void MainMenu::start_new_game() {
    // With the save file left as it is, the write is refused and the player told once, as at every
    // later save point of this run.
    context_.save.update_save(true);
    update_load_game();
    context_.globals.change_scene(paths::MACHINE);
}

void MainMenu::_on_load_game_pressed() {
    if (!context_.save.continue_save() && !keep_unreadable_save()) {
        // Nothing may replace the file, and there is no game in it to go on with: stay here.
        update_load_game();
        return;
    }
    update_load_game();
    context_.globals.change_scene(paths::GAME_MAP);
}

bool MainMenu::keep_unreadable_save() {
    std::error_code ec;
    if (!std::filesystem::exists(context_.save.get_save_path(), ec)) return true;
    if (context_.save.keep_unreadable_save().copied) {
        context_.globals.notify_alt(context_.texts.get("save_unreadable.title"),
                                    context_.texts.get("save_unreadable.text"));
        return true;
    }
    context_.globals.notify_alt(context_.texts.get("save_left_as_is.title"),
                                context_.texts.get("save_left_as_is.text"));
    return false;
}

void MainMenu::_on_gallery_pressed() {
    context_.globals.change_scene(paths::ITEM_GALLERY);
}

void MainMenu::_on_settings_button_pressed() {
    if (settings_) settings_->show_settings(true);
}

void MainMenu::_on_quit_game_pressed() {
    context_.shell.quit();
}

void MainMenu::_on_statistics_pressed() {
    if (statistics_) statistics_->show_statistics(true);
}

}  // namespace orvane
