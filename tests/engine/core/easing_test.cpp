/*
 * Checks the easing curves by the properties they share (fixed ends, clamping outside 0 to 1,
 * mirror symmetry), by values worked out by hand, and by how far a curve may leave the 0 to 1
 * range. A last test covers the name lookups. The tests share nothing but two constant tables and
 * treat ease() as a pure function of curve, form and time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/easing.h"

namespace eng {
namespace {

// Kept by hand: a curve added to Trans escapes the shared checks until it is listed here too.
constexpr Trans ALL_TRANS[] = {Trans::linear, Trans::sine, Trans::quad,  Trans::cubic,
                               Trans::quart,  Trans::quint, Trans::expo, Trans::circ,
                               Trans::back,   Trans::elastic, Trans::bounce, Trans::spring};
constexpr Ease ALL_EASE[] = {Ease::in, Ease::out, Ease::in_out, Ease::out_in};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndOutMirrorsIn) {
    for (Trans t : ALL_TRANS) {
        for (Ease e : ALL_EASE) {
            // The ends are compared exactly, not within a tolerance, and times outside the range
            // are held at the nearer end.
            EXPECT_EQ(ease(t, e, 0.0), 0.0) << static_cast<int>(t) << "/" << static_cast<int>(e);
            EXPECT_EQ(ease(t, e, 1.0), 1.0) << static_cast<int>(t) << "/" << static_cast<int>(e);
            EXPECT_EQ(ease(t, e, -0.5), 0.0);
            EXPECT_EQ(ease(t, e, 1.5), 1.0);
        }
        for (int i = 1; i < 100; ++i) {
            const double x = i / 100.0;
            // Out is in turned about the centre: for quad at x = 0.25, in(0.75) is 0.5625, so
            // out(0.25) must be 0.4375.
            EXPECT_NEAR(ease(t, Ease::out, x), 1.0 - ease(t, Ease::in, 1.0 - x), 1e-12) << static_cast<int>(t);
            // The two-part forms meet in the middle and are point-symmetric about it.
            EXPECT_NEAR(ease(t, Ease::in_out, x), 1.0 - ease(t, Ease::in_out, 1.0 - x), 1e-12);
            EXPECT_NEAR(ease(t, Ease::out_in, x), 1.0 - ease(t, Ease::out_in, 1.0 - x), 1e-12);
        }
        EXPECT_NEAR(ease(t, Ease::in_out, 0.5), 0.5, 1e-12);
    }
}

TEST(Easing, KnownValuesOfTheCurves) {
    const double pi = std::acos(-1.0);
    // Expo is rescaled so that it starts at 0: at 0.5 it gives (2^5 - 1) / (2^10 - 1). The
    // two-part forms run a half-size curve in each half: quad in_out at 0.25 is 0.5 * 0.5^2 =
    // 0.125, and out_in is 0.5 * (1 - 0.5^2) = 0.375.
    struct Case {
        Trans trans;
        Ease e;
        double t;
        double want;
    } cases[] = {
        {Trans::linear, Ease::in, 0.3, 0.3},
        {Trans::quad, Ease::in, 0.5, 0.25},
        {Trans::cubic, Ease::in, 0.5, 0.125},
        {Trans::quart, Ease::out, 0.5, 1 - 0.0625},
        {Trans::quint, Ease::in, 0.5, 0.03125},
        {Trans::sine, Ease::in, 0.5, 1 - std::cos(pi / 4)},
        {Trans::circ, Ease::in, 0.6, 0.2},
        {Trans::expo, Ease::in, 0.5, (32.0 - 1.0) / 1023.0},
        {Trans::bounce, Ease::out, 1 / 2.75, 1.0},  // first landing
        {Trans::quad, Ease::in_out, 0.25, 0.125},
        {Trans::quad, Ease::out_in, 0.25, 0.375},
    };
    for (auto& c : cases)
        EXPECT_NEAR(ease(c.trans, c.e, c.t), c.want, 1e-12) << static_cast<int>(c.trans) << " at " << c.t;
}

TEST(Easing, BackAndElasticOvershootOthersStayInRange) {
    // Samples 999 inner points. Starting from 0 and 1, a curve that stays in range returns exactly
    // {0, 1}; only an overshoot moves a bound.
    auto extremes = [](Trans t, Ease e) {
        double lo = 0, hi = 1;
        for (int i = 1; i < 1000; ++i) {
            const double v = ease(t, e, i / 1000.0);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    for (Trans t : {Trans::back, Trans::elastic}) {
        EXPECT_LT(extremes(t, Ease::in).first, -0.05) << static_cast<int>(t);
        EXPECT_GT(extremes(t, Ease::out).second, 1.05) << static_cast<int>(t);
    }
    EXPECT_GT(extremes(Trans::spring, Ease::out).second, 1.05);
    for (Trans t : {Trans::linear, Trans::sine, Trans::quad, Trans::cubic, Trans::quart, Trans::quint, Trans::expo,
                    Trans::circ, Trans::bounce}) {
        for (Ease e : ALL_EASE) {
            auto [lo, hi] = extremes(t, e);
            EXPECT_GE(lo, 0.0) << static_cast<int>(t);
            EXPECT_LE(hi, 1.0 + 1e-12) << static_cast<int>(t);
        }
    }
}

TEST(Easing, NamesRoundTrip) {
    EXPECT_EQ(trans_from_name("elastic"), Trans::elastic);
    EXPECT_EQ(ease_from_name("out_in"), Ease::out_in);
    EXPECT_FALSE(trans_from_name("wobbly").has_value());
    EXPECT_FALSE(ease_from_name("").has_value());
}

}  // namespace
}  // namespace eng
