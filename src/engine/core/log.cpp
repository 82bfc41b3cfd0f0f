#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
    int file = -1;
};

// Read by the crash report from a signal handler, so kept apart from the locked state.
std::atomic<int> g_log_fd{-1};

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

std::optional<LogLevel> log_level_from_name(std::string_view name) {
    for (LogLevel level : {LogLevel::debug, LogLevel::info, LogLevel::warning, LogLevel::error}) {
        const std::string_view n = log_level_name(level);
        if (name.size() == n.size() && std::equal(name.begin(), name.end(), n.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return level;
    }
    return std::nullopt;
}

namespace {

// One write per line, so that the file holds every whole line logged before a crash.
void write_line(int fd, LogLevel level, std::string_view text) {
    std::string line;
    line.reserve(text.size() + 12);
    line += '[';
    line += log_level_name(level);
    line += "] ";
    line += text;
    line += '\n';
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk loses log lines, never the game
        p += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace

void log(LogLevel level, std::string_view text) {
    auto& s = state();
    std::map<int, std::shared_ptr<SinkEntry>> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.print_level) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(log_level_name(level).size()),
                         log_level_name(level).data(), static_cast<int>(text.size()), text.data());
            if (s.file >= 0) write_line(s.file, level, text);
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

bool open_log_file(const std::filesystem::path& dir, std::string* error) {
    namespace fs = std::filesystem;
    close_log_file();
    auto numbered = [&dir](int run) {
        return dir / (run == 0 ? std::string(LOG_FILE_NAME) : "orvane." + std::to_string(run) + ".log");
    };
    std::error_code ec;
    // The oldest log goes first, so that no rename below replaces a file: on ext4 a rename over an
    // existing file waits for the renamed file's data to be allocated on the disk, which cost every
    // start about 3 ms before its first frame.
    fs::remove(numbered(LOG_RUNS_KEPT - 1), ec);
    for (int run = LOG_RUNS_KEPT - 2; run >= 0; --run) {
        if (fs::exists(numbered(run), ec)) fs::rename(numbered(run), numbered(run + 1), ec);
    }
    const fs::path path = numbered(0);
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.file = fd;
    g_log_fd.store(fd);
    return true;
}

void close_log_file() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file < 0) return;
    g_log_fd.store(-1);
    ::close(s.file);
    s.file = -1;
}

int log_file_descriptor() {
    return g_log_fd.load();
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
