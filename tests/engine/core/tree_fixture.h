#pragma once
// Helpers for stepping a scene tree headless (no window, no SDL) and watching the log.
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/core/log.h"

namespace eng::testing {

// Collects every error line logged while it lives.
class ErrorLog {
public:
    // True when some error line contains every one of the fragments.
    bool has(std::initializer_list<std::string_view> fragments) const {
        for (auto& l : capture_.errors()) {
            bool all = true;
            for (auto f : fragments) all = all && l.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::vector<std::string> lines() const { return capture_.errors(); }

private:
    LogCapture capture_{LogLevel::error};
};

}  // namespace eng::testing
