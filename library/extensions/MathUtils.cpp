/*
 * Turns pairs of points into directions and rotations, and lays out points on a horizontal circle.
 * LookAt builds on GetDirection, so both treat flatY alike.
 */
#include "library/extensions/MathUtils.h"

#include <cmath>
#include <cstdint>

namespace MathUtils {

Vec3 GetDirection(Vec3 target, Vec3 start, bool flatY) {
    Vec3 direction = target - start;
    if (flatY) direction.y = 0;
    return direction.Normalized();
}

Quat LookAt(Vec3 target, Vec3 start, bool flatY) {
    return Quat::LookRotation(GetDirection(target, start, flatY), Vec3::Up());
}

std::vector<Vec3> GetCircularPositions(Vec3 startPosition, int initialAmount, float radius, int step) {
    // Multiplied in 64 bits, as the product of two ints can overflow an int.
    std::int64_t count = static_cast<std::int64_t>(initialAmount) * step;
    if (count <= 0) return {};
    constexpr float kTwoPi = 6.2831855f;
    float angleStep = kTwoPi / static_cast<float>(count);
    float distance = 2.0f * static_cast<float>(step) * radius;
    float angle = 0;
    std::vector<Vec3> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        Quat look = Quat::LookRotation({std::cos(angle) * radius, 0, std::sin(angle) * radius}, Vec3::Up());
        // Forward plus right lies 45 degrees off the look direction. With a positive radius, angle
        // 0 looks along +x with -z on the right, so the first direction is about (0.707, 0,
        // -0.707).
        Vec3 direction = (look * Vec3::Forward() + look * Vec3::Right()).Normalized();
        positions.push_back(startPosition + direction * distance);
        angle -= angleStep;
    }
    return positions;
}

}  // namespace MathUtils
