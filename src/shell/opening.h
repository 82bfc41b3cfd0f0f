#pragma once
// The opening screens: the intro video game/intro/main_intro, followed by the studio splash placed on
// top of it, and the disclaimer game/disclaimer. Both lead to the main menu.
#include "engine/core/controller.h"

namespace eng {
class AnimationPlayer;
}

namespace orvane {

class Globals;
class Texts;

class MainIntro : public eng::Controller {
public:
    static constexpr std::string_view VIDEO = "video/intro.mp4";
    static constexpr std::string_view SPLASH_LAYOUT = "layouts/studio_splash.json";

    MainIntro(Globals& globals, const Texts& texts) : globals_(globals), texts_(texts) {}
    void on_ready() override;

    // Places the studio splash on top; its animation's end leads to the main menu.
    void _on_video_finished();

private:
    Globals& globals_;
    const Texts& texts_;
    bool splash_shown_ = false;
};

class Disclaimer : public eng::Controller {
public:
    explicit Disclaimer(Globals& globals) : globals_(globals) {}
    void on_ready() override;
    // Leads to the main menu, unless the disclaimer's animation still plays.
    void _on_continue_pressed();

private:
    Globals& globals_;
    eng::AnimationPlayer* anim_ = nullptr;
};

}  // namespace orvane
