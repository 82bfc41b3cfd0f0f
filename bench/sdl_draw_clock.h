#pragma once
// Frames drawn for real, with SDL's pixel work counted apart. The benches draw through the app's own
// Renderer on the headless canvas (SDL's software renderer), so every picture is looked up in the
// texture cache, rasterised when first asked for and uploaded, exactly as in a window. SDL's drawing
// calls are timed as they happen: this program defines them itself, and each definition clocks the
// call into SDL's own (found with dlsym(RTLD_NEXT)). A frame's "own" time is its wall time minus the
// time inside those calls; the pixel work is what a GPU would do in a window.
//
// Include it in exactly one file of a program (it defines SDL's drawing functions).
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"

namespace bench {

// Nanoseconds spent inside SDL's drawing calls since the program started.
inline int64_t g_sdl_draw_ns = 0;

// SDL's own definition of `name`, found once.
template <typename Fn>
Fn real_sdl(Fn& slot, const char* name) {
    if (!slot) {
        slot = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
        if (!slot) {
            std::fprintf(stderr, "bench: SDL's %s not found\n", name);
            std::abort();
        }
    }
    return slot;
}

// Runs one SDL call with its time added to g_sdl_draw_ns.
template <typename Call>
int clocked(Call&& call) {
    const auto t = std::chrono::steady_clock::now();
    const int r = call();
    g_sdl_draw_ns +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t).count();
    return r;
}

// Time of `frame` split into our calls and SDL's drawing calls.
struct Split {
    double own_s = 0;
    double sdl_s = 0;
};
template <typename Frame>
Split timed(Frame&& frame) {
    const int64_t before = g_sdl_draw_ns;
    const auto t = std::chrono::steady_clock::now();
    frame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    const double sdl = static_cast<double>(g_sdl_draw_ns - before) * 1e-9;
    return {wall - sdl, sdl};
}

// Draws the screen as a window's frame does, at canvas size, through the app's Renderer into the
// headless canvas (the frame is not read back).
inline void draw_frame(eng::App& app) {
    eng::Renderer& r = *app.renderer();
    r.begin(1.0, 0, 0);
    r.fill_canvas({0.075, 0.09, 0.11, 1});
    eng::draw_tree(app.tree().root(), r);
    r.end();
}

}  // namespace bench

extern "C" {

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* centre, const SDL_RendererFlip flip) {
    static decltype(&SDL_RenderCopyExF) real = nullptr;
    auto fn = bench::real_sdl(real, "SDL_RenderCopyExF");
    return bench::clocked([&] { return fn(renderer, texture, src, dst, angle, centre, flip); });
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices) {
    static decltype(&SDL_RenderGeometry) real = nullptr;
    auto fn = bench::real_sdl(real, "SDL_RenderGeometry");
    return bench::clocked(
        [&] { return fn(renderer, texture, vertices, num_vertices, indices, num_indices); });
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static decltype(&SDL_RenderFillRect) real = nullptr;
    auto fn = bench::real_sdl(real, "SDL_RenderFillRect");
    return bench::clocked([&] { return fn(renderer, rect); });
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static decltype(&SDL_RenderClear) real = nullptr;
    auto fn = bench::real_sdl(real, "SDL_RenderClear");
    return bench::clocked([&] { return fn(renderer); });
}

}  // extern "C"
