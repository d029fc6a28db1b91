#pragma once
// PCG32 (O'Neill): small, fast and the same on every platform, so a seed replays a game.

#include <cstdint>

#include "platform/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // Uniform in [0, bound) without modulo bias; bound 0 gives 0.
    std::uint32_t Below(std::uint32_t bound);
    int Range(int minInclusive, int maxExclusive);
    float Value();  // [0, 1]
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace engine
