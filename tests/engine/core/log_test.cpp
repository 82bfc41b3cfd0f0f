/*
 * Exercises the process-wide log: captures and sinks, the print level, the log file with its older
 * copies, level names, and the crash report. The print level and the open file are global, so
 * tests that change the level put it back, and LogDir gives the file tests a folder and closes the
 * log when it goes. The crash test lets a child process die and reads what it left on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/crash_report.h"

namespace eng {
namespace {

TEST(Log, CaptureSeesLinesAtItsLevelWhileItLives) {
    // Captures do not follow the print level: the warning below is captured although the level is
    // set to error.
    set_log_print_level(LogLevel::error);
    std::vector<std::string> late;
    {
        LogCapture warnings(LogLevel::warning);
        log_info("trying to load while loading something else");
        log_warning("settings repaired");
        log_error("layouts/a.json at A: unknown type 'X'");
        EXPECT_EQ(warnings.lines().size(), 2u);
        EXPECT_EQ(warnings.errors(), (std::vector<std::string>{"layouts/a.json at A: unknown type 'X'"}));
        EXPECT_TRUE(warnings.contains("repaired", LogLevel::warning));
        EXPECT_FALSE(warnings.contains("repaired"));  // not an error
        EXPECT_FALSE(warnings.contains("trying to load", LogLevel::debug));

        // A sink may remove itself while it runs.
        int self = 0;
        // self is captured by reference because the id is known only once add_log_sink() returns;
        // a copy would hold 0.
        self = add_log_sink([&](LogLevel, std::string_view t) {
            late.emplace_back(t);
            remove_log_sink(self);
        });
        log_error("first");
        log_error("second");
    }
    log_error("after");
    EXPECT_EQ(late, (std::vector<std::string>{"first"}));
    set_log_print_level(LogLevel::info);
}

// A missing file reads as an empty string instead of throwing, so a comparison with expected text
// then fails.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct LogDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvane_log_" + std::to_string(::getpid()));
    LogDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~LogDir() {
        // Closed before the folder goes; the error_code overload below keeps a failed removal from
        // throwing out of the destructor.
        close_log_file();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

TEST(LogFile, KeepsTheLastThreeRunsAndWritesEachLineAsItGoes) {
    LogDir dir;
    for (int run = 1; run <= 4; ++run) {
        // Opening shifts the older files by one and drops the oldest: after run 4 the files hold
        // runs 4, 3 and 2. From the second run on, the previous file is still open here, so
        // opening must also end it.
        ASSERT_TRUE(open_log_file(dir.path));
        log_info("run " + std::to_string(run));
        // Already in the file while the run goes on, as a crash would leave it.
        EXPECT_EQ(read_text(dir.path / "orvane.log"), "[INFO] run " + std::to_string(run) + "\n");
    }
    close_log_file();
    log_info("after the file closed");
    EXPECT_EQ(read_text(dir.path / "orvane.log"), "[INFO] run 4\n");
    EXPECT_EQ(read_text(dir.path / "orvane.1.log"), "[INFO] run 3\n");
    EXPECT_EQ(read_text(dir.path / "orvane.2.log"), "[INFO] run 2\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "orvane.3.log"));

    // The print level decides what the file gets, as it does for stderr.
    ASSERT_TRUE(open_log_file(dir.path));
    set_log_print_level(LogLevel::warning);
    log_info("quiet");
    log_warning("loud");
    // Put back because the level is global and the crash test expects an info line.
    set_log_print_level(LogLevel::info);
    EXPECT_EQ(read_text(dir.path / "orvane.log"), "[WARNING] loud\n");
}

TEST(LogFile, AFolderThatCannotHoldItIsReported) {
    std::string error;
    EXPECT_FALSE(open_log_file("/nonexistent/orvane_logs", &error));
    EXPECT_NE(error.find("/nonexistent/orvane_logs/orvane.log"), std::string::npos) << error;
    EXPECT_EQ(log_file_descriptor(), -1);
}

TEST(LogLevelNames, CommandLineNamesInAnyCase) {
    EXPECT_EQ(log_level_from_name("debug"), LogLevel::debug);
    EXPECT_EQ(log_level_from_name("Warning"), LogLevel::warning);
    EXPECT_EQ(log_level_from_name("ERROR"), LogLevel::error);
    EXPECT_EQ(log_level_from_name("verbose"), std::nullopt);
    EXPECT_EQ(log_level_from_name(""), std::nullopt);
}

// A fatal signal leaves a last line naming it and a backtrace in the log, and still ends the process
// as the signal does.
TEST(CrashReport, AFatalSignalWritesItsNameAndABacktraceToTheLog) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers report faults themselves in their builds";
#endif
    LogDir dir;
    // gtest runs the block in a child process, so the handler and the signal do not reach the test
    // runner. KilledBySignal fails on a plain exit, and the pattern is matched against the child's
    // stderr.
    EXPECT_EXIT(
        {
            install_crash_report();
            open_log_file(dir.path);
            log_info("before the crash");
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "signal 11 \\(SIGSEGV\\)");
    const std::string text = read_text(dir.path / "orvane.log");
    // rfind() from position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(
        text.rfind("[INFO] before the crash\n[FATAL] the game stopped on signal 11 (SIGSEGV); backtrace:\n",
                   0),
        0u)
        << text;
    // At least a frame of the backtrace follows.
    EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

}  // namespace
}  // namespace eng
