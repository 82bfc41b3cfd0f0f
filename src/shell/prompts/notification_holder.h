#pragma once
// The notification holder (layouts/notif_holder.json): stacks the panels raised into it in a column,
// oldest on top, inside the room the screen in view leaves for them.
//
// Where that room is, is the layouts' business. A screen names it with a control in the group
// "notif_place"; a panel opening over the screen (the inventory, the quest board, a question) names its
// own with "notif_place_panel", which wins while the panel is open. A place counts while it is shown and
// lies wholly on the canvas, so a panel that has slid off screen no longer holds the notifications; among
// several, the one drawn last wins. With none the holder's own rectangle is the place.
//
// When the whole column does not fit its place, the older panels tuck under the newer ones, each
// showing an equal strip of its top, and the newest is always shown whole.
#include <string_view>
#include <vector>

#include "engine/core/controller.h"
#include "engine/core/math2d.h"

namespace eng {
class Control;
}

namespace orvane {

class NotificationHolder : public eng::Controller {
public:
    // The groups that mark a screen's place and an open panel's place.
    static constexpr std::string_view SCREEN_PLACE = "notif_place";
    static constexpr std::string_view PANEL_PLACE = "notif_place_panel";
    // The gap between panels while the column fits.
    static constexpr double SEPARATION = 6.0;

    void on_ready() override;
    void on_process(double dt) override;

    // Puts every panel in its slot at once (a panel entering the holder calls it, so it never shows
    // elsewhere first).
    void arrange_now() { arrange(0.0, true); }
    // The canvas rectangle the panels take now: the winning place, else the holder's own.
    eng::Rect2 place() const;
    // Where each panel's top goes, relative to the place, for panels of these heights (oldest first).
    static std::vector<double> column(const std::vector<double>& heights, double room);

private:
    // Moves the holder onto its place and each panel towards its slot (at once when `snap`, when the
    // place moved or when the panel is new).
    void arrange(double dt, bool snap = false);

    eng::Rect2 home_;
    eng::Rect2 last_place_;
};

}  // namespace orvane
