#pragma once
// The program's command line: the flags every run understands.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {

struct CommandLine {
    bool headless = false;                            // --headless: dummy drivers, fixed 1/60 s frames
    std::optional<std::filesystem::path> script;      // --script FILE
    std::optional<std::filesystem::path> data_dir;    // --data-dir DIR
    std::optional<uint64_t> seed;                     // --seed N
    std::optional<std::string> scene;                 // --scene PATH
    std::optional<int64_t> quit_after_frames;         // --quit-after-frames N
    std::optional<std::filesystem::path> assets_dir;  // --assets-dir DIR
    std::optional<LogLevel> log_level;                // --log-level LEVEL, or -v for debug
    bool version = false;                             // --version
    bool help = false;                                // --help
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the command line was understood
};

// Reads the flags (also in the form --flag=value). An unknown flag, a missing or malformed value or a
// stray argument fills `error`.
CommandLineResult parse_command_line(const std::vector<std::string>& args);

// The usage text printed by --help and after a bad command line.
std::string usage_text(const std::string& program);

}  // namespace eng
