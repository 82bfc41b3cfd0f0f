#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace eng {
namespace {

TEST(Log, CaptureSeesLinesAtItsLevelWhileItLives) {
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

}  // namespace
}  // namespace eng
