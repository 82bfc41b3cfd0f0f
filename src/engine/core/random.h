#pragma once
// The one random source of a run: seeded from the clock, or from --seed N so a run replays.
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace eng {

class Random {
public:
    // Seeds from the clock.
    Random();
    explicit Random(uint64_t seed) { set_seed(seed); }

    // Restarts the sequence from a seed.
    void set_seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // A uniform integer in the closed range [lo, hi]; lo when hi < lo.
    int64_t randi_range(int64_t lo, int64_t hi);

    // A uniform real in [0, 1).
    double randf();

    // A uniform index into a container of the given size (size must be > 0).
    size_t pick_index(size_t size) {
        return static_cast<size_t>(randi_range(0, static_cast<int64_t>(size) - 1));
    }

    // A uniform choice from a non-empty list.
    template <typename T>
    const T& pick(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Random::pick on an empty list");
        return list[pick_index(list.size())];
    }

private:
    uint64_t seed_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace eng
