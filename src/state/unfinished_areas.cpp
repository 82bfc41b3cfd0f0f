// The unfinished-area notice that every gameplay screen's HUD asks for at start-up.
#include "state/unfinished_areas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/task.h"

namespace orvane {
namespace {

eng::Task notice_after_a_second(UnfinishedAreas* areas) {
    co_await eng::wait_unpaused(1.0);
    // Checked after the wait, so a handler set during that second is still used.
    if (areas->show_area_wip_notice)
        areas->show_area_wip_notice();
    else
        eng::log_info("unfinished area: This area of the map is still in development.");
}

}  // namespace

bool UnfinishedAreas::is_area_wip(std::string_view scene_name) const {
    // Names must match exactly, and an empty list makes no screen unfinished.
    return std::find(wip_areas.begin(), wip_areas.end(), scene_name) != wip_areas.end();
}

void UnfinishedAreas::check_area_wip(std::string_view scene_name, eng::Node& owner) {
    if (!is_area_wip(scene_name)) return;
    // The task keeps a bare pointer to this object across the wait, which is why owner must not
    // outlast it.
    owner.start(notice_after_a_second(this));
}

}  // namespace orvane
