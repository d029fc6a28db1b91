#pragma once
// The facing of an agent walking along a level direction.

#include <cmath>

#include "platform/Math.h"

namespace engine {

// The turn about the up axis that points forward (+Z) along (x, 0, z), which must not be
// zero: what Quat::LookRotation gives for a level direction, signs included (w > 0 while
// the turn is under 120 degrees, y > 0 beyond), from two square roots instead of building
// and converting a whole basis, which each agent would otherwise pay for every frame.
inline Quat LevelFacing(float x, float z) {
    const float inverseLength = 1.0f / std::sqrt(x * x + z * z);
    const float cosine = z * inverseLength, sine = x * inverseLength;
    if (cosine > -0.5f) {
        const float w = std::sqrt((1.0f + cosine) * 0.5f);
        return {0, sine / (2.0f * w), 0, w};
    }
    const float y = std::sqrt((1.0f - cosine) * 0.5f);
    return {0, y, 0, sine / (2.0f * y)};
}

}  // namespace engine
