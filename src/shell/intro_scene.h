#pragma once
// The boot scene intro_scene: it copies the build settings (assets/data/boot.json) into Save and
// Globals and hands over to the opening chosen there, the intro video or the disclaimer. It shows
// nothing itself.
#include "engine/core/controller.h"
#include "shell/screen_context.h"

namespace orvane {

class IntroScene : public eng::Controller {
public:
    static constexpr std::string_view PATH = "intro_scene";
    explicit IntroScene(const ScreenContext& context) : context_(context) {}
    void on_ready() override;

private:
    eng::Task begin();
    const ScreenContext& context_;
};

}  // namespace orvane
