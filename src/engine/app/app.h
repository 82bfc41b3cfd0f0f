#pragma once
// The program: SDL start-up, the window (or the headless canvas), the frame loop, input, drawing,
// screenshots and the scripted-play runner. main() stays thin:
//
//   int main(int argc, char** argv) {
//       return eng::App::main(argc, argv, [](eng::App& app) { /* register screens and services */ });
//   }
//
// The install hook runs once SDL, the tree and the layout registry are ready and before the first
// frame; it registers screens, node types and services, and may set the start screen.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/command_line.h"
#include "engine/app/cursor.h"
#include "engine/app/input_map.h"
#include "engine/app/viewport.h"
#include "engine/app/window.h"
#include "engine/core/asset_paths.h"
#include "engine/core/input_event.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/render/picture_loader.h"

namespace eng {

class Control;
class InputService;
class KeptFrame;
class MouseRouter;
class Renderer;
class ScriptRunner;
class ScriptVerbs;
class SdlSession;

class App {
public:
    using Install = std::function<void(App&)>;

    // Reads the command line, prints --version / --help / usage (exit 2 on a bad command line),
    // starts the app with the hook and runs it. Returns the process exit code. The engine's test
    // screens are installed after the hook when --scene names one ("test/...") or a script runs.
    static int main(int argc, char** argv, const Install& install);

    explicit App(CommandLine options);
    // The assets folder a run with these options reads: --assets-dir, else ORVANE_ASSETS_DIR, else
    // the built-in one.
    static std::filesystem::path assets_dir_for(const CommandLine& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts SDL (video, audio, events), the window or headless canvas, the tree and the platform's
    // node types, runs the install hook and goes to the start screen. False with `error` on failure.
    bool start(const Install& install, std::string* error);
    // Runs frames until quit() (or --quit-after-frames, or the end of a script); the exit code.
    int run();
    // Runs one frame: events, frame hooks, the tree's step, hover, drawing when there is a window.
    void step_frame();
    // Ends run() after the current frame with this exit code.
    void quit(int exit_code = 0);
    bool quitting() const { return quit_; }
    int exit_code() const { return exit_code_; }

    const CommandLine& options() const { return options_; }
    bool headless() const { return options_.headless; }
    SceneTree& tree() { return *tree_; }
    InputMap& input() { return input_; }
    InputService& input_service() { return *input_service_; }
    MouseRouter& mouse() { return *mouse_; }
    Window& window() { return window_; }
    Cursor& cursor() { return cursor_; }
    Random& random() { return random_; }
    Renderer* renderer() { return renderer_.get(); }
    ScriptVerbs& script_verbs() { return *verbs_; }
    // Frames run so far.
    int64_t frames() const { return frames_; }
    // Frames drawn and presented to the window so far: a frame that would look like the one on the
    // screen is not drawn. Always 0 headless.
    int64_t frames_presented() const { return frames_presented_; }
    // The window's kept picture, which changed frames are drawn into where they changed (null headless).
    const KeptFrame* kept_frame() const { return kept_.get(); }

    // Asks for presents to wait for the display's refresh (on by default; takes effect at once when
    // the renderer allows it). The 60 fps cap holds either way.
    void set_vsync(bool on);
    bool vsync() const { return vsync_; }

    // The per-user data directory (created once started).
    const std::filesystem::path& data_dir() const { return data_dir_; }
    // The folders this app reads its own files from, resolved once when it is made.
    const AssetPaths& asset_paths() const { return asset_paths_; }
    // The game's assets and the engine's test folder (of asset_paths()).
    const std::filesystem::path& assets_dir() const { return asset_paths_.assets; }
    const std::filesystem::path& test_dir() const { return asset_paths_.tests; }

    // Asked once in start(), with data_dir(), for the mode and size the window opens in: the player's
    // stored ones, so that the window shows the first time as it stays. Unset, the window opens
    // windowed at the canvas's size.
    using WindowStartHook = std::function<WindowStart(const std::filesystem::path& data_dir)>;
    void set_window_start(WindowStartHook hook) { window_start_ = std::move(hook); }
    // What the window was like when it was first shown: its flags and its client size. Empty until
    // then, and always headless (the window is never shown).
    struct FirstShow {
        Uint32 flags = 0;
        SDL_Point size{0, 0};
    };
    const std::optional<FirstShow>& first_show() const { return first_show_; }

    // The screen the app opens after the install hook, unless --scene names another.
    void set_start_scene(std::string path) { start_scene_ = std::move(path); }
    const std::string& start_scene() const { return start_scene_; }

    // Called at the start of every frame, after events (the script runner lives here).
    void add_frame_hook(std::function<void()> hook) { frame_hooks_.push_back(std::move(hook)); }

    // Input from code (harness, scripts), as the player would give it. Mouse positions are canvas
    // coordinates. A key event with `action` set presses or releases that action.
    void inject(const InputEvent& event);
    // A physical key going down or up with its modifier bits (MOD_SHIFT, ...), taken as the platform's
    // key events are: the bindings first, then the focused control and the input signals.
    void inject_key(int32_t keycode, bool down, bool repeat, uint32_t modifiers);
    // A mouse event at window coordinates, mapped through the letterbox (ignored in the bars).
    void inject_window_mouse(const InputEvent& event, double window_x, double window_y);
    // The letterbox of the window as mouse events see it.
    const Viewport& viewport() const { return mouse_viewport_; }

    // Draws the canvas at 1280x720 now and returns its pixels (RGBA), also headless. Null on failure.
    SurfacePtr capture_canvas();
    // Draws the frame at the window's own pixel size, letterbox included, and returns its pixels
    // (RGBA): what the player sees, for checking how sharp things are at a window size. Null headless
    // or on failure.
    SurfacePtr capture_window();
    // Writes the canvas as a PNG (atomically, making its folder); relative paths go to the data directory. On
    // failure false, with the reason in `error`.
    bool screenshot(const std::filesystem::path& path, std::string* error = nullptr);

    // Background colour of the canvas.
    void set_clear_color(const Color& c) { clear_color_ = c; }

private:
    void handle_event(const SDL_Event& e);
    void route_mouse(const InputEvent& event);
    void deliver_key(const InputEvent& event);
    // The keyboard's moves of the focus (Tab, Shift+Tab, the arrows in a list) and accept's press of
    // the focused control.
    void navigate(const std::string& action, Control* focus);
    // Shows the window with a black frame, before anything of the first screen is made.
    void present_black_frame();
    void draw_frame();
    void render_canvas(double scale, double left, double top);
    void update_viewports();

    CommandLine options_;
    std::filesystem::path data_dir_;
    AssetPaths asset_paths_;
    std::string start_scene_;
    WindowStartHook window_start_;
    std::optional<FirstShow> first_show_;
    std::unique_ptr<SdlSession> sdl_;  // SDL stays up while this app lives
    Window window_;
    struct FreePixels {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    std::unique_ptr<unsigned char[], FreePixels> headless_pixels_;  // outlives the surface over it
    SDL_Surface* headless_surface_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<KeptFrame> kept_;  // a window's picture between frames
    std::unique_ptr<SceneTree> tree_;
    InputMap input_;
    InputService* input_service_ = nullptr;
    std::unique_ptr<MouseRouter> mouse_;
    std::unique_ptr<ScriptVerbs> verbs_;
    std::unique_ptr<ScriptRunner> script_;
    std::string script_text_;
    Cursor cursor_;
    Random random_;
    Viewport mouse_viewport_;
    Color clear_color_{0.075, 0.09, 0.11, 1};
    std::vector<std::function<void()>> frame_hooks_;
    uint64_t last_counter_ = 0;
    int64_t frames_ = 0;
    int64_t frames_presented_ = 0;
    uint64_t presented_signature_ = 0;
    bool picture_stale_ = true;  // the next frame is drawn whatever it signs as
    bool vsync_ = true;
    bool quit_ = false;
    int exit_code_ = 0;
};

}  // namespace eng
