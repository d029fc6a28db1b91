#pragma once
// Directions, facing rotations and circular layouts.

#include <vector>

#include "platform/Math.h"

namespace MathUtils {
// target - start, with y set to 0 when `flatY`, normalised (zero stays zero).
Vec3 GetDirection(Vec3 target, Vec3 start, bool flatY);
// The rotation looking along GetDirection(target, start, flatY) with world up.
Quat LookAt(Vec3 target, Vec3 start, bool flatY);
// initialAmount * step points evenly spaced on a horizontal circle of radius 2 * step * radius
// around startPosition: the first at -45 degrees from +x towards +z, each next one a further
// 360 / count degrees from +x towards -z. Empty when the count is not positive.
std::vector<Vec3> GetCircularPositions(Vec3 startPosition, int initialAmount, float radius, int step);
}  // namespace MathUtils
