#pragma once
// The game's window: mode, size, centring on the usable area of its display. Headless runs keep a
// window under SDL's dummy driver, so the same calls work and can be tested.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/app/viewport.h"

namespace eng {

// The window's icon, under the assets folder (the same picture the desktop entry's icon is made of).
inline constexpr const char* WINDOW_ICON = "art/ui/icon_128.png";

enum class WindowMode { windowed, borderless, fullscreen };

// How the window first opens: its mode and its client size (the size a windowed or borderless
// window has, and the one a full-screen window comes back to).
struct WindowStart {
    WindowMode mode = WindowMode::windowed;
    int width = CANVAS_WIDTH;
    int height = CANVAS_HEIGHT;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Decoration sizes around a window's client area.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a client area of w x h goes so that the window with its decorations sits in the middle of
// `usable`: the returned point is the client area's top-left corner.
SDL_Point centered_position(const Rect& usable, int w, int h, const Borders& borders);

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window hidden, already in the start's mode and at its client size, so that it shows
    // the first time as it stays; false with `error` on failure.
    bool open(const std::string& title, const WindowStart& start, bool headless, std::string* error);
    void close();
    // Gives the window the picture in a PNG file as its icon (task bars, window switchers); false
    // with a warning logged when the file cannot be read.
    bool set_icon(const std::filesystem::path& png);

    SDL_Window* sdl() const { return window_; }
    bool headless() const { return headless_; }

    // Switches mode. Full screen is the desktop's full screen (no mode switch); borderless is a window
    // without decorations at the current size; windowed brings decorations back. The mode in force
    // already changes nothing.
    void set_mode(WindowMode mode);
    WindowMode mode() const { return mode_; }

    // Sets the client size of a windowed or borderless window (kept for later in full screen); the
    // size the window has already changes nothing.
    void set_size(int width, int height);
    // The client size in window coordinates (what mouse events use).
    SDL_Point size() const;
    // The drawable size in pixels (larger than size() on high-density displays).
    SDL_Point pixel_size() const;

    // Centres the window on the usable area of its display, counting its decorations (zero when the
    // platform cannot tell); a window already there is not moved.
    void center();
    // The usable area of the window's display (without panels and docks).
    Rect usable_area() const;
    // The window's decoration sizes; zero where unknown.
    Borders borders() const;

    // Shows the window (windowed runs show it once the first frame is ready).
    void show();

private:
    SDL_Window* window_ = nullptr;
    bool headless_ = false;
    WindowMode mode_ = WindowMode::windowed;
    int windowed_w_ = 0, windowed_h_ = 0;
};

}  // namespace eng
