#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
    const auto r =
        parse_command_line({"--headless", "--script", "a.txt", "--data-dir=/tmp/d", "--seed", "42", "--scene",
                            "test/engine_demo", "--quit-after-frames", "3", "--version"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script->string(), "a.txt");
    EXPECT_EQ(r.options.data_dir->string(), "/tmp/d");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(*r.options.scene, "test/engine_demo");
    EXPECT_EQ(*r.options.quit_after_frames, 3);
    EXPECT_TRUE(r.options.version);
    EXPECT_FALSE(r.options.help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"}, {"stray"},          {"--seed"},
        {"--seed", "-1"}, {"--seed", "12x"},  {"--quit-after-frames", "-2"},
        {"--script="},    {"--headless=yes"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        EXPECT_NE(parse_command_line(args).error, "");
    }
    EXPECT_NE(usage_text("orvane").find("--quit-after-frames"), std::string::npos);
}

}  // namespace
}  // namespace eng
