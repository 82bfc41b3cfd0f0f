#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace eng {
namespace {

// A sink's own lock is held while it runs, so that once remove_log_sink returns the sink is never
// called again, even by a line being logged on another thread.
struct SinkEntry {
    std::recursive_mutex mutex;
    bool active = true;
    LogSink sink;
};

struct LogState {
    std::mutex mutex;
    std::map<int, std::shared_ptr<SinkEntry>> sinks;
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
        case LogLevel::debug:
            return "DEBUG";
        case LogLevel::info:
            return "INFO";
        case LogLevel::warning:
            return "WARNING";
        case LogLevel::error:
            return "ERROR";
    }
    return "?";
}

void log(LogLevel level, std::string_view text) {
    auto& s = state();
    std::map<int, std::shared_ptr<SinkEntry>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.print_level) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(log_level_name(level).size()),
                         log_level_name(level).data(), static_cast<int>(text.size()), text.data());
        }
        sinks = s.sinks;
    }
    for (auto& [handle, entry] : sinks) {
        std::lock_guard lock(entry->mutex);
        if (entry->active) entry->sink(level, text);
    }
}

int add_log_sink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const int handle = s.next_handle++;
    auto entry = std::make_shared<SinkEntry>();
    entry->sink = std::move(sink);
    s.sinks.emplace(handle, std::move(entry));
    return handle;
}

void remove_log_sink(int handle) {
    auto& s = state();
    std::shared_ptr<SinkEntry> entry;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.sinks.find(handle);
        if (it == s.sinks.end()) return;
        entry = it->second;
        s.sinks.erase(it);
    }
    std::lock_guard lock(entry->mutex);
    entry->active = false;
}

void set_log_print_level(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.print_level = level;
}

LogCapture::LogCapture(LogLevel min_level) : min_level_(min_level) {
    handle_ = add_log_sink([this](LogLevel level, std::string_view text) {
        if (level < min_level_) return;
        std::lock_guard lock(mutex_);
        lines_.push_back(Line{level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    remove_log_sink(handle_);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::errors() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == LogLevel::error) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level >= level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace eng
