#include "engine/app/app.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/input_service.h"
#include "engine/app/png_writer.h"
#include "engine/app/renderer_choice.h"
#include "engine/app/run_log.h"
#include "engine/app/sdl_session.h"
#include "engine/core/log.h"
#include "engine/platform/user_dir.h"
#include "engine/render/canvas.h"
#include "engine/render/kept_frame.h"
#include "engine/render/picture_nodes.h"
#include "engine/render/picture_service.h"
#include "engine/render/renderer.h"
#include "engine/testing/script_runner.h"
#include "engine/testing/test_screens.h"
#include "engine/text/font_service.h"
#include "engine/ui/focus.h"
#include "engine/ui/range.h"
#include "engine/ui/register_media.h"
#include "engine/ui/skin.h"
#include "engine/ui/tooltip.h"
#include "engine/video/decoder_module.h"

namespace eng {
namespace {

uint32_t modifiers_of(Uint16 mod) {
    uint32_t m = 0;
    if (mod & KMOD_SHIFT) m |= MOD_SHIFT;
    if (mod & KMOD_CTRL) m |= MOD_CTRL;
    if (mod & KMOD_ALT) m |= MOD_ALT;
    if (mod & KMOD_GUI) m |= MOD_SUPER;
    return m;
}

MouseButton button_of(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        default:
            return MouseButton::none;
    }
}

}  // namespace

int App::main(int argc, char** argv, const Install& install) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = "orvane";
    CommandLineResult cl = parse_command_line(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), cl.error.c_str(), usage_text(program).c_str());
        return 2;
    }
    if (cl.options.help) {
        std::printf("%s", usage_text(program).c_str());
        return 0;
    }
    if (cl.options.version) {
        std::printf("%s %s\n", program.c_str(), ORVANE_VERSION);
        return 0;
    }
    const RunLog run_log(cl.options);
    App app(cl.options);
    // The engine's test screens come along when one is asked for, or for a script to drive.
    const bool want_test_screens =
        cl.options.script || (cl.options.scene && cl.options.scene->starts_with("test/"));
    const Install with_tests = [&install, want_test_screens](App& a) {
        if (install) install(a);
        if (want_test_screens) install_test_screens(a);
    };
    std::string error;
    if (!app.start(with_tests, &error)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return app.exit_code() != 0 ? app.exit_code() : 1;
    }
    return app.run();
}

namespace {

// Each thread that allocates gets a malloc arena of its own, and an arena keeps what was freed in it
// for its thread's next allocations: with the picture warmers and a software GL driver's rasteriser
// threads (one a core) that held about 10 MB of a window's resident memory over a play-through. Two
// arenas, the main thread's and one the other threads share, keep that memory in use; the workers
// spend their time on pixels, not in malloc. A MALLOC_ARENA_MAX of the player's own is left to rule.
void limit_malloc_arenas() {
#ifdef __GLIBC__
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
#endif
}

// A window on a system whose OpenGL could only be software draws with SDL's own software renderer
// (renderer_choice.h); a renderer the player names through SDL_RENDER_DRIVER is left to SDL.
bool software_renderer_wanted() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const RendererFacts facts{
        .video_driver = driver ? driver : "",
        .renderer_asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr,
        .gpu_device = has_gpu_device(),
        .gl_forced_software = asks_for_software_gl(std::getenv("LIBGL_ALWAYS_SOFTWARE")),
    };
    return prefer_software_renderer(facts);
}

}  // namespace

App::App(CommandLine options)
    : options_(std::move(options)),
      asset_paths_(AssetPaths::resolve(options_.assets_dir)),
      verbs_(std::make_unique<ScriptVerbs>()) {
    if (options_.seed) random_.set_seed(*options_.seed);
    mouse_ = std::make_unique<MouseRouter>();
}

App::~App() {
    script_.reset();
    tree_.reset();  // nodes first: they may hold pictures and pixel textures
    kept_.reset();
    renderer_.reset();
    cursor_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (headless_surface_) SDL_FreeSurface(headless_surface_);
    window_.close();
    video::DecoderModule::current().set_open_on_worker(false);
    sdl_.reset();
}

std::filesystem::path App::assets_dir_for(const CommandLine& options) {
    return AssetPaths::resolve(options.assets_dir).assets;
}

bool App::start(const Install& install, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (options_.headless) {
        // The dummy drivers: no window system, no sound device, the same code paths.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    limit_malloc_arenas();  // before SDL and the renderer start their threads
    if (!sdl_) {
        std::string why;
        sdl_ = SdlSession::open(&why);
        if (!sdl_) return fail(why);
    }

    data_dir_ = UserDir::resolve(options_.data_dir);

    const WindowStart first_window = window_start_ ? window_start_(data_dir_) : WindowStart{};
    if (!window_.open("Orvane", first_window, options_.headless, error)) return false;
    // A player's window follows the clock, so the first video's decoder opens beside its frames on
    // a worker; headless and scripted runs step a fixed 1/60 s and wait for it, so that they play
    // the same.
    video::DecoderModule::current().set_open_on_worker(!options_.headless && !options_.script);
    bool software_chosen = false;
    if (options_.headless) {
        // The canvas's pixels are asked of the system already zeroed, and stay untouched until
        // something is drawn: a headless run that takes no picture never clears 3.5 MB (SDL clears
        // the surfaces it allocates itself).
        constexpr int pitch = CANVAS_WIDTH * 4;
        headless_pixels_.reset(static_cast<unsigned char*>(std::calloc(size_t(pitch) * CANVAS_HEIGHT, 1)));
        if (!headless_pixels_) return fail("cannot make the canvas: out of memory");
        headless_surface_ = SDL_CreateRGBSurfaceWithFormatFrom(
            headless_pixels_.get(), CANVAS_WIDTH, CANVAS_HEIGHT, 32, pitch, SDL_PIXELFORMAT_RGBA32);
        if (!headless_surface_) return fail(std::string("cannot make the canvas: ") + SDL_GetError());
        sdl_renderer_ = SDL_CreateSoftwareRenderer(headless_surface_);
    } else {
        // Presents wait for the display's refresh where the renderer can; the frame cap in run()
        // holds on top of it, so a faster display still runs the game at 60.
        const Uint32 vsync = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
        software_chosen = software_renderer_wanted();
        if (software_chosen) {
            // SDL would otherwise present the software frames through an OpenGL texture, which
            // loads the very driver this choice avoids.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            sdl_renderer_ =
                SDL_CreateRenderer(window_.sdl(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!sdl_renderer_)
            sdl_renderer_ = SDL_CreateRenderer(window_.sdl(), -1,
                                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
        if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_.sdl(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_renderer_) return fail(std::string("cannot make a renderer: ") + SDL_GetError());
    if (!options_.headless) {
        present_black_frame();
        window_.set_icon(asset_paths_.assets / WINDOW_ICON);
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl_renderer_, &info) == 0)
            log_info(std::string("renderer: ") + info.name +
                     ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync") +
                     (software_chosen ? " (no graphics device, so OpenGL would be software too)" : ""));
    }
    renderer_ = std::make_unique<Renderer>(sdl_renderer_);
    if (!options_.headless) kept_ = std::make_unique<KeptFrame>(*renderer_);
    renderer_->textures().use_disk_store(UserDir::cache_dir(options_.data_dir) / "rasters");

    tree_ = std::make_unique<SceneTree>();
    tree_->layouts().set_root_dir(asset_paths_.assets);
    tree_->layouts().set_pictures(&renderer_->textures().pictures());
    register_picture_nodes(tree_->layouts().registry());
    ui::register_media_types(tree_->layouts().registry());
    input_service_ = static_cast<InputService*>(tree_->add_service(std::make_unique<InputService>(input_)));
    tree_->add_service(std::make_unique<PictureService>(renderer_.get()));
    tree_->add_service(std::make_unique<ui::Skin>(asset_paths_.assets));
    tree_->add_service(std::make_unique<text::FontService>(asset_paths_.fonts.string()));

    if (options_.script) {
        std::ifstream in(*options_.script, std::ios::binary);
        if (!in) {
            exit_code_ = 2;
            return fail("cannot read the script " + options_.script->string());
        }
        std::stringstream text;
        text << in.rdbuf();
        script_ = std::make_unique<ScriptRunner>(*this, *verbs_, options_.script->string());
        // The install hook may add verbs: the script is vetted after it, below.
        script_text_ = text.str();
    }

    if (install) install(*this);
    // Last of the overlays, so a tooltip draws over every screen and every overlay the hook added.
    tree_->add_overlay(std::make_unique<ui::Tooltips>())->set_process_mode(ProcessMode::always);

    if (script_ && !script_->load(script_text_)) {
        exit_code_ = 2;
        return fail("the script cannot run");
    }
    const std::string scene = options_.scene ? *options_.scene : start_scene_;
    if (!scene.empty()) {
        if (!tree_->scene_exists(scene)) {
            exit_code_ = 2;
            return fail("no screen is registered under '" + scene + "'");
        }
        tree_->change_scene(scene);
    }
    update_viewports();
    if (!options_.headless) {
        window_.center();  // again: the player's settings may have changed its size or mode
        SDL_StartTextInput();
    }
    last_counter_ = SDL_GetPerformanceCounter();
    return true;
}

void App::present_black_frame() {
    // The player sees the game open at once; the content, the layouts, the fonts and the pictures
    // load after it, and the first screen's frame follows when it stands. The loop draws its first
    // frame whatever it signs as (picture_stale_), so this one is never taken for it.
    window_.center();
    window_.show();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.sdl(), &w, &h);
    first_show_ = FirstShow{SDL_GetWindowFlags(window_.sdl()), {w, h}};
    SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_);
    SDL_RenderPresent(sdl_renderer_);
    ++frames_presented_;
}

void App::update_viewports() {
    const SDL_Point s = window_.size();
    mouse_viewport_.resize(s.x, s.y);
}

void App::quit(int exit_code) {
    quit_ = true;
    exit_code_ = exit_code;
}

void App::set_vsync(bool on) {
    if (vsync_ == on) return;
    vsync_ = on;
    if (!sdl_renderer_ || options_.headless) return;
    if (SDL_RenderSetVSync(sdl_renderer_, on ? 1 : 0) != 0)
        log_info(std::string("the renderer keeps its vsync setting: ") + SDL_GetError());
    picture_stale_ = true;
}

int App::run() {
    // A window runs at most 60 frames a second by the clock: each frame has its due time, one
    // period after the last one's, and the loop sleeps until it. With vsync the present already
    // waits for the display; the due times still hold a faster display to 60, and a frame that
    // draws nothing (the picture did not change) waits by them alone. Falling more than a frame
    // behind (a slow frame, a stop in a debugger) starts the count again rather than hurrying.
    using Clock = std::chrono::steady_clock;
    constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    Clock::time_point due = Clock::now();
    while (!quit_) {
        step_frame();
        if (options_.headless || quit_) continue;
        due += period;
        const Clock::time_point now = Clock::now();
        if (due + period < now)
            due = now;
        else if (due > now)
            std::this_thread::sleep_until(due);
    }
    return exit_code_;
}

void App::step_frame() {
    input_.begin_frame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
    for (auto& hook : frame_hooks_) hook();
    if (script_ && !script_->finished() && !script_->tick()) quit(script_->exit_code());

    // Headless runs and scripts step a fixed 1/60 s, so that a watched play-through gives the same
    // results as a headless one; a player's window follows the clock.
    Ticks ticks = FRAME_TICKS_60;
    if (!options_.headless && !script_) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double dt = double(now - last_counter_) / double(SDL_GetPerformanceFrequency());
        last_counter_ = now;
        ticks = std::clamp<Ticks>(ticks_from_seconds(dt), 1, TICKS_PER_SECOND / 4);
    }
    tree_->step(ticks);
    mouse_->refresh_hover(tree_->root());
    if (!options_.headless) draw_frame();
    ++frames_;
    if (options_.quit_after_frames && frames_ >= *options_.quit_after_frames && !quit_) quit(exit_code_);
}

void App::render_canvas(double scale, double left, double top) {
    renderer_->set_time(seconds_from_ticks(tree_->time()));
    renderer_->begin(scale, left, top);
    renderer_->fill_canvas(clear_color_);
    draw_tree(tree_->root(), *renderer_);
    renderer_->end();
}

void App::draw_frame() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(sdl_renderer_, &out_w, &out_h);
    const Viewport vp(out_w, out_h);
    // The frame is first drawn into its signature only (every call with its arguments, nothing
    // rasterised or sent to SDL). When it signs as the frame on the screen does, the screen already
    // shows it: nothing is drawn or presented. Otherwise the kept picture is redrawn where the calls
    // differ from the last frame's. A window event, or a change of vsync, draws the whole frame.
    if (!picture_stale_) {
        renderer_->set_recording(true);
        renderer_->set_signing_only(true);
        render_canvas(vp.scale(), vp.left(), vp.top());
        renderer_->set_signing_only(false);
        if (renderer_->signature() == presented_signature_) return;
    }
    kept_->present(out_w, out_h, picture_stale_, [&] { render_canvas(vp.scale(), vp.left(), vp.top()); });
    presented_signature_ = renderer_->signature();
    picture_stale_ = false;
    ++frames_presented_;
}

SurfacePtr App::capture_canvas() {
    if (!renderer_) return nullptr;
    if (options_.headless) {
        SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_renderer_);
        render_canvas(1.0, 0, 0);
        SDL_RenderFlush(sdl_renderer_);
        return SurfacePtr(SDL_ConvertSurfaceFormat(headless_surface_, SDL_PIXELFORMAT_RGBA32, 0));
    }
    // With a window: draw once more into a canvas-sized target and read it back.
    SDL_Texture* target = SDL_CreateTexture(sdl_renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            CANVAS_WIDTH, CANVAS_HEIGHT);
    if (!target) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_renderer_);
    SDL_SetRenderTarget(sdl_renderer_, target);
    SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_);
    render_canvas(1.0, 0, 0);
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, CANVAS_WIDTH, CANVAS_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32));
    if (out &&
        SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0)
        out.reset();
    SDL_SetRenderTarget(sdl_renderer_, previous);
    SDL_DestroyTexture(target);
    return out;
}

SurfacePtr App::capture_window() {
    if (!renderer_ || options_.headless) return nullptr;
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(sdl_renderer_, &out_w, &out_h) != 0 || out_w <= 0 || out_h <= 0)
        return nullptr;
    const Viewport vp(out_w, out_h);
    SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_);
    render_canvas(vp.scale(), vp.left(), vp.top());
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_RGBA32));
    if (out &&
        SDL_RenderReadPixels(sdl_renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0)
        out.reset();
    return out;
}

bool App::screenshot(const std::filesystem::path& path, std::string* error) {
    const std::filesystem::path full = path.is_absolute() ? path : data_dir_ / path;
    if (full.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(full.parent_path(), ec);
    }
    SurfacePtr s = capture_canvas();
    if (!s) {
        if (error) *error = std::string("cannot read the canvas: ") + SDL_GetError();
        return false;
    }
    return save_png(s.get(), full, error);
}

void App::route_mouse(const InputEvent& event) {
    mouse_->route(tree_->root(), event);
    input_service_->input_event.emit(event);
}

void App::deliver_key(const InputEvent& event) {
    SceneTree& t = *tree_;
    Control* focus = t.focus_owner();
    if (focus && !(focus->can_process() && focus->is_visible_in_tree())) focus = nullptr;
    if (focus) focus->gui_input(event);
    const bool fresh = event.type == InputType::key && event.pressed && !event.echo &&
                       !event.action.empty() && input_.is_action_just_pressed(event.action);
    if (fresh) {
        navigate(event.action, focus);
        input_service_->action_pressed.emit(event.action);
    }
    input_service_->input_event.emit(event);
}

void App::navigate(const std::string& action, Control* focus) {
    SceneTree& t = *tree_;
    if (action == "focus_next" || action == "focus_prev") {
        ui::move_focus(t, action == "focus_next" ? 1 : -1);
        return;
    }
    if (!focus || (input_service_->keys_claimed && input_service_->keys_claimed())) return;
    if (action == "accept") {
        // The press goes to a control the keyboard can reach now; one left behind a panel keeps still.
        if (ui::can_take_focus(t.root(), *focus)) focus->activate();
        return;
    }
    // Arrows move the focus in a list or grid; a slider keeps left and right for its value.
    const bool slider = dynamic_cast<ui::HSlider*>(focus) != nullptr;
    if (action == "up") ui::move_focus_towards(t, {0, -1});
    if (action == "down") ui::move_focus_towards(t, {0, 1});
    if (!slider && action == "left") ui::move_focus_towards(t, {-1, 0});
    if (!slider && action == "right") ui::move_focus_towards(t, {1, 0});
}

void App::inject(const InputEvent& event) {
    if (event.is_mouse()) {
        route_mouse(event);
        return;
    }
    if (event.type == InputType::key && !event.action.empty() && event.keycode == 0) {
        if (event.pressed)
            input_.press_action(event.action);
        else
            input_.release_action(event.action);
    }
    deliver_key(event);
}

void App::inject_key(int32_t keycode, bool down, bool repeat, uint32_t modifiers) {
    InputEvent ev;
    ev.type = InputType::key;
    ev.pressed = down;
    ev.echo = repeat;
    ev.keycode = keycode;
    ev.modifiers = modifiers;
    if (down && input_service_->capture_keys) {
        // The press is the captured key's alone: no action goes down, no control or signal hears it.
        // Its release later finds nothing held and passes as any stray release does.
        // A copy: the capture usually ends itself from inside the call.
        if (!repeat) std::function<void(const InputEvent&)>(input_service_->capture_keys)(ev);
        return;
    }
    const bool shift = (modifiers & MOD_SHIFT) != 0;
    if (down)
        input_.key_down(keycode, repeat, shift);
    else
        input_.key_up(keycode);
    const auto actions = input_.actions_of_key(keycode, shift);
    if (!actions.empty()) ev.action = actions.front();
    deliver_key(ev);
}

void App::inject_window_mouse(const InputEvent& event, double window_x, double window_y) {
    const auto p = mouse_viewport_.to_canvas(window_x, window_y);
    if (!p) {
        // In a bar: the pointer left the canvas; presses and wheel turns there do nothing.
        if (event.type == InputType::mouse_motion) mouse_->pointer_left();
        if (event.type == InputType::mouse_button && !event.pressed && mouse_->captured()) {
            InputEvent release = event;  // a drag that ends in a bar still ends
            release.position = mouse_->pointer();
            route_mouse(release);
        }
        return;
    }
    InputEvent e = event;
    const Vec2 before = mouse_->pointer();
    e.position = {p->x, p->y};
    if (e.type == InputType::mouse_motion) e.relative = mouse_->has_pointer() ? e.position - before : Vec2{};
    route_mouse(e);
}

void App::handle_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_RENDER_DEVICE_RESET:
            if (kept_) kept_->lose();  // the kept texture went with the device
            picture_stale_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
            picture_stale_ = true;
            break;
        case SDL_QUIT:
            quit(0);
            break;
        case SDL_WINDOWEVENT:
            // Shown, exposed, resized, moved to another display: the window system may have lost
            // what was presented, so the next frame is drawn whatever it signs as.
            picture_stale_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                update_viewports();
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouse_->pointer_left();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.release_all();
            break;
        case SDL_MOUSEMOTION: {
            InputEvent ev;
            ev.type = InputType::mouse_motion;
            inject_window_mouse(ev, e.motion.x, e.motion.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            InputEvent ev;
            ev.type = InputType::mouse_button;
            ev.button = button_of(e.button.button);
            ev.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            ev.double_click = e.button.clicks >= 2;
            inject_window_mouse(ev, e.button.x, e.button.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            InputEvent ev;
            ev.type = InputType::mouse_wheel;
            ev.wheel = {double(e.wheel.x), double(e.wheel.y)};
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            inject_window_mouse(ev, x, y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            inject_key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0,
                       modifiers_of(e.key.keysym.mod));
            break;
        case SDL_TEXTINPUT: {
            // Typing while a key is being captured belongs to that key alone.
            if (input_service_->capture_keys) break;
            InputEvent ev;
            ev.type = InputType::text;
            ev.text = e.text.text;
            deliver_key(ev);
            break;
        }
        default:
            break;
    }
}

}  // namespace eng
