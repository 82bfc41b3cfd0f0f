#pragma once
// The loading screen: shown in the overlay while a listed screen is changed to. It fills its bar in
// ticks, leaves after tsecs of them, switches the screen and reports done; unlisted screens are
// switched at once.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/signal.h"

namespace eng {
class AnimationPlayer;
class Random;
class Timer;
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
}  // namespace eng

namespace orvane {

class Globals;

class LoadingScreen : public eng::Controller {
public:
    // The log line of a load asked for while another runs.
    static constexpr std::string_view BUSY_LINE = "trying to load while loading something else";

    LoadingScreen(Globals& globals, eng::Random& random);

    // Loads the screen at path: at once when it is not in Globals.loader_scenes, else behind the bar.
    // Ignored, with BUSY_LINE logged, while a load is under way.
    void start_load(const std::string& path);
    // Raised once the new screen has been asked for (it is in place at the end of the frame).
    eng::Signal<> done;

    // The path being loaded, if any.
    const std::optional<std::string>& queue_path() const { return queue_path_; }
    int secs() const { return secs_; }
    int tsecs() const { return tsecs_; }
    static constexpr int max_secs = 30;
    static constexpr double delay = 0.03;

    void on_ready() override;
    void on_process(double dt) override;

private:
    void _on_tick_timer_timeout();
    void _on_anim_finished(const std::string& animation);
    void finish();

    Globals& globals_;
    eng::Random& random_;
    std::optional<std::string> queue_path_;
    int secs_ = 0;
    int tsecs_ = 28;
    eng::AnimationPlayer* anim_ = nullptr;
    eng::Timer* tick_timer_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Label* percent_ = nullptr;
};

}  // namespace orvane
