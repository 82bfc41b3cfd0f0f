#pragma once
// UnfinishedAreas: the areas of the map still in development and the notice their screens show.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Node;
}

namespace orvane {

class UnfinishedAreas {
public:
    // The screens of areas still in development (the map's unfinished locations), which greet the
    // player with a one-line notice. Empty until the game hands it the content's list.
    std::vector<std::string> wip_areas;
    // Whether a screen name is one of wip_areas.
    bool is_area_wip(std::string_view scene_name) const;

    // On an unfinished area's screen: after one second of running game time (a pause holds the wait),
    // shows the notice. The wait belongs to owner (the screen's HUD) and ends with it; this object
    // must outlive owner.
    void check_area_wip(std::string_view scene_name, eng::Node& owner);

    // Shows the notice: the dialogue script "wip", arc "wip", story key "wip1", through the cutscene
    // manager; set by the game object. Unset, the notice is only logged.
    std::function<void()> show_area_wip_notice;
};

}  // namespace orvane
