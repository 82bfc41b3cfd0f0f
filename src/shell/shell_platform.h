#pragma once
// What the shell asks of the program around it beyond the window (Globals.window_hooks) and the buses
// (Globals.apply_bus_volume): the browser, pictures of the canvas and the end of the run. The game
// fills these from the platform layer; tests replace them with recorders. An empty hook does nothing
// (and a picture or a link then reports failure).
#include <filesystem>
#include <functional>
#include <string>

namespace orvane {

struct ShellPlatform {
    // Asks the system to open an address in the browser. Only ever given vetted http(s) addresses.
    std::function<bool(const std::string& address)> open_url;
    // Writes a PNG of the game's view to path (atomically); false with the reason in *error.
    std::function<bool(const std::filesystem::path& path, std::string* error)> screenshot;
    // Ends the program after the current frame.
    std::function<void(int exit_code)> quit;
};

}  // namespace orvane
