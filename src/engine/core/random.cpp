/*
 * Draws uniform integers and reals from one seeded engine; results repeat when the seed and order
 * of calls match, and a range with hi <= lo consumes no draw.
 */
#include "engine/core/random.h"

#include <chrono>

namespace eng {

Random::Random() {
    set_seed(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void Random::set_seed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int64_t Random::randi_range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int64_t> dist(lo, hi);
    return dist(engine_);
}

double Random::randf() {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return dist(engine_);
}

}  // namespace eng
