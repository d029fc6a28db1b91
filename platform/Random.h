#pragma once
// The world's seeded random source: the same seed and input give the same game.

#include "platform/Math.h"

namespace Random {
// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Uniform float in [min, max].
float Range(float min, float max);
// Uniform float in [0, 1].
float Value();
// Uniform point inside the ball of radius 1.
Vec3 InsideUnitSphere();
}  // namespace Random
