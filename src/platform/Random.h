#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one random source of a run; `--seed` fixes every draw.
class Random {
  public:
    explicit Random(uint64_t seed) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Whole number in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    // Real number in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
