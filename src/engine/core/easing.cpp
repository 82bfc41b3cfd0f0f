/*
 * Turns linear progress into eased progress. ease() clamps its input, then hands it to ease_in,
 * which holds one formula per curve, or to ease_out, which mirrors ease_in; the two mixed modes
 * run both at double speed, one after the other. Nothing here keeps state. The name lookups turn
 * text into the enums that ease() takes and give nullopt for an unknown name.
 */
#include "engine/core/easing.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr double PI = std::numbers::pi;

double bounce_out(double t) {
    // Four parabolic arcs of falling heights; the first reaches 1 at t = 1/2.75.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        // Shifting t centres it on this arc's lowest point. Since n is d squared, the arc rises to
        // 1 at its end: near t = 2/d the shifted t is 0.5/d, giving 0.25 + 0.75.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double spring_out(double t) {
    // A damped oscillation about the target whose frequency rises as it settles.
    return 1.0 - std::pow(1.0 - t, 2.2) * std::cos(PI * t * (0.5 + 2.5 * t * t * t));
}

// The `in` form of each curve, pinned to exactly 0 and 1 at the ends (elastic's tail would miss 0 by 2^-10).
double ease_in(Trans trans, double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (trans) {
        case Trans::linear:
            return t;
        case Trans::sine:
            return 1.0 - std::cos(t * PI / 2.0);
        case Trans::quad:
            return t * t;
        case Trans::cubic:
            return t * t * t;
        case Trans::quart:
            return t * t * t * t;
        case Trans::quint:
            return t * t * t * t * t;
        case Trans::expo:
            // Rescaled so that it starts at 0 rather than at 2^-10.
            return (std::exp2(10.0 * t) - 1.0) / 1023.0;
        case Trans::circ:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Trans::back: {
            constexpr double s = 1.70158;  // about 10% undershoot
            // The bracket is negative until t = s / (s + 1), about 0.63, so the curve first dips
            // below 0; t = 0.5 gives about -0.088.
            return t * t * ((s + 1.0) * t - s);
        }
        case Trans::elastic: {
            constexpr double period = 0.3;
            constexpr double shift = period / 4.0;
            const double u = t - 1.0;
            return -std::exp2(10.0 * u) * std::sin((u - shift) * 2.0 * PI / period);
        }
        case Trans::bounce:
            return 1.0 - bounce_out(1.0 - t);
        case Trans::spring:
            return 1.0 - spring_out(1.0 - t);
    }
    return t;
}

double ease_out(Trans trans, double t) {
    return 1.0 - ease_in(trans, 1.0 - t);
}

}  // namespace

double ease(Trans trans, Ease e, double t) {
    if (!(t > 0.0)) return 0.0;  // also catches NaN
    if (t >= 1.0) return 1.0;
    switch (e) {
        case Ease::in:
            return ease_in(trans, t);
        case Ease::out:
            return ease_out(trans, t);
        case Ease::in_out:
            // With quad, t = 0.25 gives ease_in(0.5) / 2 = 0.125. At t = 0.5 the second half
            // starts from ease_out(0) = 0, so the halves join at 0.5.
            return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 0.5 + ease_out(trans, 2.0 * t - 1.0) / 2.0;
        case Ease::out_in:
            return t < 0.5 ? ease_out(trans, 2.0 * t) / 2.0 : 0.5 + ease_in(trans, 2.0 * t - 1.0) / 2.0;
    }
    return t;
}

std::optional<Trans> trans_from_name(std::string_view n) {
    static constexpr std::pair<std::string_view, Trans> names[] = {
        {"linear", Trans::linear},   {"sine", Trans::sine},     {"quad", Trans::quad},
        {"cubic", Trans::cubic},     {"quart", Trans::quart},   {"quint", Trans::quint},
        {"expo", Trans::expo},       {"circ", Trans::circ},     {"back", Trans::back},
        {"elastic", Trans::elastic}, {"bounce", Trans::bounce}, {"spring", Trans::spring}};
    for (auto& [name, value] : names)
        if (name == n) return value;
    return std::nullopt;
}

std::optional<Ease> ease_from_name(std::string_view n) {
    if (n == "in") return Ease::in;
    if (n == "out") return Ease::out;
    if (n == "in_out") return Ease::in_out;
    if (n == "out_in") return Ease::out_in;
    return std::nullopt;
}

}  // namespace eng
