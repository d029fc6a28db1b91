#pragma once
// Whether two world shapes share a point: the exact test behind the broadphase's candidates.
// Touching counts as overlapping.

#include "engine/physics/WorldShape.h"

namespace engine {

bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
