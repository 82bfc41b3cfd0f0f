#pragma once
// Helpers for stepping a scene tree headless (no window, no SDL) and watching the log.
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/log.h"

namespace eng::testing {

// Collects every error line logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        handle_ = add_log_sink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::error) lines.emplace_back(text);
        });
    }
    ~ErrorLog() { remove_log_sink(handle_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    // True when some error line contains every one of the fragments.
    bool has(std::initializer_list<std::string_view> fragments) const {
        for (auto& l : lines) {
            bool all = true;
            for (auto f : fragments) all = all && l.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int handle_ = 0;
};

}  // namespace eng::testing
