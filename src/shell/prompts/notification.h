#pragma once
// A notification panel (layouts/notification.json): it comes on screen with "intro", stays LIFE
// seconds, leaves with "outro" (at once on its close button) and then removes itself. Raised through
// Globals.notify_alt, which fills Title and Text before the panel enters its holder.
#include <string>

#include "engine/core/controller.h"

namespace eng {
class AnimationPlayer;
class Timer;
}  // namespace eng

namespace orvane {

class Notification : public eng::Controller {
public:
    static constexpr double LIFE = 4.0;

    void on_ready() override;
    // Plays "outro" now; the panel goes when it ends.
    void close();
    bool leaving() const { return leaving_; }

private:
    void fit_to_text();
    void _on_anim_finished(const std::string& animation);
    void _on_timer_timeout();

    eng::AnimationPlayer* anim_ = nullptr;
    eng::Timer* timer_ = nullptr;
    bool leaving_ = false;
};

}  // namespace orvane
