#pragma once
// The global overlay and the change of screen. The overlay (layouts/overlay.json, root "Globals") lies
// above every screen for the whole run and holds the transition player Anim ("outro" hides the screen,
// "intro" reveals it), the loading screen and the overlay's notification holder.
//
// A change of screen: Globals.change_scene(path) pauses the game, records previous_scene/queue_path
// and plays "outro"; at its end the loading screen loads queue_path; when it reports done the pause
// ends and "intro" plays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "shell/prompts/notification_log.h"
#include "state/scene_changer.h"

namespace eng {
class AnimationPlayer;
class Layouts;
class Node;
}  // namespace eng

namespace orvane {

class Globals;
class LoadingScreen;

class SceneFlow : public eng::Controller, public SceneChanger {
public:
    // The overlay's layout file and the notification panel's.
    static constexpr std::string_view OVERLAY_LAYOUT = "layouts/overlay.json";
    static constexpr std::string_view NOTIFICATION_LAYOUT = "layouts/notification.json";

    explicit SceneFlow(Globals& globals);
    ~SceneFlow() override;

    // Starts a change of screen. Refused (false, one log line, nothing paused or recorded) when no
    // screen is registered under the requested path.
    bool change_scene(std::string_view requested) override;
    // Raises a notification panel: in the current screen's direct child notif_holder when it has one,
    // else in the overlay's. Returns the panel (null when its layout could not be built).
    eng::Node* notify_alt(const std::string& title, const std::string& text) override;
    // Every notification of this run, newest first: notify_alt keeps each one here.
    const NotificationLog& history() const { return history_; }
    // Opens (true) or closes the notification history panel over the current screen. Opening it
    // again while open refreshes it.
    void show_history(bool open);
    bool history_open() const;
    // Runs fn after `seconds` of running game time (a pause holds it), in a wait owned by the overlay,
    // so it survives changes of screen. Waits due together run in the order they were scheduled.
    void schedule(double seconds, std::function<void()> fn);

    eng::AnimationPlayer* anim() const { return anim_; }
    LoadingScreen* loading_screen() const { return loading_; }
    eng::Node* notif_holder() const { return notif_holder_; }
    // True from a request until the new screen is in place and the pause has ended.
    bool changing() const { return changing_; }

    // Raised when a change is over (the pause ended and "intro" started), with the new screen's path.
    eng::Signal<const std::string&> scene_revealed;

    void on_ready() override;

private:
    void _on_anim_finished(const std::string& animation);
    void _on_loading_screen_done();

    Globals& globals_;
    NotificationLog history_;
    eng::Node* history_panel_ = nullptr;
    std::weak_ptr<void> history_alive_;
    eng::AnimationPlayer* anim_ = nullptr;
    LoadingScreen* loading_ = nullptr;
    eng::Node* notif_holder_ = nullptr;
    bool changing_ = false;
    bool load_started_ = false;
    std::string loading_path_;
};

}  // namespace orvane
