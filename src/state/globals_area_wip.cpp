// The unfinished-area notice that every gameplay screen's HUD asks for at start-up.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/task.h"
#include "state/globals.h"

namespace orvane {

namespace {

// Delays the unfinished-area notice by a second of unpaused time, then calls the hook or, when
// none is set, logs a line.
eng::Task notice_after_a_second(Globals* globals) {
    co_await eng::wait_unpaused(1.0);
    if (globals->show_area_wip_notice)
        globals->show_area_wip_notice();
    else
        eng::log_info("unfinished area: This area of the map is still in development.");
}

}  // namespace

bool Globals::is_area_wip(std::string_view scene_name) const {
    return std::find(wip_areas_.begin(), wip_areas_.end(), scene_name) != wip_areas_.end();
}

void Globals::check_area_wip(std::string_view scene_name, eng::Node& owner) {
    if (!is_area_wip(scene_name)) return;
    // The task keeps a bare pointer to this object, which must therefore outlive the wait.
    owner.start(notice_after_a_second(this));
}

}  // namespace orvane
