/*
 * Sends a log line to stderr when its level is high enough, then to the registered sinks. The
 * sinks, the next handle and the print level share one mutex-guarded state, created on first use.
 * Sinks run in the order they were added, since handles count upward and the map is sorted by
 * them.
 */
#include "engine/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    int next_handle = 1;
    LogLevel print_level = LogLevel::info;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

std::string_view log_level_name(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "DEBUG";
        case LogLevel::info: return "INFO";
        case LogLevel::warning: return "WARNING";
        case LogLevel::error: return "ERROR";
    }
    return "?";
}

void log(LogLevel level, std::string_view text) {
    auto& s = state();
    std::map<int, LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.print_level) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(log_level_name(level).size()),
                         log_level_name(level).data(), static_cast<int>(text.size()), text.data());
        }
        // Copied so that the sinks run after the lock is released: a sink that logs or removes
        // itself would otherwise deadlock on this mutex.
        sinks = s.sinks;
    }
    for (auto& [handle, sink] : sinks) sink(level, text);
}

int add_log_sink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const int handle = s.next_handle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void remove_log_sink(int handle) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

void set_log_print_level(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.print_level = level;
}

}  // namespace eng
