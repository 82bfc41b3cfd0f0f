#pragma once
// GoogleTest helpers for the harness (include from tests only).
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/harness.h"

namespace eng {

// A Check as a gtest assertion result, so that failures print their reason.
inline ::testing::AssertionResult check_ok(const Check& c) {
    if (c) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << c.message << " (expected " << c.expected << ", found " << c.found << ")";
}
// The act must fail, with `fragment` in its reason.
inline ::testing::AssertionResult check_fails(const Check& c, const std::string& fragment) {
    if (c) return ::testing::AssertionFailure() << "it succeeded";
    if (c.message.find(fragment) == std::string::npos)
        return ::testing::AssertionFailure() << "it failed for another reason: " << c.message;
    return ::testing::AssertionSuccess();
}

// A fixture that boots a harness and, at the end of each test, fails it for every error the
// program logged that the test did not declare with expect_log_error().
class HarnessTest : public ::testing::Test {
protected:
    Harness& boot(Harness::Options options = {}) {
        harness_ = std::make_unique<Harness>(std::move(options));
        EXPECT_TRUE(harness_->started()) << harness_->start_error();
        return *harness_;
    }
    Harness& h() { return *harness_; }
    void TearDown() override {
        if (harness_) fail_on_unexpected_errors(*harness_);
    }

public:
    // Adds a test failure for every error logged that the test did not declare.
    static void fail_on_unexpected_errors(const Harness& h) {
        for (const auto& e : h.unexpected_errors()) ADD_FAILURE() << "unexpected error logged: " << e;
    }

private:
    std::unique_ptr<Harness> harness_;
};

}  // namespace eng

#define EXPECT_OK(expr) EXPECT_TRUE(::eng::check_ok(expr))
#define ASSERT_OK(expr) ASSERT_TRUE(::eng::check_ok(expr))
#define EXPECT_FAILS(expr, fragment) EXPECT_TRUE(::eng::check_fails((expr), (fragment)))
