#pragma once
// The game object: it owns the global services, in the order they are created at start (Globals,
// Save, ItemData, GameData, then the cutscene manager and the music player), puts the overlay above
// every screen and registers every screen (src/screens.cpp). Screens reach the services through
// the ScreenContext their factory is handed; nothing is static, so every test builds a fresh game.
//
//   int main(int argc, char** argv) { return orvane::run_game(argc, argv); }
//
// Tests: eng::Harness({.install = orvane::Game::installer(holder)}), holder a std::unique_ptr<Game>.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/window.h"
#include "rules/game_data.h"
#include "rules/item_data.h"
#include "shell/screen_context.h"
#include "shell/shell_calls.h"
#include "shell/shell_platform.h"
#include "state/boot_settings.h"
#include "state/content.h"
#include "state/globals.h"
#include "state/preferences.h"
#include "state/save.h"
#include "state/saved_record.h"
#include "state/texts.h"

namespace eng {
class App;
class SceneTree;
namespace audio {
class AudioServer;
}
}  // namespace eng

namespace orvane {

class CutsceneManager;
class MusicPlayer;
class SceneFlow;

class Game final : public ShellCalls {
public:
    // Builds and starts the services (cursor, fresh record, settings file with the window applied and
    // the stored volumes on the buses), the overlay and the screens, and reads the boot settings.
    // Throws std::runtime_error naming the file and the entry when the content is broken.
    // Content: the result of a load started before the app (see run_game), or read here when empty.
    explicit Game(eng::App& app, const std::function<Content()>& content = {});
    // Takes the current screen, the overlay and the services down while everything they use lives.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // An install hook for eng::App that builds the game into holder and picks the boot scene as the
    // first screen. A broken content file stops the app with its message.
    static std::function<void(eng::App&)> installer(std::unique_ptr<Game>& holder,
                                                    std::function<Content()> content = {});

    eng::App& app;
    eng::SceneTree& tree;
    // The assets folder (layouts, art, data).
    const std::filesystem::path assets_dir;

private:
    // Made first: the services below are built on it.
    std::unique_ptr<eng::audio::AudioServer> audio_;

public:
    // The captions and messages by key; filled from the checked content first thing in the body.
    Texts texts;
    Globals globals;
    Save save;
    // The options beyond the settings record (vsync), in preferences.dat.
    Preferences preferences;

private:
    // Taken after the record and the save folder, which do not need it: a load started
    // on a worker before the app (see run_game) has that long to finish.
    Content content_;

public:
    ItemData item_data;

private:
    // GameData's way to the record and the save slot.
    SavedRecord saved_record_;

public:
    GameData game_data;
    // The boot scene's build settings, from assets/data/boot.json as Content checked them.
    BootSettings boot;
    // Browser, screenshots and quitting; tests replace these.
    ShellPlatform platform;

    // The overlay's scene flow (set once the overlay is in the tree).
    SceneFlow* scene_flow() const { return scene_flow_; }

    const Content& content() const { return content_; }
    // What every screen's factory is handed; built once the services and the overlay stand (before
    // any screen is registered), and valid for the game's whole life.
    const ScreenContext& context() const { return *context_; }
    eng::audio::AudioServer& audio() { return *audio_; }

    // See ShellCalls: vetted by is_safe_link, then handed to platform.open_url.
    bool open_link(const std::string& address) override;
    // Saves a picture of the game's view as "<random 32-bit number>.png" in the data directory and
    // logs its path. The path, or nothing when it could not be written.
    std::optional<std::filesystem::path> take_screenshot();
    // See ShellCalls: platform.quit with exit code 0.
    void quit() override;
    // Takes the current screen down now (its exit handlers run while the services live).
    void take_down_screen();

private:
    void install_services();
    void install_overlay();
    void install_script_verbs();
    void _on_save_failed(const std::string& title, const std::string& reason);

    eng::Node* audio_node_ = nullptr;
    eng::Node* overlay_ = nullptr;
    SceneFlow* scene_flow_ = nullptr;
    // The services of the dialogue and the music, set by install_services; screens reach them
    // through the context.
    CutsceneManager* cutscene_manager_ = nullptr;
    MusicPlayer* music_player_ = nullptr;
    std::unique_ptr<ScreenContext> context_;
    std::vector<const eng::Node*> before_game_;
};

// Registers the controllers the overlay's layout names (the scene flow, the loading screen, the
// notifications and the confirmation box), which stand before any screen does.
void register_overlay_parts(Game& game);
// Registers every screen of the game and every other controller its layouts name, each factory
// handed game.context(). Both are defined at the top of src/ (src/screens.cpp), the one file that
// may know every screen and editor.
void register_screens(Game& game);

// The window mode and size the player's stored settings in data_dir name, for the window's first
// show; the first-start ones when the file is missing or unreadable. Reads only.
eng::WindowStart first_window_of(const std::filesystem::path& data_dir);

// The program: the app with the game installed, run until it quits; the process exit code.
int run_game(int argc, char** argv);

}  // namespace orvane
