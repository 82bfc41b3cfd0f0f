/*
 * Runs the main menu: on_ready() finds the parts of the layout, wires the buttons to handlers and
 * sets the continue button by whether a save exists. The handlers work on the game's save first
 * and change the scene last. Starting anew over an existing save goes through a yes/no box, whose
 * answer comes back later as a signal.
 */
#include "game/main_menu.h"

#include <filesystem>

#include "core/scene_flow.h"
#include "engine/log.h"
#include "engine/platform/texture_button.h"
#include "engine/user_dir.h"
#include "game/action_box.h"
#include "game/game_app.h"
#include "game/screen_paths.h"
#include "game/settings.h"

namespace orvane {

void MainMenu::on_ready() {
    if (game_.play_song) game_.play_song("bgm_menu");
    // Either part may be missing from the layout; the pointers are tested before each use.
    box_ = ActionBox::of(get<eng::Node>("action_box"));
    settings_ = Settings::of(get<eng::Node>("settings"));
    auto connect = [this](const char* path, void (MainMenu::*handler)()) {
        // A button the layout lacks is skipped, and the others still work.
        if (auto* b = get<eng::TextureButton>(path))
            b->pressed.connect(root(), [this, handler] { (this->*handler)(); });
    };
    connect("Menu/NewGame", &MainMenu::_on_new_game_pressed);
    connect("Menu/LoadGame", &MainMenu::_on_load_game_pressed);
    connect("Menu/Gallery", &MainMenu::_on_gallery_pressed);
    connect("Menu/QuitGame", &MainMenu::_on_quit_game_pressed);
    connect("settings_button", &MainMenu::_on_settings_button_pressed);
    if (box_)
        box_->done.connect(
            root(), [this](const eng::Value& code, bool answer) { _on_action_box_done(code, answer); });
    if (auto* label = get<eng::Node>("VersionLabel"))
        label->set_property("text", "v" + game_.globals.version_code);
    update_load_game();
}

void MainMenu::update_load_game() {
    auto* b = get<eng::TextureButton>("Menu/LoadGame");
    if (!b) return;
    b->set_disabled(!game_.save.exists());
    // The caption dims with the button, so a disabled continue reads as such.
    if (eng::Node* label = b->find("Label")) label->set_property("alpha", b->disabled() ? 0.4 : 1.0);
}

void MainMenu::_on_new_game_pressed() {
    // Only an existing save is worth a question. Without one, or without a box to ask in, the game
    // starts at once.
    if (game_.save.exists() && box_) {
        box_->show_action(eng::Value("newgame"), std::string(NEW_GAME_QUESTION), false, "YES", "NO");
        return;
    }
    start_new_game();
}

void MainMenu::_on_action_box_done(const eng::Value& code, bool answer) {
    // The box hands back the code it was shown with, so answers to other questions are ignored;
    // the text must match the one passed to show_action().
    if (code.as_text() != "newgame") return;
    if (answer) start_new_game();
}

void MainMenu::start_new_game() {
    game_.save.update_save(true);
    update_load_game();
    game_.globals.change_scene(paths::MACHINE);
}

void MainMenu::_on_load_game_pressed() {
    // The copy is made before the scene changes, while the file is still as it was when loading
    // failed. The map opens in either case.
    if (!game_.save.continue_save()) keep_unreadable_save();
    update_load_game();
    game_.globals.change_scene(paths::GAME_MAP);
}

void MainMenu::keep_unreadable_save() {
    const std::filesystem::path file = game_.save.get_save_path();
    std::error_code ec;
    // With no file there is nothing to keep, and the player gets no notice.
    if (!std::filesystem::exists(file, ec)) return;
    // The copy is named after the time, so an earlier copy is never replaced.
    const std::string stem = game_.save.save_name + "_unreadable_" + game_.save.timestamp();
    std::filesystem::path copy = file.parent_path() / (stem + game_.save.save_format);
    // If the plain name is taken, the endings _2, _3 and so on are tried until one is free.
    for (int n = 2; std::filesystem::exists(copy, ec) && n < 100; ++n)
        copy = file.parent_path() / (stem + "_" + std::to_string(n) + game_.save.save_format);
    // The read is capped at 64 MiB (64 x 1,048,576 = 67,108,864 bytes). The original file is only
    // read and stays where it is.
    auto bytes = eng::read_file_capped(file, 64u << 20, nullptr);
    std::string why;
    if (!bytes || !eng::write_file_atomic(copy, *bytes, &why)) {
        eng::log_error("the unreadable save file could not be copied to " + copy.string() + ": " + why);
    } else {
        eng::log_warning("the save file " + file.string() + " could not be read; a copy was kept as " +
                         copy.string());
    }
    game_.globals.notify_alt(game_.texts.get("save_unreadable.title"),
                             game_.texts.get("save_unreadable.text"));
}

void MainMenu::_on_gallery_pressed() {
    game_.globals.change_scene(paths::ITEM_GALLERY);
}

void MainMenu::_on_settings_button_pressed() {
    if (settings_) settings_->show_settings(true);
}

void MainMenu::_on_quit_game_pressed() {
    game_.quit();
}

}  // namespace orvane
