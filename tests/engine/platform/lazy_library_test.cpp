// Libraries opened on first use: a missing one is reported once and its functions fail softly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/lazy_library.h"

namespace eng {
namespace {

struct Lines {
    Lines() {
        sink = add_log_sink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::error) errors.emplace_back(text);
            if (level == LogLevel::warning) warnings.emplace_back(text);
        });
    }
    ~Lines() { remove_log_sink(sink); }
    int sink = 0;
    std::vector<std::string> errors, warnings;
};

TEST(LazyLibrary, MissingLibraryIsReportedOnceAndGivesNoFunctions) {
    Lines log;
    EXPECT_EQ(lazy_symbol("liborvane-not-there.so.7", "first", "nothing works"), nullptr);
    EXPECT_EQ(lazy_symbol("liborvane-not-there.so.7", "second", "nothing works"), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("liborvane-not-there.so.7"), std::string::npos);
    EXPECT_NE(log.errors[0].find("nothing works"), std::string::npos);
    // A quiet library (sound: the game goes on silently) warns instead.
    EXPECT_EQ(lazy_symbol("liborvane-quiet.so.1", "f", "silence", true), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(LazyLibrary, PresentLibraryGivesItsFunctionsAndNamesAMissingOne) {
    Lines log;
    EXPECT_NE(lazy_symbol("libm.so.6", "cos", "maths"), nullptr);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(lazy_symbol("libm.so.6", "no_such_function_here", "maths"), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no_such_function_here"), std::string::npos);
}

TEST(LazyLibrary, OpenedAheadTheFirstUseWaitsAndAFailureIsReportedThen) {
    Lines log;
    open_libraries_ahead({"liborvane-ahead-missing.so.3", "libutil.so.1"});
    // Asked for ahead, so it counts as opened (this waits for the worker if need be).
    EXPECT_NE(opened_symbol("libutil.so.1", "openpty"), nullptr);
    EXPECT_NE(lazy_symbol("libutil.so.1", "forkpty", "terminals"), nullptr);
    EXPECT_TRUE(log.errors.empty()) << "the worker reports nothing itself";
    EXPECT_EQ(lazy_symbol("liborvane-ahead-missing.so.3", "f", "nothing"), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
    // A library nobody asked for is not opened for a call that only takes it down.
    EXPECT_EQ(opened_symbol("libanl.so.1", "getaddrinfo_a"), nullptr);
}

}  // namespace
}  // namespace eng
