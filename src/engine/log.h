#pragma once
// One log for the whole program, with levels. Tests install a sink to see every line, and the
// harness fails a test that logs an error it did not declare as expected.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { debug, info, warning, error };

// Name of a level as printed ("INFO", "WARNING", ...).
std::string_view log_level_name(LogLevel level);

// Writes one line at the given level to stderr (unless quiet) and to every sink.
void log(LogLevel level, std::string_view text);
inline void log_debug(std::string_view text) { log(LogLevel::debug, text); }
inline void log_info(std::string_view text) { log(LogLevel::info, text); }
inline void log_warning(std::string_view text) { log(LogLevel::warning, text); }
inline void log_error(std::string_view text) { log(LogLevel::error, text); }

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Adds a sink that sees every line; returns a handle for remove_log_sink.
int add_log_sink(LogSink sink);
void remove_log_sink(int handle);

// Lines below this level are not printed to stderr (sinks still see them). Default: info.
void set_log_print_level(LogLevel level);

}  // namespace eng
