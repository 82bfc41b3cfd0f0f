#pragma once
// UnfinishedAreas: the areas of the map still in development and the notice their screens show.
#include <array>
#include <functional>
#include <string_view>

namespace eng {
class Node;
}

namespace orvane {

class UnfinishedAreas {
public:
    // The screens of areas still in development, which greet the player with a one-line notice.
    static constexpr std::array<std::string_view, 5> WIP_AREAS = {"keltra_212", "keltra_291", "testing_zone",
                                                                  "keltra_038", "materials_research_lab"};
    // Whether a screen name is one of WIP_AREAS.
    static bool is_area_wip(std::string_view scene_name);

    // On an unfinished area's screen: after one second of running game time (a pause holds the wait),
    // shows the notice. The wait belongs to owner (the screen's HUD) and ends with it; this object
    // must outlive owner.
    void check_area_wip(std::string_view scene_name, eng::Node& owner);

    // Shows the notice: the dialogue script "wip", arc "wip", story key "wip1", through the cutscene
    // manager; set by the game object. Unset, the notice is only logged.
    std::function<void()> show_area_wip_notice;
};

}  // namespace orvane
