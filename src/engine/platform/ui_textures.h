#pragma once
// The texture factory the media controls draw through (text runs, video frames), backed by the
// platform's pixel textures, and the window's pixel scale for sharp text. Installed once per app.
#include <memory>

namespace eng {

class App;

// Installs the factory for the controls and keeps the pixel scale in step with the window every
// frame. The returned handle uninstalls it when destroyed; keep it for the app's lifetime.
std::shared_ptr<void> install_ui_textures(App& app);

}  // namespace eng
