// The run's notification history: newest first, bounded, and how long ago each came.
#include <gtest/gtest.h>

#include "shell/prompts/notification_log.h"

namespace orvane {
namespace {

// Titles run from t0 to t(CAPACITY + 4), so the five oldest, t0 to t4, must go and t5 is left at
// the back.
TEST(NotificationLog, KeepsNewestFirstAndDropsTheOldestPastCapacity) {
    NotificationLog log;
    for (size_t i = 0; i < NotificationLog::CAPACITY + 5; ++i)
        log.record("t" + std::to_string(i), "x", double(i));
    // Stops the test on a wrong size, since front() and back() below need a list with entries.
    ASSERT_EQ(log.size(), NotificationLog::CAPACITY);
    EXPECT_EQ(log.entries().front().title, "t" + std::to_string(NotificationLog::CAPACITY + 4));
    EXPECT_EQ(log.entries().back().title, "t5");
}

// Parts of a unit are dropped, not rounded: 150 s is 2.5 minutes and reads 2, 7300 s is just over
// two hours and reads 2. The row {50, 10} has a time 40 s ahead of now, and must read as just now
// rather than as a negative count.
TEST(NotificationLog, AgoReadsInWholeMinutesThenHours) {
    const struct {
        double at, now;
        const char* want;
    } cases[] = {{10, 10, "just now"},    {0, 59.9, "just now"}, {0, 60, "1 min ago"}, {0, 150, "2 min ago"},
                 {0, 3599, "59 min ago"}, {0, 3600, "1 h ago"},  {0, 7300, "2 h ago"}, {50, 10, "just now"}};
    for (const auto& c : cases)
        EXPECT_EQ(NotificationLog::ago(c.at, c.now, "just now", "{n} min ago", "{n} h ago"), c.want)
            << c.at << " " << c.now;
}

}  // namespace
}  // namespace orvane
