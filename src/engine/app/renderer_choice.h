#pragma once
// Which of SDL's renderers a window draws with. Where the system has no graphics device, any OpenGL
// is a software rasteriser (as under a virtual X server): it maps some 60 MB of compiler and driver,
// starts a thread a core and draws a frame in several times the CPU of SDL's own software renderer,
// which then draws instead, presenting straight through the X server's shared memory.
#include <filesystem>
#include <string_view>

namespace eng {

// What the choice is made from.
struct RendererFacts {
    std::string_view video_driver;    // SDL's current video driver ("x11", "wayland", ...)
    bool renderer_asked = false;      // the player named a renderer (SDL_RENDER_DRIVER)
    bool gpu_device = true;           // a graphics device a GL driver could use (has_gpu_device)
    bool gl_forced_software = false;  // the GL driver was told to rasterise in software
};

// True when a window should take SDL's software renderer rather than its OpenGL one: only on X11,
// only when the player named no renderer, and only when OpenGL could be nothing but software.
bool prefer_software_renderer(const RendererFacts& facts);

// Whether `dev` holds a device a hardware GL driver draws through: a DRM node (dri/card*,
// dri/renderD*) or a proprietary driver's (nvidia0, nvidia1, ...). Looks at names only; opens nothing.
bool has_gpu_device(const std::filesystem::path& dev = "/dev");

// Whether `value` (of LIBGL_ALWAYS_SOFTWARE) asks the GL driver for software: 1, true, yes or y.
bool asks_for_software_gl(const char* value);

}  // namespace eng
