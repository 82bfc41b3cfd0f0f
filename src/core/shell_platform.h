#pragma once
// What the shell asks of the program around it: the window, the cursor, the frame cap, pictures of the
// canvas, the browser and the end of the run. The program fills these in from the platform layer; tests
// fill them with recorders. A hook left empty does nothing (and a picture or a link then fails).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

struct ShellPlatform {
    // 0 bordered window, 1 borderless window, 2 full screen.
    std::function<void(int mode_index)> set_window_mode;
    std::function<void(int width, int height)> set_window_size;
    // Centres the window on the usable area of its display.
    std::function<void()> center_window;
    // Shows a picture (a path under the assets) as the mouse cursor for the whole run.
    std::function<void(const std::filesystem::path& picture)> set_cursor;
    // Caps the frame loop at this many frames per second.
    std::function<void(int fps)> set_fps_cap;
    // Linear volume 0..1 of an audio bus.
    std::function<void(std::string_view bus, double linear)> set_bus_volume;
    // Writes a PNG of the game's view to path (atomically); false with the reason in *error.
    std::function<bool(const std::filesystem::path& path, std::string* error)> screenshot;
    // Asks the system to open an address in the browser. Only ever given vetted http(s) addresses.
    std::function<bool(const std::string& address)> open_url;
    // Whether an input action is held down now.
    std::function<bool(const std::string& action)> is_action_pressed;
    // Ends the program after the current frame.
    std::function<void(int exit_code)> quit;
};

}  // namespace orvane
