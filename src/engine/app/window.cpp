#include "engine/app/window.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

SDL_Point centered_position(const Rect& usable, int w, int h, const Borders& b) {
    const int outer_w = w + b.left + b.right;
    const int outer_h = h + b.top + b.bottom;
    return {usable.x + (usable.w - outer_w) / 2 + b.left, usable.y + (usable.h - outer_h) / 2 + b.top};
}

Window::~Window() {
    close();
}

bool Window::open(const std::string& title, const WindowStart& start, bool headless, std::string* error) {
    close();
    headless_ = headless;
    windowed_w_ = std::max(start.width, 1);
    windowed_h_ = std::max(start.height, 1);
    // The mode is part of the window from its creation: set after it, a borderless or full-screen
    // window would first appear with decorations at the windowed size and then jump.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!headless) flags |= SDL_WINDOW_RESIZABLE;
    if (start.mode == WindowMode::borderless) flags |= SDL_WINDOW_BORDERLESS;
    int w = windowed_w_, h = windowed_h_;
    if (start.mode == WindowMode::fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made at the display's size: where no window manager takes the full-screen state, the
        // window still covers the display rather than showing at the windowed size. The windowed
        // size stays for leaving full screen.
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
            w = display.w;
            h = display.h;
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    mode_ = start.mode;
    return true;
}

bool Window::set_icon(const std::filesystem::path& png) {
    if (!window_) return false;
    SDL_Surface* icon = IMG_Load(png.c_str());
    if (!icon) {
        log_warning("window icon " + png.string() + " not set: " + IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void Window::close() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void Window::show() {
    if (window_ && !headless_) SDL_ShowWindow(window_);
}

void Window::set_mode(WindowMode mode) {
    // Asked again for the mode it has (the settings applied at start), the window stays as it is: on
    // a window system even a same-size resize or a bordered call may redraw the frame.
    if (!window_ || mode == mode_) {
        mode_ = mode;
        return;
    }
    if (mode_ == WindowMode::fullscreen && mode != WindowMode::fullscreen)
        SDL_SetWindowFullscreen(window_, 0);
    switch (mode) {
        case WindowMode::windowed:
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
            break;
        case WindowMode::borderless:
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
            break;
        case WindowMode::fullscreen:
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
    }
    mode_ = mode;
}

void Window::set_size(int width, int height) {
    windowed_w_ = std::max(width, 1);
    windowed_h_ = std::max(height, 1);
    if (!window_ || mode_ == WindowMode::fullscreen) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != windowed_w_ || h != windowed_h_) SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
}

SDL_Point Window::size() const {
    SDL_Point p{windowed_w_, windowed_h_};
    if (window_) SDL_GetWindowSize(window_, &p.x, &p.y);
    return p;
}

SDL_Point Window::pixel_size() const {
    SDL_Point p = size();
    if (window_) {
        if (SDL_Renderer* r = SDL_GetRenderer(window_)) SDL_GetRendererOutputSize(r, &p.x, &p.y);
    }
    return p;
}

Rect Window::usable_area() const {
    SDL_Rect r{0, 0, windowed_w_, windowed_h_};
    const int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) SDL_GetDisplayBounds(display, &r);
    return {r.x, r.y, r.w, r.h};
}

Borders Window::borders() const {
    Borders b;
    if (!window_ || mode_ != WindowMode::windowed) return b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return Borders{};
    return b;
}

void Window::center() {
    if (!window_ || mode_ == WindowMode::fullscreen) return;
    const SDL_Point s = size();
    const SDL_Point p = centered_position(usable_area(), s.x, s.y, borders());
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x != p.x || y != p.y) SDL_SetWindowPosition(window_, p.x, p.y);
}

}  // namespace eng
