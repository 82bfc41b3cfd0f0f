#pragma once
// Easing curves. Every curve gives exactly 0 at t = 0 and 1 at t = 1; `out` is the mirror of `in`
// (out(t) = 1 - in(1 - t)); `in_out` runs `in` then `out` over the two halves, `out_in` the reverse.
// back, elastic and spring overshoot on purpose.
#include <optional>
#include <string_view>

namespace eng {

enum class Trans { linear, sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce, spring };
enum class Ease { in, out, in_out, out_in };

// The eased value of t (t is clamped to 0..1).
double ease(Trans trans, Ease ease, double t);

// Names as used in layouts: "linear", "sine", ..., and "in", "out", "in_out", "out_in".
std::optional<Trans> trans_from_name(std::string_view name);
std::optional<Ease> ease_from_name(std::string_view name);

}  // namespace eng
