/*
 * Keeps a bounded list of notifications with the newest at the front, and words the age of an
 * entry for display.
 */
#include "shell/prompts/notification_log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane {

void NotificationLog::record(std::string title, std::string text, double at) {
    entries_.push_front(Entry{std::move(title), std::move(text), at});
    if (entries_.size() > CAPACITY) entries_.pop_back();
}

std::string NotificationLog::ago(double at, double now, const std::string& just_now,
                                 const std::string& minutes, const std::string& hours) {
    // An entry stamped later than `now` counts as zero seconds old.
    const double seconds = std::max(0.0, now - at);
    if (seconds < 60) return just_now;
    // Counts round down: 119 s gives 1 minute, and 7199 s is 119 whole minutes, so 1 hour.
    const auto whole_minutes = static_cast<long long>(std::floor(seconds / 60));
    const bool in_hours = whole_minutes >= 60;
    std::string out = in_hours ? hours : minutes;
    const std::string count = std::to_string(in_hours ? whole_minutes / 60 : whole_minutes);
    if (const size_t at_n = out.find("{n}"); at_n != std::string::npos) out.replace(at_n, 3, count);
    return out;
}

}  // namespace orvane
