// The program's command line as the shell sees it: exit codes and what is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/app.h"
#include "engine/testing/test_screens.h"

namespace eng {
namespace {

// Runs App::main inside the test process with the given arguments, returns its exit code and, when
// err is not null, stores what was printed to stderr there.
int run_main(std::vector<std::string> args, std::string* err = nullptr) {
    // args is a copy, so the program name can be put in front. The pointers below are taken after
    // this insert, because adding a string later could move the others and leave argv dangling.
    args.insert(args.begin(), "orvane");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int code = App::main(static_cast<int>(argv.size()), argv.data(), [](App& app) {
        install_test_screens(app);
        app.set_start_scene("test/engine_demo");
    });
    ::testing::internal::GetCapturedStdout();
    // Both captures must end before the next call, since googletest allows one capture per stream
    // at a time.
    const std::string e = ::testing::internal::GetCapturedStderr();
    if (err) *err = e;
    return code;
}

TEST(AppMain, ExitCodesOfTheCommandLine) {
    const auto data = std::filesystem::temp_directory_path() / "orvane-main-test";
    const auto script = data / "ok.txt";
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of the statement, so the script is complete before a
    // run reads it.
    std::ofstream(script) << "expect_scene test/engine_demo\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;  // a fragment of stderr, "" for none
    };
    // Code 2 covers bad flags and values as well as a scene or script that cannot be found.
    const Case cases[] = {
        {{"--version"}, 0, ""},
        {{"--help"}, 0, ""},
        {{"--bogus"}, 2, "--bogus"},
        {{"--seed", "x"}, 2, "Usage: orvane"},
        {{"--headless", "--scene", "test/nowhere", "--data-dir", data.string()}, 2, "test/nowhere"},
        {{"--headless", "--script", (data / "missing.txt").string(), "--data-dir", data.string()},
         2,
         "missing.txt"},
        {{"--headless", "--quit-after-frames", "3", "--data-dir", data.string()}, 0, ""},
        {{"--headless", "--script", script.string(), "--data-dir", data.string()}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::string err;
        EXPECT_EQ(run_main(c.args, &err), c.code) << err;
        // An empty fragment skips the check, so successful runs may print to stderr.
        if (*c.err) {
            EXPECT_NE(err.find(c.err), std::string::npos) << err;
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace eng
