#pragma once
// The notification history panel (layouts/notification_history.json): this run's notifications,
// newest first, each with its title, text and how long ago it came, in a list that scrolls. The
// scene flow opens it over any screen (SceneFlow::show_history) and its close button, a press on its
// backdrop (where the HUD's History button lies) or the history key closes it.
#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "shell/prompts/notification_log.h"

namespace eng {
class Control;
struct InputEvent;
namespace ui {
class VBox;
}
}  // namespace eng

namespace orvane {

class Texts;

class NotificationHistory : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/notification_history.json";
    static constexpr std::string_view CONTROLLER = "NotificationHistory";
    // Width of one entry in the list.
    static constexpr double ENTRY_WIDTH = 536;

    // A panel whose words come from `texts` (the game's, which outlive it).
    explicit NotificationHistory(const Texts& texts) : texts_(texts) {}

    // Lists the log's entries as they stand at game time `now`.
    void fill(const NotificationLog& log, double now);
    // Raised when the player closes the panel; the scene flow frees it.
    eng::Signal<> closed;

    void on_ready() override;
    void _on_close_pressed();
    // A left press that lands on the backdrop closes the panel.
    void _on_backdrop_input(const eng::InputEvent& event);

private:
    const Texts& texts_;
    eng::ui::VBox* list_ = nullptr;
    eng::Control* backdrop_ = nullptr;
};

}  // namespace orvane
