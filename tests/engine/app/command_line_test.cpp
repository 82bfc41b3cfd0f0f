/*
 * Feeds argument lists, without the program name, to parse_command_line and checks the result:
 * filled options with an empty error, or a non-empty error for arguments it refuses.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    // Mixes both ways to give a value, as the next argument and after an equals sign.
    const auto r = parse_command_line({"--headless", "--script", "a.txt", "--data-dir=/tmp/d", "--seed", "42",
                                       "--scene", "test/engine_demo", "--quit-after-frames", "3", "--version",
                                       "--log-level", "warning"});
    // Stops here on an error, because the optionals dereferenced below could be empty.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script->string(), "a.txt");
    EXPECT_EQ(r.options.data_dir->string(), "/tmp/d");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(*r.options.scene, "test/engine_demo");
    EXPECT_EQ(*r.options.quit_after_frames, 3);
    EXPECT_TRUE(r.options.version);
    EXPECT_FALSE(r.options.help);
    EXPECT_EQ(r.options.log_level, LogLevel::warning);
    EXPECT_EQ(parse_command_line({"-v"}).options.log_level, LogLevel::debug);
    // An absent level stays distinct from one that was asked for.
    EXPECT_EQ(parse_command_line({}).options.log_level, std::nullopt);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // Covers unknown flags, a stray word, missing or empty values, a value on a plain switch, and
    // values that are negative, only partly numeric or not a known level.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"}, {"stray"},          {"--seed"},
        {"--seed", "-1"}, {"--seed", "12x"},  {"--quit-after-frames", "-2"},
        {"--script="},    {"--headless=yes"}, {"--log-level", "loud"},
        {"--log-level"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        EXPECT_NE(parse_command_line(args).error, "");
    }
    for (const char* flag : {"--quit-after-frames", "--log-level", "-v, --verbose", "orvane.log"})
        EXPECT_NE(usage_text("orvane").find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace eng
