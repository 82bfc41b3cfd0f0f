#pragma once
// The boot scene intro_scene: it copies the build settings (assets/data/boot.json) into Save and
// Globals and hands over to the opening chosen there, the intro video or the disclaimer. It shows
// nothing itself.
#include "engine/core/controller.h"

namespace orvane {

class Game;

class IntroScene : public eng::Controller {
public:
    static constexpr std::string_view PATH = "intro_scene";
    explicit IntroScene(Game& game) : game_(game) {}
    void on_ready() override;

private:
    eng::Task begin();
    Game& game_;
};

}  // namespace orvane
