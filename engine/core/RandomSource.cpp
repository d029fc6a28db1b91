/*
 * Draws every value from one 64-bit state, so the same seed and the same order of calls replay the
 * same results. The Random functions share the current world's source, so one extra draw shifts
 * all that follow in that world.
 */
#include "engine/core/RandomSource.h"

#include "engine/core/World.h"
#include "platform/Random.h"

namespace engine {

void RandomSource::Seed(std::uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through all 2^64 values.
    _increment = (seed << 1u) | 1u;
    Next();
    _state += seed;
    Next();
}

std::uint32_t RandomSource::Next() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // When rot is 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t RandomSource::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // This is 2^32 mod bound. For bound 10 it is 6: draws 0 to 5 are rejected, leaving 4294967290
    // values, an exact multiple of 10.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span from INT_MIN to INT_MAX overflows an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws, which a replay depends on; about 52% of the
        // points fall inside the sphere.
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine

int Random::Range(int minInclusive, int maxExclusive) {
    return engine::World::Current().GetRandom().Range(minInclusive, maxExclusive);
}
float Random::Range(float min, float max) {
    return engine::World::Current().GetRandom().Range(min, max);
}
float Random::Value() {
    return engine::World::Current().GetRandom().Value();
}
Vec3 Random::InsideUnitSphere() {
    return engine::World::Current().GetRandom().InsideUnitSphere();
}
