#include "shell/game_app.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/input_service.h"
#include "engine/app/run_log.h"
#include "engine/audio/audio_server.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/open_url.h"
#include "engine/testing/test_screens.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/dialogue/dialogue_box.h"
#include "shell/dialogue/dialogue_verbs.h"
#include "shell/keyboard.h"
#include "shell/link_bar.h"
#include "shell/music_player.h"
#include "shell/scene_flow.h"
#include "state/content_boot.h"

namespace orvane {

namespace {

Content load_content_or_throw(const std::filesystem::path& data_dir) {
    Content content;
    if (auto error = load_content_for_start(data_dir, content)) throw std::runtime_error(error->text());
    return content;
}

// The content read once, by whichever asks first: the worker started for it or the game. Asked while
// the other is reading, it waits for that reading; a load that failed fails every taker alike.
class ContentLoad {
public:
    explicit ContentLoad(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Reads the content unless it is read or being read already.
    void run() {
        std::call_once(once_, [this] {
            try {
                content_.emplace(load_content_or_throw(dir_));
            } catch (...) {
                error_ = std::current_exception();
            }
        });
    }
    // The content (read now when nobody did yet); throws what the load threw. Once only.
    Content take() {
        run();
        if (error_) std::rethrow_exception(error_);
        return std::move(*content_);
    }

    // The thread that starts the reading early; joined when it goes, after the game took the content
    // or gave up on it.
    class Worker {
    public:
        explicit Worker(ContentLoad& load) : thread_([&load] { load.run(); }) {}
        ~Worker() { thread_.join(); }
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

    private:
        std::thread thread_;
    };

private:
    std::filesystem::path dir_;
    std::once_flag once_;
    std::optional<Content> content_;
    std::exception_ptr error_;
};

// The window mode of a settings index: 0 windowed, 1 borderless, 2 full screen.
eng::WindowMode window_mode_of(int64_t index) {
    return index == 2   ? eng::WindowMode::fullscreen
           : index == 1 ? eng::WindowMode::borderless
                        : eng::WindowMode::windowed;
}

}  // namespace

eng::WindowStart first_window_of(const std::filesystem::path& data_dir) {
    const PlayerSettings::WindowChoice stored = PlayerSettings::stored_window_choice(data_dir);
    const PlayerSettings::Resolution& size =
        PlayerSettings::RESOLUTION_OPTIONS[static_cast<size_t>(stored.resolution)];
    return {window_mode_of(stored.window_mode), size.width, size.height};
}

Game::Game(eng::App& app_in, const std::function<Content()>& content)
    : app(app_in),
      tree(app_in.tree()),
      assets_dir(app_in.assets_dir()),
      audio_(std::make_unique<eng::audio::AudioServer>(
          app_in.headless() ? eng::audio::AudioServer::Mode::null : eng::audio::AudioServer::Mode::device)),
      save(globals, app_in.data_dir()),
      preferences(save),
      content_(content ? content() : load_content_or_throw(assets_dir / "data")),
      item_data(content_.items()),
      saved_record_(globals, save),
      game_data(saved_record_, item_data, content_.catalogue(),
                GameDataHooks{[this](double delay, std::function<void()> fn) {
                                  if (SceneFlow* flow = scene_flow())
                                      flow->schedule(delay, std::move(fn));
                                  else
                                      fn();
                              },
                              [this](const std::string& title, const std::string& text) {
                                  globals.notify_alt(title, text);
                              }}),
      boot(content_.boot()) {
    texts = Texts(content_.texts());
    globals.use_content_lists(content_.quest_keys(), content_.unfinished_areas(), content_.item_offsets());
    // What the app put in the tree before the game; everything else at the top is the game's.
    for (const auto& child : tree.root()->children()) before_game_.push_back(child.get());
    audio_->set_asset_root(assets_dir);

    platform.open_url = [](const std::string& address) {
        std::string why;
        if (eng::open_url(address, &why)) return true;
        eng::log_warning("the system could not open the link: " + why);
        return false;
    };
    platform.screenshot = [this](const std::filesystem::path& path, std::string* error) {
        return app.screenshot(path, error);
    };
    platform.quit = [this](int code) { app.quit(code); };

    save.on_save_failed = [this](const std::string& title, const std::string& reason) {
        _on_save_failed(title, reason);
    };
    globals.window_hooks.set_window_mode = [this](int mode) { app.window().set_mode(window_mode_of(mode)); };
    globals.window_hooks.set_window_size = [this](int w, int h) { app.window().set_size(w, h); };
    globals.window_hooks.center_window = [this] { app.window().center(); };
    globals.apply_bus_volume = [this](std::string_view bus, double linear) {
        audio_->buses().set_volume(bus, float(linear));
    };

    // Start-up, before any screen: the cursor, a fresh record (built with Globals), the settings file
    // with the window applied and the stored volumes on the buses. The frame loop is capped at 60 by
    // the app itself.
    if (!app.cursor().set(assets_dir / "art/ui/game_cursor_resized.png", 0, 0, app.headless()))
        eng::log_warning("the game's cursor could not be shown; the system cursor stays");
    const Globals::SettingsStart settings_start = globals.load_settings_data();
    preferences.apply_vsync = [this](bool on) { app.set_vsync(on); };
    preferences.load();
    save.load_statistics();
    add_game_actions(app.input());
    load_bindings(save, app.input());
    // The build settings are in force from the start, also when a run starts on another screen than
    // the boot scene (which copies them again as it starts).
    boot.apply(globals, save);

    install_services();
    register_overlay_parts(*this);
    install_overlay();
    context_ = std::make_unique<ScreenContext>(ScreenContext{globals, save, item_data, game_data, content_,
                                                             boot, *cutscene_manager_, *music_player_,
                                                             *scene_flow_, texts, app.random(), tree, *this});
    register_screens(*this);
    install_script_verbs();
    // Told once the overlay stands, so the panel shows over the first screen.
    if (settings_start == Globals::SettingsStart::copied)
        globals.notify_alt(texts.get("settings_unreadable.title"), texts.get("settings_unreadable.text"));
    else if (settings_start == Globals::SettingsStart::left_as_is)
        globals.notify_alt(texts.get("settings_left_as_is.title"), texts.get("settings_left_as_is.text"));
    app.set_start_scene("intro_scene");
}

Game::~Game() {
    take_down_screen();
    // The overlay and every service installed for the game (the dialogue's, the music's) leave the
    // tree, last added first, while what they use still lives.
    eng::Node* root = tree.root();
    for (size_t i = root->child_count(); i-- > 0;) {
        eng::Node* n = root->child(i);
        if (std::find(before_game_.begin(), before_game_.end(), n) == before_game_.end())
            root->remove_child(n);
    }
    scene_flow_ = nullptr;
    globals.scene_changer = nullptr;
}

std::function<void(eng::App&)> Game::installer(std::unique_ptr<Game>& holder,
                                               std::function<Content()> content) {
    return [&holder, content = std::move(content)](eng::App& app) {
        try {
            holder = std::make_unique<Game>(app, content);
        } catch (const std::exception& e) {
            eng::log_error(std::string("the game cannot start: ") + e.what());
            app.quit(1);
        }
    };
}

void Game::install_services() {
    // First, so every player that enters the tree finds the game's server ("/Audio"); it advances
    // the players outside nodes from the frame clock, paused or not.
    audio_node_ = tree.add_service(std::make_unique<eng::audio::AudioService>(*audio_));
    // The shared dialogue box sits above every screen but below the overlay, so a change of screen
    // fades over it too.
    cutscene_manager_ = &install_cutscene_manager(tree, globals, app.random(), app.input());
    // A running dialogue takes accept and the arrows itself; the focused control keeps still.
    app.input_service().keys_claimed = [box = &cutscene_manager_->dialogue_box()] {
        return box->is_active_speaker;
    };
    music_player_ = &install_music_player(tree, assets_dir, audio_.get());
    install_dialogue_verbs(app.script_verbs(), *cutscene_manager_, content_);
}

void Game::install_overlay() {
    eng::LayoutResult built = tree.layouts().load(SceneFlow::OVERLAY_LAYOUT);
    if (!built.root) throw std::runtime_error("the overlay layout cannot be built");
    built.root->set_process_mode(eng::ProcessMode::always);
    texts.apply(built.root.get());
    overlay_ = tree.add_overlay(std::move(built.root));
    scene_flow_ = dynamic_cast<SceneFlow*>(overlay_->controller());
    if (!scene_flow_) throw std::runtime_error("the overlay layout has no scene flow");
    // The screenshot key: one picture for every input event that arrives while it is held.
    app.input_service().input_event.connect(overlay_, [this](const eng::InputEvent&) {
        if (app.input().is_action_pressed("screenshot")) take_screenshot();
    });
    // Captions of every new screen come from the texts table.
    tree.scene_changed.connect(overlay_, [this](const std::string&) { texts.apply(tree.current_scene()); });
}

bool Game::open_link(const std::string& address) {
    if (address.empty()) return false;
    std::string why;
    if (!is_safe_link(address, &why)) {
        eng::log_warning("a link was not opened: " + why);
        return false;
    }
    return platform.open_url && platform.open_url(address);
}

std::optional<std::filesystem::path> Game::take_screenshot() {
    if (!platform.screenshot) return std::nullopt;
    std::filesystem::path path;
    // A random name, as players know them; a name already taken gets another draw, so an earlier
    // picture is not replaced.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto number = uint32_t(app.random().randi_range(0, 0xFFFFFFFFll));
        path = app.data_dir() / (std::to_string(number) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) break;
    }
    std::string why;
    if (!platform.screenshot(path, &why)) {
        eng::log_warning("the screenshot could not be saved to " + path.string() + ": " + why);
        return std::nullopt;
    }
    eng::log_info("screenshot saved to " + path.string());
    return path;
}

void Game::quit() {
    if (platform.quit) platform.quit(0);
}

void Game::take_down_screen() {
    eng::Node* screen = tree.current_scene();
    if (!screen || !screen->parent()) return;
    std::unique_ptr<eng::Node> gone = screen->parent()->remove_child(screen);
    gone.reset();
}

void Game::_on_save_failed(const std::string& title, const std::string&) {
    if (title != save.save_name) return;  // the settings file fails quietly
    if (save.left_as_is(title))           // the disk is fine: the file was kept, and this game is not saved
        globals.notify_alt(texts.get("save_not_saved.title"), texts.get("save_not_saved.text"));
    else
        globals.notify_alt(texts.get("save_failed.title"), texts.get("save_failed.text"));
}

int run_game(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    eng::CommandLineResult cl = eng::parse_command_line(args);
    const std::string program = "orvane";
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), cl.error.c_str(),
                     eng::usage_text(program).c_str());
        return 2;
    }
    if (cl.options.help) {
        std::printf("%s", eng::usage_text(program).c_str());
        return 0;
    }
    if (cl.options.version) {
        std::printf("%s %s\n", program.c_str(), ORVANE_VERSION);
        return 0;
    }
    const eng::RunLog run_log(cl.options);
    // The data files are read and checked on a worker thread while SDL starts. On a busy machine that
    // thread may not get a core before the game needs the content; the game then reads it itself
    // rather than wait for the thread's turn (ContentLoad). With a window the worker starts once the
    // window shows its first (black) frame: started before, it held that frame back by competing
    // with SDL's start for a core.
    ContentLoad content(eng::App::assets_dir_for(cl.options) / "data");
    std::optional<ContentLoad::Worker> content_worker;
    if (cl.options.headless) content_worker.emplace(content);
    // The game lives inside the app's lifetime: it is taken down before the app closes the tree.
    eng::App app(cl.options);
    // The window shows the first time in the player's stored mode and size; the install hook's full
    // settings load then applies the same, which leaves it as it is. A headless window is never seen.
    if (!cl.options.headless) app.set_window_start(first_window_of);
    std::unique_ptr<Game> game;
    std::string error;
    auto install = [&game, &content, &content_worker](eng::App& a) {
        if (!content_worker) content_worker.emplace(content);
        // The engine's own test screens stay reachable under test/ (benchmarks and engine scenarios).
        eng::install_test_screens(a);
        Game::installer(game, [&content] { return content.take(); })(a);
    };
    if (!app.start(install, &error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return app.exit_code() != 0 ? app.exit_code() : 1;
    }
    if (!game) return app.exit_code() != 0 ? app.exit_code() : 1;
    const int code = app.run();
    // However the run ended (quit, closing the window), the screen is taken down first, so screens
    // that save when they close do.
    game->take_down_screen();
    game.reset();
    return code;
}

}  // namespace orvane
