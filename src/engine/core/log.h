#pragma once
// One log for the whole program, with levels. Tests install a sink to see every line, and the
// harness fails a test that logs an error it did not declare as expected.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { debug, info, warning, error };

// Name of a level as printed ("INFO", "WARNING", ...).
std::string_view log_level_name(LogLevel level);

// The level a name given on the command line stands for ("error", "warning", "info", "debug").
std::optional<LogLevel> log_level_from_name(std::string_view name);

// Writes one line at the given level to stderr and the log file (unless below the print level) and
// to every sink.
void log(LogLevel level, std::string_view text);
inline void log_debug(std::string_view text) {
    log(LogLevel::debug, text);
}
inline void log_info(std::string_view text) {
    log(LogLevel::info, text);
}
inline void log_warning(std::string_view text) {
    log(LogLevel::warning, text);
}
inline void log_error(std::string_view text) {
    log(LogLevel::error, text);
}

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Adds a sink that sees every line; returns a handle for remove_log_sink.
int add_log_sink(LogSink sink);
void remove_log_sink(int handle);

// Lines below this level are not printed to stderr nor written to the log file (sinks still see
// them). Default: info.
void set_log_print_level(LogLevel level);

// The file name of the run's log inside the data directory, and how many runs' logs are kept.
inline constexpr const char* LOG_FILE_NAME = "orvane.log";
inline constexpr int LOG_RUNS_KEPT = 3;

// Starts this run's log file, dir/orvane.log, after moving the earlier runs' logs along
// (orvane.log becomes orvane.1.log, orvane.1.log becomes orvane.2.log, the oldest goes). Each line
// is written to the file as it is logged, so a run that crashes leaves its log up to the crash.
// False with *error set when the file cannot be opened; the log then goes to stderr only.
bool open_log_file(const std::filesystem::path& dir, std::string* error = nullptr);
// Stops writing to the log file (the file stays).
void close_log_file();
// The open log file's descriptor, -1 when there is none (the crash report writes its last lines
// there).
int log_file_descriptor();

// Records every line at or above a level while it lives (tests and the harness check for errors with it).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(LogLevel min_level = LogLevel::warning);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Copies of the lines recorded so far.
    std::vector<Line> lines() const;
    // The texts of the error lines recorded so far.
    std::vector<std::string> errors() const;
    // True when a recorded line at `level` or above contains `fragment`.
    bool contains(std::string_view fragment, LogLevel level = LogLevel::error) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    LogLevel min_level_;
    int handle_ = 0;
};

}  // namespace eng
